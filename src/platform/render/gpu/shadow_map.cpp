/*
 * Keeps a depth map taken along the sun's rays, in which surfaces look up whether something higher
 * blocks their light. An update fits the map to the daylight's area, then parts the casting models
 * into fixed and moving. The fixed layer is redrawn when the fit or its casters change; moving
 * models are drawn over a copy of it. The tiles they touch are noted, and the next update uses
 * those notes to put the copy right before it draws again.
 */
#include "platform/render/gpu/shadow_map.h"

#include "platform/render/gpu/warm_up.h"
#include "platform/scene/object.h"

namespace gpu {
namespace {

constexpr float finest_texel = 0.02f;
// Equal to 48 tiles, so a size cut down to it still divides into whole tiles.
constexpr int longest_side = 3072;
constexpr int tile = 64;
/// Never drawn on, so that all beyond the map is in the sun.
constexpr int border = 2;
/// Things this far above the area still shade it, and things this far below it are still shaded.
constexpr float headroom = 60;
constexpr float footroom = 10;
// The least fall used for a unit of sunlight. It keeps the ray finite and pointing down when the
// sun is at or below the horizon, and a shadow at most about ten times as long as its caster is
// high.
constexpr float lowest_sun = 0.1f;

constexpr const char* vertex_shader = R"(
layout(location = 0) in vec3 position;
uniform mat4 to_clip;
void main() { gl_Position = to_clip * vec4(position, 1.0); })";

// Null for what casts nothing. The callers read the mesh unchecked, so the test for it has to stay
// here.
const Model* as_caster(const Drawable& drawable) {
    if (drawable.kind() != Drawable::Kind::model) return nullptr;
    const auto& model = static_cast<const Model&>(drawable);
    return model.casts_shadow && model.mesh && model.blend == Blend::opaque && model.color.a > 0.5f ? &model : nullptr;
}

}  // namespace

// Look-ups compare instead of returning a depth: GL_GEQUAL finds light where the depth asked about
// is no less than the stored one.
Texture sun_map_texture(Pixels size) {
    Texture texture = make_texture(size, GL_DEPTH_COMPONENT16);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_GEQUAL);
    return texture;
}

