// How fast the driver on this machine draws a frame of a fixed size, through the renderer's own graphics objects, so
// that the drawn frames can be compared with a budget set on another machine: 400 draws of 108 triangles each
// (43,200 in all) over the whole screen at 1280x720, with fog. The argument adds, in turn, a filtered look-up of a
// sun's map for each pixel (1) and 4x multisampling with its resolve (2). That machine took 11, 12 and 14 ms.

#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "drawn_frames.h"
#include "platform/render/display.h"
#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/view.h"

namespace {

using namespace gpu;
using Indices = std::vector<std::uint32_t>;

// The wall is cut into this many patches along each side, with one draw call for each patch.
constexpr int draws_a_side = 20;                 // 400 draws
constexpr int quads_across = 6, quads_down = 9;  // 108 triangles a draw
constexpr float wall_distance = 10;
constexpr Pixels map_size{2048, 2048};
// A fixed count, so the percentiles come from the same number of samples on any machine.
constexpr int frames = 300;
constexpr int warm_up_frames = 10;
// Needs one entry for each argument that the benchmark is registered with.
constexpr int set_where_targets_were[]{11, 12, 14};  // ms, by the argument

// The light is worked out per corner, once with the sun and once without, so a pixel only has to
// mix the two. At the wall's distance of 10 the haze is 10 * 0.05 - 0.4 = 0.1.
constexpr const char* vertex_shader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 to_world, to_clip, to_map;
uniform vec3 to_sun;
VARYING vec3 sunny;
VARYING vec3 shaded;
VARYING vec3 on_map;
VARYING float haze;
void main() {
    vec4 world = to_world * vec4(position, 1.0);
    gl_Position = to_clip * world;
    vec3 ambient = vec3(0.35, 0.37, 0.42) * (0.8 + 0.2 * normal.y);
    sunny = sqrt(ambient + vec3(0.9, 0.85, 0.8) * max(dot(normal, to_sun), 0.0));
    shaded = sqrt(ambient);
    on_map = (to_map * world).xyz;
    haze = clamp(world.z * 0.05 - 0.4, 0.0, 1.0);
})";

// The look-up gives the lit share from 0 to 1, which picks between the two colors. Without
// SHADOWED the map isn't read at all, and that difference is what argument 1 measures.
constexpr const char* fragment_shader = R"(
uniform highp sampler2DShadow shadows;
VARYING vec3 sunny;
VARYING vec3 shaded;
VARYING vec3 on_map;
VARYING float haze;
out vec4 result;
void main() {
#ifdef SHADOWED
    vec3 color = mix(shaded, sunny, texture(shadows, on_map));
#else
    vec3 color = sunny;
#endif
    result = vec4(mix(color, vec3(0.7, 0.75, 0.8), haze), 1.0);
})";

// The order and size of the members must match Geometry{3, 3} and the shaders' locations 0 and 1.
struct Corner {
    Vec3 position;
    Vec3 normal;
};

/// A wall across the whole view with a swell on it, so that the light varies, cut into equal patches.
struct Wall {
    std::vector<Corner> corners;
    // Indices into the shared corners, one list for each draw.
    std::vector<Indices> patches;
};

Wall make_wall(const View& view) {
    // The margin of 5% covers the swell. The wall reaches back to 10.4 at most, where the view is
    // wider than at 10, but it is cut for a distance of 10.5.
    const float half_height = view.lens.half_height * wall_distance * 1.05f;
    const float half_width = half_height * view.pixels.x / view.pixels.y;
    const int columns = draws_a_side * quads_across, rows = draws_a_side * quads_down;
    const auto swell = [](float x, float y) { return 0.4f * std::sin(x * 1.3f) * std::cos(y * 1.7f); };
    Wall wall;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float x = -half_width + 2 * half_width * float(column) / float(columns);
            const float y = -half_height + 2 * half_height * float(row) / float(rows);
            // The slopes of swell() along x and y, which have to change along with it. Their cross
            // product has -1 as its z, so the normals face the viewer.
            const Vec3 across{1, 0, 1.3f * 0.4f * std::cos(x * 1.3f) * std::cos(y * 1.7f)};
            const Vec3 down{0, 1, -1.7f * 0.4f * std::sin(x * 1.3f) * std::sin(y * 1.7f)};
            wall.corners.push_back({{x, y, wall_distance + swell(x, y)}, unit(glm::cross(down, across))});
        }
    }
    // A row has one more corner than quads, 121 for 120 columns, and neighboring quads share their
    // corners.
    const auto index = [&](int row, int column) { return std::uint32_t(row * (columns + 1) + column); };
    for (int patch_row = 0; patch_row < draws_a_side; ++patch_row) {
        for (int patch_column = 0; patch_column < draws_a_side; ++patch_column) {
            Indices& patch = wall.patches.emplace_back();
            // The second patch row, for example, takes the quad rows 9 to 17.
            for (int row = patch_row * quads_down; row < (patch_row + 1) * quads_down; ++row) {
                for (int column = patch_column * quads_across; column < (patch_column + 1) * quads_across; ++column) {
                    const std::uint32_t a = index(row, column), b = index(row, column + 1),
                                        c = index(row + 1, column + 1), d = index(row + 1, column);
                    // Two triangles along the diagonal from a to c, both wound the same way. A
                    // patch has 54 quads and so 324 indices.
                    patch.insert(patch.end(), {a, b, c, a, c, d});
                }
            }
        }
    }
    return wall;
}

