#pragma once

#include <map>

#include "platform/render/gpu/shadow_map.h"
#include "platform/render/gpu/textures.h"

namespace gpu {

class WarmUp;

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
    /// True for a large mesh whose triangles are all level and face up, as the ground's do.
    bool is_ground(const Model& model);
    /// Adds each program in which scenery is drawn to what is tried before it is.
    void warm_up(WarmUp& warm_up);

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
    static constexpr Extras lamplit = 1, softened = 2, shadowed = 4;
    static constexpr Extras shade = softened | shadowed;
    static constexpr Extras all_extras = lamplit | shade;

    Extras extras_for(const Bounds& local, const Mat4& matrix) const;
    /// The sun's direction in the space of a mesh placed by `matrix`, if its shade can be left out where the
    /// normals turn away.
    std::optional<Vec3> sun_to_sort_by(const Mat4& matrix) const;
    /// Adds the triangles of `cluster` that the eye sees to those chosen for `extras`.
    void choose(const Shape& shape, const Shape::Cluster& cluster, const Mat4& matrix, const std::optional<Vec4>& eye,
                Extras extras, std::array<Indices, all_extras + 1>& chosen) const;
    void add(const Mesh& mesh, const Placing& placing, const Material& material);
    void draw_large(const Shape& shape, const Placing& placing, const std::optional<Vec4>& eye);
    void rehearse(const WarmUp& warm_up, Extras extras);
    const Program& use_program(const Placing& placing, Extras extras);
    void set_lighting(const Program& program) const;

    Shapes& shapes_;
    Textures& textures_;
    std::map<std::string, Program> programs_;  ///< by the features that they are built with
    std::set<const Program*> lit_programs_;    ///< those that know the present view and lighting
    const View* view_ = nullptr;
    Lighting lighting_;
    Material material_;
    /// Small meshes by their extras. See-through ones keep their order and so use one at a time.
    std::array<MeshBatch, all_extras + 1> batches_;
    Extras last_extras_ = 0;
    std::array<Indices, all_extras + 1> chosen_by_extras_;
};

}  // namespace gpu