ShadowMap::Layer::Layer(Pixels size) : size(size), depth(sun_map_texture(size)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

// The fragment shader is empty because a layer stores nothing but depth.
ShadowMap::ShadowMap(Shapes& shapes) : shapes_(shapes), program_(vertex_shader, "void main() {}") {}

void ShadowMap::update(const Daylight& daylight, const View& view, LayerMask mask) {
    const bool refitted = fit(daylight);

    std::vector<const Model*> fixed, moving;
    std::vector<FixedCaster> fixed_casters;
    std::vector<Bounds> moving_bounds;
    for (const Drawable* drawable : Drawable::all()) {
        const Model* model = as_caster(*drawable);
        if (!model || !(mask & mask_of(model->object().layer))) continue;
        const Mat4& matrix = model->object().matrix();
        // Fixed casters are taken in wherever the view looks. Were they culled by it, their list
        // would change as the camera turns, and the layer would be redrawn each time.
        if (model->fixed) {
            fixed.push_back(model);
            fixed_casters.push_back({model->serial(), model->mesh.get(), matrix});
            continue;
        }
        const Bounds bounds = model->mesh->bounds.transformed(matrix);
        // How far the shadow travels from the model's top down to the area's floor. With a ray of
        // (0.5, -1, 0), a top at 4 and a floor at 0 it is (2, -4, 0), so the box tested grows by 2
        // along x and 4 downwards. A model out of view is thus kept if its shadow may fall in
        // view.
        const Vec3 fall = ray_ * std::max(bounds.max.y - daylight.shadow_area.min.y, 0.0f);
        if (!view.frustum.touches({bounds.min + glm::min(fall, 0.0f), bounds.max + glm::max(fall, 0.0f)})) continue;
        moving.push_back(model);
        moving_bounds.push_back(bounds);
    }

    const bool redrawn = refitted || fixed_casters != fixed_casters_;
    if (redrawn) {
        fixed_casters_ = std::move(fixed_casters);
        glBindFramebuffer(GL_FRAMEBUFFER, fixed_->framebuffer);
        clear_depth();
        draw(*fixed_, fixed);
        // Scenery in which nothing moves, as in a menu, never needs the second layer.
        if (moving.empty()) whole_.reset();
    }
    // The second layer is also gone after a change of size. A new one holds nothing usable yet, so
    // it takes the whole fixed layer.
    if (!whole_) {
        if (moving.empty()) return;
        whole_.emplace(size_);
        restore({}, size_);
    } else if (redrawn) {
        restore({}, size_);
    } else {
        // The fixed layer is as it was, so the two differ only where moving models were last
        // drawn. This must run before those notes are cleared.
        restore_touched_tiles();
    }
    touched_.clear();
    for (const Bounds& bounds : moving_bounds) touch_tiles(bounds);
    draw(*whole_, moving);
}

bool ShadowMap::fit(const Daylight& daylight) {
    const Vec3 sun = unit(daylight.sun_direction);
    const float fall = std::max(-sun.y, lowest_sun);
    ray_ = {sun.x / fall, -1, sun.z / fall};
    // Slides each point along the ray to height 0 and keeps its height as depth: (x, y, z) becomes
    // (x + y * ray_.x, z + y * ray_.z, y). With a ray of (0.5, -1, 0), (10, 4, 7) lands on (12, 7)
    // at depth 4.
    const Mat4 to_ground{{1, 0, 0, 0}, {ray_.x, ray_.z, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};
    Bounds covered = daylight.shadow_area.transformed(to_ground);
    covered.min -= Vec3{1, 1, footroom};
    covered.max += Vec3{1, 1, headroom};
    const Mat4 to_map = placement_matrix(-covered.min / covered.size(), no_rotation, 1.0f / covered.size()) * to_ground;
    // The stored matrix starts as all zeros, which no fit yields, so the first call goes on to
    // make the fixed layer.
    if (to_map == to_map_) return false;

    to_map_ = to_map;
    const Vec2 extent = covered.size();
    // Rounded to whole tiles: an extent of 50 gives 50 / 1.28 + 1 = 40.06, so 40 tiles or 2560
    // pixels. An extent of 100 would need 79 tiles and is held to 3072 pixels, with coarser
    // texels.
    const Pixels size = glm::min(Pixels(extent / (finest_texel * tile) + 1.0f) * tile, longest_side);
    texel_in_world_ = std::max(extent.x / float(size.x), extent.y / float(size.y));
    if (size != size_) {
        size_ = size;
        fixed_.emplace(size);
        whole_.reset();
    }
    return true;
}

bool ShadowMap::reaches(const Bounds& box) const {
    // Surfaces look up a little off themselves, and a filtered look-up reaches a texel and a half further.
    const float margin = 4 * texel_in_world_;
    const Bounds on_map = Bounds{box.min - margin, box.max + margin}.transformed(to_map_);
    return on_map.max.x > 0 && on_map.max.y > 0 && on_map.min.x < 1 && on_map.min.y < 1;
}

void ShadowMap::warm_up(WarmUp& warm_up) {
    warm_up.add([this] {
        // Both sides more than the border, and no power of two, as the map's own.
        const Layer fixed({6, 6}), whole({6, 6});
        // Left in the batch for the draw below, which empties it even when given no models.
        batch_.add(WarmUp::triangle(), {0, 1, 2}, [](const Vertex& vertex) { return vertex; });
        draw(fixed, {});
        copy(fixed, whole, {}, whole.size);
    });
}

void ShadowMap::draw(const Layer& layer, const std::vector<const Model*>& models) {
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glViewport(0, 0, layer.size.x, layer.size.y);
    glScissor(border, border, layer.size.x - 2 * border, layer.size.y - 2 * border);
    glEnable(GL_SCISSOR_TEST);
    set_solid(true);
    program_.use();
    const Mat4 to_clip = for_context(placement_matrix({-1, -1, 0}, no_rotation, {2, 2, 1}) * to_map_);
    for (const Model* model : models) {
        const Shape& shape = shapes_.of(model->mesh, *model->mesh);
        const Mat4& matrix = model->object().matrix();
        // Scenery is often open at the back, so both its sides cast.
        std::optional<Vec4> sun;
        // With a w of 0 this is a direction towards the sun, not a place, so just the triangles
        // that face the sun are chosen.
        if (!model->fixed && !model->two_sided) sun = local_eye({-ray_, 0}, matrix);
        chosen_.clear();
        for (const Shape::Cluster& cluster : shape.clusters()) shape.select(cluster, sun, chosen_);
        if (shape.geometry()) {
            program_.set("to_clip", to_clip * matrix);
            shape.geometry()->draw(chosen_);
        } else {
            batch_.add(*model->mesh, chosen_, [&](const Vertex& vertex) {
                return Vertex{.position = matrix * Vec4{vertex.position, 1}};
            });
        }
    }
    // Batched vertices are already in the world, while the loop may have left a single model's
    // matrix set.
    program_.set("to_clip", to_clip);
    if (!batch_.empty()) batch_.draw();
    // Scissoring also clips clears and blits, so left on it would keep them off the border.
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::copy(const Layer& source, const Layer& target, Pixels from, Pixels to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    // Depth can only be blitted with GL_NEAREST. Both rectangles are the same, so nothing is
    // scaled.
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

// The set is sorted by row, then column, so neighbours in a row merge into one copy. Tiles (2, 3),
// (2, 4) and (2, 6) take two: pixels 192 to 320 across, then tile 6 alone.
void ShadowMap::restore_touched_tiles() {
    for (auto next = touched_.begin(); next != touched_.end();) {
        const auto [row, first] = *next;
        int end = first;
        for (; next != touched_.end() && *next == std::pair{row, end}; ++next) ++end;
        restore(Pixels{first, row} * tile, Pixels{end, row + 1} * tile);
    }
}

void ShadowMap::touch_tiles(const Bounds& in_world) {
    const Bounds on_map = in_world.transformed(to_map_);
    const auto tile_at = [&](Vec2 place) {
        // A place of exactly 1 on a map 2560 wide would give column 40, one past the end; held to
        // pixel 2559 it gives 39.
        return glm::min(Pixels(glm::clamp(place, 0.0f, 1.0f) * Vec2(size_)), size_ - 1) / tile;
    };
    const Pixels first = tile_at(Vec2(on_map.min) - texel()), last = tile_at(Vec2(on_map.max) + texel());
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column) touched_.insert({row, column});
}

}  // namespace gpu
