/*
 * Paints the sky from one mesh whose points are directions from the eye, each with its colour
 * worked out beforehand. draw turns the daylight into a Palette, has SkyMesh build dome, sun and
 * clouds anew when it differs from the last, and otherwise only changes the matrix. Overlaps are
 * settled by index order alone, so the dome has to come first and the clouds last. The warm-up
 * step shares draw_with with draw.
 */
#include "platform/render/gpu/sky.h"

#include <cmath>

#include "platform/random.h"
#include "platform/render/gpu/warm_up.h"

namespace gpu {
namespace {

constexpr const char* vertex_shader = R"(
layout(location = 0) in vec3 direction;
layout(location = 1) in vec4 point_color;
uniform mat4 to_clip;
out vec4 color;
void main() {
    gl_Position = to_clip * vec4(direction, 1.0);
    color = point_color;
})";

constexpr const char* fragment_shader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// In degrees. Colours are interpolated between rows, so rows stand 2 apart just above the horizon,
// where air changes fastest, and 13 apart at the zenith. The row at 0 pins the horizon's exact
// colour.
constexpr float dome_elevations[]{-90, -30, 0, 2, 5, 9, 14, 20, 27, 35, 44, 54, 65, 77, 90};
constexpr int dome_sectors = 40;
constexpr int cloud_count = 17;
constexpr int puff_steps = 12;

Vec3 direction_at(float bearing, float elevation) { return rotation_of({-elevation, bearing, 0}) * axis::forward; }

/// Later parts are painted over earlier ones.
struct SkyMesh {
    struct Point {
        Vec3 direction;
        Vec4 color;
    };

    const Sky::Palette& palette;
    std::vector<Point> points{};
    std::vector<std::uint32_t> indices{};

    /// Exactly the fog's colour at the horizon and below, so that the far ground melts into it.
    Vec3 air(Vec3 direction) const {
        const float height = std::max(direction.y, 0.0f);
        const Vec3 clear = glm::mix(palette.zenith, palette.horizon, std::pow(1 - height, 3.6f));
        const float sunward = std::max(glm::dot(direction, palette.to_sun), 0.0f);
        const float glow = 0.22f * std::pow(sunward, 5.0f) + 0.4f * std::pow(sunward, 40.0f);
        // The smoothstep is 0 at the horizon, so even a low sun leaves the fog's colour there
        // alone.
        return glm::mix(clear, palette.sun, glow * glm::smoothstep(0.0f, 0.08f, height));
    }

