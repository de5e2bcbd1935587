#pragma once

#include <map>

#include "platform/render/gpu/shadow_map.h"
#include "platform/render/gpu/textures.h"

namespace gpu {

/// The light in which one view sees its models.
struct Lighting {
    struct Lamp {
        Vec3 position;
        float range;
        Vec3 color;
    };

    /// Even light from over the viewer's left shoulder, with no fog.
    static Lighting studio(const View& view);
    /// The scene's daylight, or studio light if it has none, and the lamps that matter most to the view.
    static Lighting of_scene(const Daylight* daylight, const View& view);

    bool lamps_reach(const Bounds& box) const;

    Vec3 to_sun{};
    Color sun, sky_light, ground_light;
    Color fog{};
    Vec4 fog_plane{};  ///< gives 0 where the fog begins and 1 where it is complete
    std::vector<Lamp> lamps{};
    const ShadowMap* shadows = nullptr;
};

/// Draws meshes in the order given. Small neighbours of one material are batched.
class ModelPainter {
public:
    ModelPainter(Shapes& shapes, Textures& textures) : shapes_(shapes), textures_(textures) {}

    /// The view must outlive the last flush.
    void begin(const View& view, Lighting lighting);
    void add(const Model& model, bool solid);
    void add(const PhotoSet::Item& item);
    void flush();

private:
    struct Material {
        GLuint texture = 0;
        Blend blend = Blend::opaque;
        bool lit = true;
        bool two_sided = false;

        bool operator==(const Material&) const = default;
    };
    struct Placing {
        Mat4 matrix{1};
        Vec4 tint{1};
        Vec2 uv_offset{};
    };

    /// Costly touches, as bits. Each is given only to the triangles on which it can be seen.
    using Extras = unsigned;
    static constexpr Extras lamplit = 1, softened = 2;

    Extras extras_for(const Bounds& local, const Mat4& matrix) const;
    void add(const Mesh& mesh, const Placing& placing, const Material& material);
    void draw_large(const Shape& shape, const Placing& placing, const std::optional<Vec4>& eye);
    void use_program(const Placing& placing, Extras extras);
    void set_lighting(const Program& program) const;

    Shapes& shapes_;
    Textures& textures_;
    std::map<std::string, Program> programs_;  ///< by the features that they are built with
    std::set<const Program*> lit_programs_;    ///< those that know the present view and lighting
    const View* view_ = nullptr;
    Lighting lighting_;
    Material material_;
    MeshBatch batch_;
    Extras batch_extras_ = 0;
    Indices chosen_;
    std::array<Indices, 4> chosen_by_extras_;
};

}  // namespace gpu
