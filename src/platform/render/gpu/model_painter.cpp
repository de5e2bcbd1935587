/*
 * Groups the triangles of models by the material and lighting effects that they need, and draws
 * each group with a program built for just those. begin fixes the view and the light, add batches
 * a small mesh or draws a large one at once, and flush draws what is batched. It must run before
 * the next begin, or leftovers are drawn in the new view. The helpers read material_, so it is set
 * before they are called. Programs are built on first use and kept, and receive the lighting once
 * after each begin.
 */
#include "platform/render/gpu/model_painter.h"

#include <fmt/core.h>

#include "platform/render/gpu/model_shaders.h"
#include "platform/render/gpu/warm_up.h"
#include "platform/scene/object.h"

namespace gpu {
namespace {

// Unit 0 holds the material's picture and is left active, because use_program binds to whichever
// unit is active.
constexpr int shadow_unit = 1;
constexpr float sun_strength = 1.0f;
/// Shadow edges are softened where a texel of their map covers more pixels than this; further off it would not show.
constexpr float softened_above = 2.5f;
constexpr float lamp_strength = 1.5f;

/// The amount of light that a colour on the screen stands for.
Vec3 energy_of(Color color) { return rgb_of(color) * rgb_of(color); }

}  // namespace

Lighting Lighting::studio(const View& view) {
    return {.to_sun = unit(view.up * 0.7f - view.right * 0.4f - view.forward * 0.6f),
            .sun = rgb(0xf5eee2),
            .sky_light = rgb(0xa4adbb),
            .ground_light = rgb(0x6e6a66)};
}

Lighting Lighting::of_scene(const Daylight* daylight, const View& view) {
    Lighting lighting = studio(view);
    if (daylight) {
        // Dotted with a world position, this gives how far ahead of the fog's start it lies. With
        // fog from 50 to 250, a point 100 ahead ends up at (100 - 50) / 200 = 0.25. The floor
        // below avoids dividing by zero.
        const Vec4 fog_plane{view.forward, -glm::dot(view.forward, view.position) - daylight->fog_start};
        lighting = {.to_sun = -unit(daylight->sun_direction),
                    .sun = daylight->sun,
                    .sky_light = daylight->sky_light,
                    .ground_light = daylight->ground_light,
                    .fog = daylight->horizon,
                    .fog_plane = fog_plane / std::max(daylight->fog_end - daylight->fog_start, 1e-3f)};
    }
    for (const Light* light : Light::all()) {
        const Vec3 place = light->object().position();
        const float strength = light->intensity * light->color.a * lamp_strength;
        // A range of 0 must not get through, as the sort below and set_lighting both divide by it.
        if (strength > 0 && light->range > 0 && view.frustum.touches({place - light->range, place + light->range}))
            lighting.lamps.push_back({place, light->range, energy_of(light->color) * strength});
    }
    // Distance is measured in ranges, so a lamp 30 away that reaches 20 (1.5) goes before one 10
    // away that reaches 5 (2).
    std::ranges::stable_sort(
        lighting.lamps, {}, [&](const Lamp& lamp) { return glm::distance(lamp.position, view.position) / lamp.range; });
    // set_lighting fills fixed arrays of this length, so no more may be kept.
    if (lighting.lamps.size() > model_shaders::most_lamps) lighting.lamps.resize(model_shaders::most_lamps);
    return lighting;
}

// Clamping the lamp to the box gives the box's nearest point, or the lamp itself if it is inside,
// where the distance is 0.
bool Lighting::lamps_reach(const Bounds& box) const {
    return std::ranges::any_of(lamps, [&](const Lamp& lamp) {
        return glm::distance(glm::clamp(lamp.position, box.min, box.max), lamp.position) < lamp.range;
    });
}

void ModelPainter::begin(const View& view, Lighting lighting) {
    view_ = &view;
    lighting_ = std::move(lighting);
    // Programs keep their uniforms between draws, so forgetting them here is what makes
    // set_lighting run again.
    lit_programs_.clear();
    glActiveTexture(GL_TEXTURE0 + shadow_unit);
    glBindTexture(GL_TEXTURE_2D, lighting_.shadows ? lighting_.shadows->texture() : 0);
    glActiveTexture(GL_TEXTURE0);
}

// An opaque model that is not added as solid is blended instead, so it writes no depth. The mesh
// must not be null here, whereas is_ground accepts that.
void ModelPainter::add(const Model& model, bool solid) {
    const Blend blend = !solid && model.blend == Blend::opaque ? Blend::alpha : model.blend;
    add(model.mesh, {model.object().matrix(), rgba_of(model.color), model.texture_offset},
        {model.texture ? textures_.repeating(model.texture) : 0, blend, model.lit, model.two_sided});
}

bool ModelPainter::is_ground(const Model& model) {
    if (!model.mesh) return false;
    const Shape& shape = shapes_.of(model.mesh, *model.mesh);
    return shape.geometry() && shape.level();
}

void ModelPainter::add(const PhotoSet::Item& item) {
    if (item.mesh && item.color.a > 0)
        add(item.mesh, {item.matrix, rgba_of(item.color)}, {.blend = item.color.a < 1 ? Blend::alpha : Blend::opaque});
}

ModelPainter::Extras ModelPainter::extras_for(const Bounds& local, const Mat4& matrix) const {
    if (!material_.lit) return 0;
    const Bounds box = local.transformed(matrix);
    Extras extras = lighting_.lamps_reach(box) ? lamplit : 0;
    const ShadowMap* shadows = lighting_.shadows;
    if (!shadows || !shadows->reaches(box)) return extras;
    // This is the box's nearest corner along the view, where a shadow texel looks largest. A texel
    // 0.05 wide at 80 pixels to the unit covers 4 pixels, more than 2.5, so its edges are
    // softened.
    const Vec3 nearest = box.centre() - box.size() * glm::sign(view_->forward) * 0.5f;
    const bool close = shadows->texel_in_world() * view_->scale_at(nearest) > softened_above;
    return extras | shadowed | (close ? softened : 0);
}

std::optional<Vec3> ModelPainter::sun_to_sort_by(const Mat4& matrix) const {
    // A two-sided surface turns its normals to the eye, and a see-through one must keep its order.
    if (!material_.lit || !lighting_.shadows || material_.two_sided || material_.blend != Blend::opaque)
        return std::nullopt;
    // With the vector on the left the matrix acts transposed, so the result dotted with a mesh
    // normal equals the world's sun dotted with the turned normal.
    return Vec3(Vec4{lighting_.to_sun, 0} * normal_matrix(matrix));
}

// Triangles turned away from the sun lose both shadow bits but keep lamplight, so extras of 7
// become 1 for them.
void ModelPainter::choose(const Shape& shape, const Shape::Cluster& cluster, const Mat4& matrix,
                          const std::optional<Vec4>& eye, Extras extras,
                          std::array<Indices, all_extras + 1>& chosen) const {
    // Where the sun is behind the surface, the shaded and the sunny colours are one, so the map is not looked up.
    if (const std::optional<Vec3> sun = sun_to_sort_by(matrix); sun && (extras & shadowed))
        shape.select(cluster, eye, *sun, chosen[extras], chosen[extras & ~shade]);
    else
        shape.select(cluster, eye, chosen[extras]);
}

void ModelPainter::add(const Mesh& mesh, const Placing& placing, const Material& material) {
    // What is batched belongs to the old material, and flush reads material_, so it has to run
    // before the change.
    if (material != material_) flush();
    material_ = material;
    const Shape& shape = shapes_.of(mesh, *mesh);
    std::optional<Vec4> eye;
    // A two-sided material passes no eye, since triangles that face away from it must still be
    // drawn.
    if (!material.two_sided) eye = local_eye(view_->eye, placing.matrix);
    if (shape.geometry()) return draw_large(shape, placing, eye);

    const Extras extras = extras_for(mesh->bounds, placing.matrix);
    // flush goes through the batches by extras, not by age. See-through meshes with extras 4, 0
    // and 4 would otherwise be drawn first, third, second.
    if (material.blend != Blend::opaque && extras != last_extras_) flush();
    last_extras_ = extras;
    choose(shape, shape.clusters().front(), placing.matrix, eye, extras, chosen_by_extras_);
    const Mat4 turn_normal = normal_matrix(placing.matrix);
    for (Extras each = 0; each <= all_extras; ++each) {
        Indices& chosen = chosen_by_extras_[each];
        if (chosen.empty()) continue;
        // Vertices are placed and tinted here, so one draw can hold many meshes and flush needs
        // only the default placing.
        batches_[each].add(*mesh, chosen, [&](const Vertex& vertex) {
            const Vec4 color = rgba_of(vertex.color) * placing.tint;
            return Vertex{placing.matrix * Vec4{vertex.position, 1},
                          turn_normal * Vec4{vertex.normal, 0},
                          {color.r, color.g, color.b, color.a},
                          vertex.uv + placing.uv_offset,
                          vertex.glow};
        });
        chosen.clear();
    }
}

void ModelPainter::draw_large(const Shape& shape, const Placing& placing, const std::optional<Vec4>& eye) {
    // Small meshes added earlier have to be drawn first to keep the given order.
    flush();
    // This frustum is in the mesh's own space, so the bounds of clusters are tested as they are.
    const Frustum frustum(view_->to_clip * placing.matrix);
    const Vec3 forward = Vec4{view_->forward, 0} * placing.matrix;
    const bool solid = material_.blend == Blend::opaque;
    std::vector<std::pair<float, const Shape::Cluster*>> in_view;
    // Of level surfaces seen from above, a lower one never hides a higher one, so the highest go first: a roof
    // before the street under it, and markings before the paving that they lie on.
    const bool highest_first = solid && shape.level();
    for (const Shape::Cluster& cluster : shape.clusters()) {
        if (!frustum.touches(cluster.bounds)) continue;
        if (highest_first) {
            in_view.emplace_back(-cluster.bounds.transformed(placing.matrix).max.y, &cluster);
            continue;
        }
        // What is solid goes from near to far by its farthest corner, so that the ground comes after what hides it.
        const Vec3 farthest = glm::max(cluster.bounds.min * forward, cluster.bounds.max * forward);
        // See-through clusters go from far to near: farthest corners at 5 and 20 sort as 5, 20
        // when solid and as -20, -5 when not.
        in_view.emplace_back(glm::dot(farthest, Vec3(solid ? 1 : -1)), &cluster);
    }
    std::ranges::sort(in_view);

    for (const auto& [depth, cluster] : in_view)
        choose(shape, *cluster, placing.matrix, eye, extras_for(cluster->bounds, placing.matrix), chosen_by_extras_);
    // The costliest first: they are the nearest.
    for (Extras extras = all_extras + 1; extras-- > 0;) {
        Indices& indices = chosen_by_extras_[extras];
        if (indices.empty()) continue;
        use_program(placing, extras);
        shape.geometry()->draw(indices);
        indices.clear();
    }
}

void ModelPainter::flush() {
    // Testing before the decrement lets the unsigned counter visit 7 down to 0 and then stop.
    for (Extras extras = all_extras + 1; extras-- > 0;) {
        if (batches_[extras].empty()) continue;
        use_program({}, extras);
        batches_[extras].draw();
    }
}

// These are the six sets that extras_for can give, since softened comes only with shadowed. The
// jobs refer to the painter and to warm_up, so both must outlive them.
void ModelPainter::warm_up(WarmUp& warm_up) {
    for (Extras extras : {shadowed, shadowed | softened, 0u, lamplit, shadowed | lamplit, all_extras})
        warm_up.add([=, this, &warm_up] { rehearse(warm_up, extras); });
}

void ModelPainter::rehearse(const WarmUp& warm_up, Extras extras) {
    warm_up.world.bind();
    begin(warm_up.view, Lighting::studio(warm_up.view));
    glActiveTexture(GL_TEXTURE0 + shadow_unit);
    glBindTexture(GL_TEXTURE_2D, warm_up.sun_map);
    glActiveTexture(GL_TEXTURE0);
    material_ = {};  // opaque and plain, as scenery is
    const Program& program = use_program({}, extras);
    // Studio light carries no shadow map, so set_lighting skips this sampler and it is pointed at
    // the map bound above.
    if (extras & shadowed) program.set("shadows", shadow_unit);
    MeshBatch& batch = batches_[extras];
    batch.add(WarmUp::triangle(), {0, 1, 2}, [](const Vertex& vertex) { return vertex; });
    batch.draw();
}

const Program& ModelPainter::use_program(const Placing& placing, Extras extras) {
    std::string features;
    if (extras & shadowed) features += "#define SHADOWED\n";
    if (extras & softened) features += "#define SOFTENED\n";
    if (extras & lamplit) features += "#define LAMPLIT\n";
    if (material_.texture) features += "#define TEXTURED\n";
    if (material_.blend != Blend::opaque) features += "#define SEE_THROUGH\n";
    if (!programs_.contains(features)) {
        using namespace model_shaders;
        // A program can't be copied, so it is built in place. The map doesn't move its entries,
        // which keeps the pointers in lit_programs_ valid.
        programs_.try_emplace(features, (std::string(shared) + vertex).c_str(),
                              (std::string(shared) + fragment).c_str(),
                              fmt::format("{}#define MOST_LAMPS {}\n", features, most_lamps));
    }

    const Program& program = programs_.at(features);
    program.use();
    // The program must already be in use, because uniforms go to the current one.
    if (lit_programs_.insert(&program).second) set_lighting(program);
    // A name that the program lacks gives location -1, which OpenGL ignores, so these are set
    // whatever the features.
    program.set("to_world", placing.matrix);
    program.set("turn_normal", normal_matrix(placing.matrix));
    program.set("tint", placing.tint);
    program.set("uv_offset", placing.uv_offset);
    program.set("least_glow", material_.lit ? 0.0f : 1.0f);
    program.set("two_sided", material_.two_sided ? 1.0f : 0.0f);
    // An alpha of 0 makes the blending in set_solid keep all that is behind, so additive colours
    // are simply added.
    program.set("covering", material_.blend == Blend::additive ? 0.0f : 1.0f);
    glBindTexture(GL_TEXTURE_2D, material_.texture);
    set_solid(material_.blend == Blend::opaque);
    return program;
}

void ModelPainter::set_lighting(const Program& program) const {
    program.set("to_clip", for_context(view_->to_clip));
    program.set("eye", view_->eye);
    program.set("to_sun", lighting_.to_sun);
    program.set("sun", energy_of(lighting_.sun) * sun_strength);
    program.set("sky_light", energy_of(lighting_.sky_light));
    program.set("ground_light", energy_of(lighting_.ground_light));
    program.set("fog", rgb_of(lighting_.fog));
    program.set("fog_plane", lighting_.fog_plane);
    if (const ShadowMap* shadows = lighting_.shadows) {
        program.set("shadows", shadow_unit);
        program.set("to_map", shadows->to_map());
        program.set("texel", shadows->texel());
        program.set("texel_in_world", shadows->texel_in_world());
    }
    std::array<Vec4, model_shaders::most_lamps> places{}, colors{};
    for (std::size_t i = 0; i < lighting_.lamps.size(); ++i) {
        const Lighting::Lamp& lamp = lighting_.lamps[i];
        places[i] = {lamp.position, 1 / (lamp.range * lamp.range)};
        colors[i] = {lamp.color, 0};
    }
    program.set("lamp_count", int(lighting_.lamps.size()));
    program.set("lamp_places", places);
    program.set("lamp_colors", colors);
}

}  // namespace gpu
