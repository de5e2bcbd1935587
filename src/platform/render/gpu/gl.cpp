/*
 * Wraps the OpenGL ES calls that make textures, programs, geometry and targets, and sets the state
 * that drawing relies on. set_up_depth picks the depth convention and records it in a flag that
 * for_context reads, so it has to run first, with a context current. Many steps work on whatever
 * object was bound just before them, so their order matters.
 */
#include "platform/render/gpu/gl.h"

#include <GLES2/gl2ext.h>
#include <SDL_video.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace gpu {
namespace {

constexpr int samples = 4;
constexpr std::size_t most_held_triangles = 8000;

bool clips_at_zero = false;
std::size_t held_triangles = 0;

// Joins three pieces into one source: the version line has to come first, then the defines, then
// the body that tests them. Deleting an attached shader only marks it, so it lives until the
// program lets go of it.
void attach_shader(GLuint program, GLenum stage, const std::string& prelude, const char* body) {
    const char* sources[]{"#version 300 es\nprecision highp float;\n", prelude.c_str(), body};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 3, sources, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char reason[512]{};
    glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("The graphics driver refuses a shader: ") + reason);
}

// The framebuffer must already be bound. A sample count of 0 gives plain storage.
void attach_storage(GLuint storage, GLenum attachment, GLenum format, Pixels size, int sample_count) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, sample_count, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

}  // namespace

Handed& handed() {
    static Handed counts;
    return counts;
}

void set_up_depth() {
    clips_at_zero = SDL_GL_ExtensionSupported("GL_EXT_clip_control");
    if (clips_at_zero) {
        const auto clip_control = reinterpret_cast<PFNGLCLIPCONTROLEXTPROC>(SDL_GL_GetProcAddress("glClipControlEXT"));
        clip_control(GL_LOWER_LEFT_EXT, GL_ZERO_TO_ONE_EXT);
    }
    // A greater depth is nearer, so clearing to 0 puts everything at the farthest. Equal depths
    // pass, and the later surface shows.
    glClearDepthf(0);
    glDepthFunc(GL_GEQUAL);
}

// Without clip control, OpenGL maps depths from -1 to 1 onto 0 to 1, so z is first doubled and
// lowered by one. A depth of 0.25 becomes -0.5, which the driver turns back into 0.25.
Mat4 for_context(const Mat4& projection) {
    return clips_at_zero ? projection : placement_matrix({0, 0, -1}, no_rotation, {1, 1, 2}) * projection;
}

Texture make_texture(Pixels size, GLenum format, int levels) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Program::Program(const char* vertex, const char* fragment, const std::string& prelude) : name_(glCreateProgram()) {
    attach_shader(name_, GL_VERTEX_SHADER, prelude + "#define VARYING out\n", vertex);
    attach_shader(name_, GL_FRAGMENT_SHADER, prelude + "#define VARYING in\n", fragment);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The graphics driver can't link a pair of shaders.");
}

Geometry::Geometry(std::initializer_list<int> attributes) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this index buffer, which is why draw binds only the layout.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    const auto stride = GLsizei(std::accumulate(attributes.begin(), attributes.end(), 0) * sizeof(float));
    GLuint location = 0;
    std::size_t offset = 0;
    for (int floats : attributes) {
        glEnableVertexAttribArray(location);
        // Attributes are packed without gaps: {3, 2} gives a stride of 20 bytes and offsets of 0
        // and 12.
        glVertexAttribPointer(location++, floats, GL_FLOAT, false, stride, reinterpret_cast<void*>(offset));
        offset += floats * sizeof(float);
    }
}

void Geometry::draw(std::span<const std::uint32_t> indices) const {
    glBindVertexArray(layout_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++handed().draws;
    handed().triangles += indices.size() / 3;
    handed().uploaded_bytes += indices.size_bytes();
    // A software driver fills pixels on other threads, but only begins once it is told to.
    held_triangles += indices.size() / 3;
    // The total runs across all geometries: two draws of 5000 triangles flush once, after the
    // second.
    if (held_triangles < most_held_triangles) return;
    held_triangles = 0;
    glFlush();
}

Target::Target(Pixels size, Kind kind) : size_(size) {
    bind();
    const int sample_count = kind == Kind::multisampled_with_depth ? samples : 0;
    attach_storage(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, sample_count);
    if (kind != Kind::flat) attach_storage(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, size, sample_count);
}

void Target::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

// Resolves the samples of a multisampled target on the way. The corner must then stay at zero,
// because OpenGL ES refuses a resolve that moves the picture.
void Target::copy_to(GLuint framebuffer, Pixels corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size_.x, size_.y, corner.x, corner.y, corner.x + size_.x, corner.y + size_.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Target::read() const {
    Image image{size_.x, size_.y, std::vector<std::uint8_t>(std::size_t(size_.x) * size_.y * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // OpenGL gives the bottom row first, so the rows are turned over. Of 5 rows, 0 swaps with 4
    // and 1 with 3, and the middle one stays.
    for (int y = 0; y < size_.y / 2; ++y)
        std::swap_ranges(image.at(0, y), image.at(0, y + 1), image.at(0, size_.y - 1 - y));
    return image;
}

void clear_color(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void clear_depth() {
    // glClear obeys the depth mask, which set_solid(false) turns off, so without this the old
    // depths would remain.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void set_solid(bool solid) {
    glDepthMask(solid);
    solid ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace gpu