    // A point past the first row and column closes a cell of two triangles with its left and lower
    // neighbours. Nothing joins the last column to the first, so a closed ring of n sectors needs
    // n + 1 columns.
    template <class PointAt>
    void add_grid(int rows, int columns, PointAt point_at) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const auto here = std::uint32_t(points.size()), below = here - columns;
                const auto [direction, color] = point_at(row, column);
                points.push_back({direction, {color, 1}});
                if (row > 0 && column > 0)
                    indices.insert(indices.end(), {below - 1, below, here, below - 1, here, here - 1});
            }
        }
    }

    void add_dome() {
        add_grid(int(std::size(dome_elevations)), dome_sectors + 1, [&](int row, int column) {
            const Vec3 direction =
                direction_at(360.0f * float(column % dome_sectors) / dome_sectors, dome_elevations[row]);
            return std::pair{direction, air(direction)};
        });
    }

    void add_sun() {
        struct Ring {
            float degrees, brightness;
        };
        static constexpr Ring rings[]{{0, 1}, {1.7f, 1}, {2, 0.62f}, {3.5f, 0.3f}, {6, 0.1f}, {9, 0}};
        constexpr int sectors = 28;
        const Vec3 core = glm::mix(palette.sun, Vec3{1}, 0.7f);
        const Quat aim = rotation_between(axis::forward, palette.to_sun);
        add_grid(int(std::size(rings)), sectors + 1, [&](int row, int column) {
            const Quat round = rotation_about(axis::forward, 360.0f * float(column) / sectors);
            const Vec3 direction = aim * round * direction_at(rings[row].degrees, 0);
            // The last ring's 0 fades the sun into the sky, and points at or below the horizon get
            // none of it.
            return std::pair{direction, glm::mix(air(direction), core, direction.y > 0 ? rings[row].brightness : 0)};
        });
    }

    /// A row of domes on one flat base. Their colour depends only on the place, so they merge without seams.
    void add_cloud(Random& random, float bearing) {
        // Favours low clouds: a draw of 0.5 gives 4 + 24 * 0.31, about 11 degrees up rather than
        // 16.
        const float base = 4 + 24 * std::pow(random.real(), 1.7f);
        const float half_width = random.real(3, 6) + base * 0.22f;
        const float height = half_width * random.real(0.26f, 0.36f);
        const float density = blend(0.4f, 0.85f, base / 20);
        const Vec3 bright = glm::mix(palette.horizon, palette.sun, 0.45f) * 1.1f;
        const Quat aim = rotation_of({-base, bearing, 0});
        const int puffs = random.integer(4, 7);
        for (int puff = 0; puff < puffs; ++puff) {
            // With 4 puffs this runs -0.75, -0.25, 0.25, 0.75, which makes the outer ones 0.4 and
            // the inner ones 0.8 of the height, before the random part.
            const float along = (float(puff) + 0.5f) / float(puffs) * 2 - 1;
            const Vec2 radius{half_width * random.real(0.3f, 0.45f),
                              height * (1 - 0.8f * std::abs(along)) * random.real(0.7f, 1.1f)};
            add_grid(2, puff_steps + 1, [&](int row, int column) {
                const float angle = pi * float(column) / puff_steps;
                const Vec2 place = radius * Vec2{std::cos(angle), std::sin(angle) * float(row)};
                const Vec3 direction = unit(aim * Vec3{glm::radians(place + Vec2{along * half_width, 0}), 1});
                return std::pair{direction,
                                 glm::mix(air(direction), bright, density * (0.5f + 0.5f * place.y / height))};
            });
        }
    }
};

}  // namespace

Sky::Sky() : program_(vertex_shader, fragment_shader) {}

void Sky::draw(const Daylight& daylight, const View& view) {
    const Palette palette{-unit(daylight.sun_direction), rgb_of(daylight.sun), rgb_of(daylight.zenith),
                          rgb_of(daylight.horizon)};
    if (indices_.empty() || palette != palette_) {
        palette_ = palette;
        SkyMesh mesh{palette};
        mesh.add_dome();
        mesh.add_sun();
        // The fixed seed gives the same clouds at each rebuild, so a change of light only
        // recolours them. One random draw more or fewer in add_cloud would move the clouds that
        // come after it.
        Random random(7);
        for (int cloud = 0; cloud < cloud_count; ++cloud)
            mesh.add_cloud(random, (float(cloud) + random.real(0, 0.7f)) * 360 / cloud_count);
        geometry_.load(mesh.points, GL_STATIC_DRAW);
        indices_ = std::move(mesh.indices);
    }

    // Seen from its centre and pressed flat against the far plane.
    const View::Lens lens{.half_height = view.lens.orthographic ? 0.6f : view.lens.half_height};
    Mat4 to_clip = View({}, rotation_facing(view.forward, view.up), lens, view.pixels).to_clip;
    // projection_of gives the far distance depth 0, so the sky ends up behind whatever was drawn
    // nearer.
    for (int column = 0; column < 4; ++column) to_clip[column].z = 0;
    draw_with(geometry_, indices_, to_clip);
}

void Sky::warm_up(WarmUp& warm_up) {
    // Runs later, from take_steps, so both this Sky and `warm_up` have to outlive the step.
    // Corners at z 1 lie on the view's far plane, which gives them depth 0 as in draw.
    warm_up.add([this, &warm_up] {
        warm_up.world.bind();
        Geometry geometry{3, 4};
        const SkyMesh::Point corners[]{{{-1, -1, 1}, {}}, {{1, -1, 1}, {}}, {{0, 1, 1}, {}}};
        geometry.load(std::vector(std::begin(corners), std::end(corners)));
        draw_with(geometry, {0, 1, 2}, warm_up.view.to_clip);
    });
}

void Sky::draw_with(const Geometry& geometry, const std::vector<std::uint32_t>& indices, const Mat4& to_clip) {
    program_.use();
    program_.set("to_clip", for_context(to_clip));
    set_solid(true);
    glDepthMask(false);
    geometry.draw(indices);
}

}  // namespace gpu
