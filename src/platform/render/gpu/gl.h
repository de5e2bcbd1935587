#pragma once

// Thin owners of graphics objects. Only files in this folder, the display and the benchmarks see this header.

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "platform/color.h"
#include "platform/math.h"
#include "platform/render/handed.h"
#include "platform/render/image.h"

namespace gpu {

using Pixels = glm::ivec2;

inline Vec3 rgb_of(Color color) { return {color.r, color.g, color.b}; }
inline Vec4 rgba_of(Color color) { return {color.r, color.g, color.b, color.a}; }

/// All that has been handed to the driver so far.
Handed& handed();

/// Depth runs from 1 at the nearest to 0 at the farthest, where floats are finest. Call this once for a new context.
void set_up_depth();
/// Turns a projection that gives such depths into the one that this context needs.
Mat4 for_context(const Mat4& projection);

template <void (*create)(GLsizei, GLuint*), void (*destroy)(GLsizei, const GLuint*)>
class Owned {
public:
    Owned() { create(1, &name_); }
    Owned(Owned&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Owned& operator=(Owned&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Owned() { destroy(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Owned<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Owned<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Owned<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Owned<glGenTextures, glDeleteTextures>;
using VertexArray = Owned<glGenVertexArrays, glDeleteVertexArrays>;

/// Left bound. It is filtered linearly and does not repeat.
Texture make_texture(Pixels size, GLenum format, int levels = 1);

class Program {
public:
    /// Throws std::runtime_error if the sources do not build.
    Program(const char* vertex, const char* fragment, const std::string& prelude = "");
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void use() const {
        ++handed().programs;
        glUseProgram(name_);
    }
    void set(const char* name, int value) const { glUniform1i(find(name), value); }
    void set(const char* name, float value) const { glUniform1f(find(name), value); }
    void set(const char* name, Vec2 value) const { glUniform2fv(find(name), 1, &value.x); }
    void set(const char* name, Vec3 value) const { glUniform3fv(find(name), 1, &value.x); }
    void set(const char* name, Vec4 value) const { glUniform4fv(find(name), 1, &value.x); }
    void set(const char* name, const Mat4& value) const { glUniformMatrix4fv(find(name), 1, false, &value[0].x); }
    void set(const char* name, std::span<const Vec4> values) const {
        glUniform4fv(find(name), GLsizei(values.size()), &values.data()->x);
    }

private:
    GLint find(const char* name) const { return glGetUniformLocation(name_, name); }

    GLuint name_;
};

/// Vertices made of floats only, and the triangles drawn from them.
class Geometry {
public:
    /// How many floats each attribute has, in order.
    explicit Geometry(std::initializer_list<int> attributes);

    template <class T>
    void load(const std::vector<T>& vertices, GLenum usage = GL_STREAM_DRAW) {
        handed().uploaded_bytes += vertices.size() * sizeof(T);
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(T)), vertices.data(), usage);
    }
    void draw(std::span<const std::uint32_t> indices) const;

private:
    VertexArray layout_;
    Buffer vertices_;
    Buffer indices_;
};

/// Somewhere to draw.
class Target {
public:
    enum class Kind { flat, flat_with_depth, multisampled_with_depth };

    Target(Pixels size, Kind kind);

    Pixels size() const { return size_; }
    void bind() const;
    /// Leaves the other framebuffer bound for drawing.
    void copy_to(GLuint framebuffer, Pixels corner = {}) const;
    void copy_to(const Target& other) const { copy_to(other.framebuffer_); }
    /// Of a flat target only.
    Image read() const;

private:
    Pixels size_;
    Framebuffer framebuffer_;
    Renderbuffer color_;
    Renderbuffer depth_;
};

void clear_color(Color color);
void clear_depth();
/// Solid things write depth. The rest are blended, with their colour premultiplied by alpha.
void set_solid(bool solid);

}  // namespace gpu
