#include "platform/render/gpu/pass.h"

#include "platform/render/emitter.h"
#include "platform/render/line.h"
#include "platform/render/model.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace gpu {
namespace {

using Kind = Drawable::Kind;

/// What reaches less than this below the ground is taken to stand on it, as the footings of walls do.
constexpr float sunk_in = 3;

/// An alpha nearer than this to 0 or 1 can't be told from it.
constexpr float unseen_alpha = 0.5f / 255;

bool is_solid(const Drawable& drawable) {
    if (drawable.color.a < 1 - unseen_alpha) return false;
    if (drawable.kind() == Kind::model) return static_cast<const Model&>(drawable).blend == Blend::opaque;
    return drawable.kind() == Kind::sprite && static_cast<const Sprite&>(drawable).blend == Blend::opaque;
}

/// Empty if there is nothing to see.
Bounds world_bounds(const Drawable& drawable) {
    const Mat4& matrix = drawable.object().matrix();
    Bounds bounds;
    const auto include = [&](Vec3 centre, float reach) {
        bounds.include(centre - reach);
        bounds.include(centre + reach);
    };
    // Effects that stay in the world are seen whatever their object's scale, so its own space can't hold them.
    if (drawable.kind() == Kind::trail) {
        const auto& trail = static_cast<const Trail&>(drawable);
        for (const Trail::Mark& mark : trail.marks()) include(mark.position, trail.width);
    } else if (drawable.kind() == Kind::line) {
        const auto& line = static_cast<const Line&>(drawable);
        for (Vec3 point : line.points)
            include(line.in_world ? point : line.object().to_world(point), std::max(line.start_width, line.end_width));
    } else if (drawable.kind() == Kind::emitter && !static_cast<const Emitter&>(drawable).follows_object) {
        const auto& emitter = static_cast<const Emitter&>(drawable);
        for (const Emitter::Particle& particle : emitter.particles())
            include(particle.position, emitter.start_size * std::max(emitter.growth, 1.0f));
    } else if (const Bounds local = drawable.local_bounds(); !local.empty()) {
        bounds = local.transformed(matrix);
    }
    return bounds.min == bounds.max ? Bounds{} : bounds;
}

bool paints_over_all(const Camera* camera) {
    return camera->clear == Camera::Clear::sky || camera->clear == Camera::Clear::color;
}

}  // namespace

Pass::Pass(const Camera& camera) : camera(&camera), view(camera) {
    for (const Drawable* drawable : Drawable::all()) {
        if (drawable->color.a < unseen_alpha || !(camera.mask & mask_of(drawable->object().layer))) continue;
        const Bounds bounds = world_bounds(*drawable);
        if (bounds.empty() || !view.frustum.touches(bounds)) continue;
        const Kind kind = drawable->kind();
        has_models |= kind == Kind::model;
        if (is_solid(*drawable)) {
            const float farthest = view.depth_of(bounds.centre()) + glm::dot(bounds.size(), glm::abs(view.forward)) / 2;
            solid.push_back({drawable, farthest});
        } else {
            // By their objects, sprites and texts in one plane are exactly as far, and so keep their creation order.
            const bool flat = kind == Kind::sprite || kind == Kind::text;
            see_through.push_back({drawable, view.depth_of(flat ? drawable->object().position() : bounds.centre())});
        }
    }
    // Near things first, so that what they hide is never shaded.
    std::ranges::stable_sort(solid, {}, &Item::depth);
    std::ranges::stable_sort(see_through, {}, [](const Item& item) {
        return std::pair{item.drawable->order, -item.depth};
    });
}

void put_ground_early(std::vector<Pass::Item>& solid, float eye_height,
                      const std::function<bool(const Drawable&)>& is_ground) {
    std::vector<const Drawable*> grounds;
    for (const Pass::Item& item : solid)
        if (is_ground(*item.drawable)) grounds.push_back(item.drawable);
    for (const Drawable* ground : grounds) {
        const float top = world_bounds(*ground).max.y;
        if (eye_height < top) continue;
        const auto found = std::ranges::find(solid, ground, &Pass::Item::drawable);
        const Pass::Item moved = *found;
        solid.erase(found);
        const auto above = [&](const Pass::Item& item) { return world_bounds(*item.drawable).min.y >= top - sunk_in; };
        solid.insert(std::ranges::stable_partition(solid, above).begin(), moved);
    }
}

std::vector<Pass> plan_passes() {
    const std::vector<Camera*> cameras = Camera::by_depth();
    std::size_t first = 0;
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (paints_over_all(cameras[i])) first = i;
    std::vector<Pass> passes;
    for (std::size_t i = first; i < cameras.size(); ++i) passes.emplace_back(*cameras[i]);
    return passes;
}

}  // namespace gpu