/// A sun's map with bars across it, so that the look-ups find both sun and shade.
Texture make_shadow_map(const Program& caster_program) {
    Texture map = make_texture(map_size, GL_DEPTH_COMPONENT16);
    // Makes a look-up return the result of a comparison, as sampler2DShadow needs. A point counts
    // as sunny where its own depth is at least the one in the map.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_GEQUAL);
    const Framebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
    glViewport(0, 0, map_size.x, map_size.y);
    clear_depth();
    std::vector<Corner> bars;
    // Eight bars, each half as wide as its step of 0.25. Their upper ends are shifted by 0.3, so
    // the edges of the shade run at a slant.
    for (float left = -1; left < 1; left += 0.25f) {
        const float right = left + 0.125f, depth = 0.8f;
        for (Vec3 corner : {Vec3{left, -1, depth}, Vec3{right, -1, depth}, Vec3{right + 0.3f, 1, depth},
                            Vec3{left, -1, depth}, Vec3{right + 0.3f, 1, depth}, Vec3{left + 0.3f, 1, depth}})
            bars.push_back({corner, {}});
    }
    Geometry geometry{3, 3};
    geometry.load(bars);
    Indices all(bars.size());
    for (std::uint32_t i = 0; i < all.size(); ++i) all[i] = i;
    caster_program.use();
    caster_program.set("to_clip", Mat4{1});
    set_solid(true);
    geometry.draw(all);
    // Waits until the map is drawn, so that its cost can't leak into the frames measured later.
    glFinish();
    return map;
}

void calibration_frame(benchmark::State& state) {
    // The arguments build on each other: 2 keeps the shadows of 1 and adds multisampling.
    const bool shadowed = state.range(0) >= 1, multisampled = state.range(0) >= 2;
    // Comes before the programs, textures and targets, since these need an open graphics context.
    open_screen();
    const View view({0, 0, 0}, rotation_facing(axis::forward), {false, std::tan(glm::radians(30.0f)), 0.5f, 100},
                    {1280, 720});
    const Program program(vertex_shader, fragment_shader, shadowed ? "#define SHADOWED\n" : "");
    const Program caster_program(R"(
layout(location = 0) in vec3 position;
uniform mat4 to_clip;
void main() { gl_Position = to_clip * vec4(position, 1.0); })",
                                 "void main() {}");
    const Texture map = make_shadow_map(caster_program);

    const Wall wall = make_wall(view);
    Geometry geometry{3, 3};
    geometry.load(wall.corners, GL_STATIC_DRAW);
    const Target drawn(Pixels(view.pixels),
                       multisampled ? Target::Kind::multisampled_with_depth : Target::Kind::flat_with_depth);
    const Target frame(Pixels(view.pixels), Target::Kind::flat);
    // The map covers the wall, with depths across its range.
    const Mat4 to_map = placement_matrix({0.5f, 0.5f, 0.3f}, no_rotation, {0.05f, 0.08f, 0.05f});

    const auto draw_frame = [&] {
        drawn.bind();
        clear_color(rgb(0x808080));
        clear_depth();
        set_solid(true);
        program.use();
        program.set("to_clip", for_context(view.to_clip));
        program.set("to_map", to_map);
        program.set("to_sun", unit(Vec3{0.4f, 0.7f, -0.6f}));
        // The number of a texture unit, which must agree with GL_TEXTURE1 below. Unit 0 is made
        // active again afterwards, so later binds don't replace the map.
        program.set("shadows", 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, map);
        glActiveTexture(GL_TEXTURE0);
        for (const Indices& patch : wall.patches) {
            // Each draw is placed on its own, as the scenery's are; here every placement is the same.
            program.set("to_world", Mat4{1});
            geometry.draw(patch);
        }
        if (multisampled) drawn.copy_to(frame);
        // Without this the clock would stop once the commands are queued, not when the frame is
        // drawn.
        glFinish();
    };

    using Clock = std::chrono::steady_clock;
    // Draws outside the timed loop, so that work the driver puts off until first use isn't
    // counted.
    for (int i = 0; i < warm_up_frames; ++i) draw_frame();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        draw_frame();
        // Each time is kept, because the benchmark's own average can't give a median or a
        // percentile.
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    // Of 300 sorted times this takes index 150, and the next line index 297, the third slowest.
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["draws"] = double(wall.patches.size());
    // 400 patches of 324 indices, three to a triangle, give 43,200.
    state.counters["triangles"] = double(wall.patches.size() * wall.patches.front().size() / 3);
    state.SetLabel(fmt::format("the driver's own speed: {} ms where the targets were set",
                               set_where_targets_were[state.range(0)]));
    display::close();
}

// Runs with 0, 1 and 2, which also index set_where_targets_were. CPU time is taken for the whole
// process, so the work of a driver's own threads is included.
BENCHMARK(calibration_frame)
    ->DenseRange(0, 2)
    ->Iterations(frames)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
