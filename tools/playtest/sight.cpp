/*
 * Answers questions about the screen by walking the cameras from the topmost down, as far as the
 * first that paints over the rest. Drawables are tested against each camera's mask and view, while
 * places come from projecting an object's middle and touches from casting a physics ray back
 * through that place. Lookup by name walks every scene root's tree and uses both tests to choose
 * between objects that match. No state is kept between calls, so each answer is worked out afresh.
 */
#include "playtest/sight.h"

#include <algorithm>

#include "flow/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"

namespace sight {
namespace {

constexpr float faintest_alpha = 0.004f;

/// From the topmost down to the first that paints over all below it.
std::vector<Camera*> seen_cameras() {
    std::vector<Camera*> cameras = Camera::by_depth();
    std::ranges::reverse(cameras);
    // The painter itself stays in the list, since what it draws is visible; only the cameras below
    // it go. Without a painter all cameras are kept.
    const auto painter = std::ranges::find_if(cameras, [](Camera* camera) {
        return camera->clear == Camera::Clear::sky || camera->clear == Camera::Clear::color;
    });
    if (painter != cameras.end()) cameras.erase(painter + 1, cameras.end());
    return cameras;
}

/// False if all the box's corners lie beyond one side of the camera's view.
bool in_view(const Camera& camera, const Bounds& box, const Mat4& placement) {
    const Mat4 to_clip = camera.projection() * camera.view() * placement;
    // One bit for each of the six sides of the view; a bit survives only if every corner is beyond
    // that side. A box wider than the screen has corners beyond the left and others beyond the
    // right, so no bit survives and it counts as in view.
    unsigned beyond_for_all = 0b111111;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner number choose min or max on each axis: corner 5 takes the largest
        // x, smallest y and largest z.
        const Vec4 p = to_clip * Vec4(glm::mix(box.min, box.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2)), 1);
        unsigned beyond = 0;
        for (int i = 0; i < 3; ++i) beyond |= (p[i] < -p.w) << 2 * i | (p[i] > p.w) << (2 * i + 1);
        beyond_for_all &= beyond;
    }
    return beyond_for_all == 0;
}

bool is_seen(const Drawable& drawable) {
    if (!drawable.live() || drawable.color.a < faintest_alpha) return false;
    const Object& object = drawable.object();
    const Bounds box = drawable.local_bounds();
    // Only x and y count, so a picture with no depth still passes, while one squashed to nothing
    // in width or height does not.
    if (box.empty() || std::abs(object.scale().x * object.scale().y) < 1e-8f) return false;
    return std::ranges::any_of(seen_cameras(), [&](Camera* camera) {
        return camera->mask & mask_of(object.layer) && in_view(*camera, box, object.matrix());
    });
}

// The collider's centre comes first because touches are tested by rays against colliders; the
// object's position is the last resort.
Vec3 middle_of(Object& object) {
    if (const auto collider = object.get<Collider>()) return object.to_world(collider->centre());
    if (const auto drawable = object.get<Drawable>(); drawable && !drawable->local_bounds().empty())
        return object.to_world(drawable->local_bounds().centre());
    return object.position();
}

std::optional<Vec2> place_through(const Camera& camera, Object& object) {
    const auto is_on_mask = [&](const Ref<Object>& member) { return (camera.mask & mask_of(member->layer)) != 0; };
    // A parent on another layer still counts if one of its direct children is on the camera's
    // mask.
    if (!is_on_mask(object) && std::ranges::none_of(object.children(), is_on_mask)) return {};
    const Vec3 point = camera.world_to_viewport(middle_of(object));
    if (!Rect{0, 0, 1, 1}.contains(point) || point.z < camera.near_clip || point.z > camera.far_clip) return {};
    return Vec2(point);
}

Ref<Object> hit_through(const Camera& camera, Vec2 place) {
    // Objects on the blocked layer are left out, so the ray passes through them to what lies
    // behind.
    const auto hit = physics::cast(camera.viewport_ray(place), 1000, hittable_layers & ~mask_of(layer::blocked));
    return hit ? hit->object : nullptr;
}

// Matches from the end of the path upwards: for "Page/Rate" the object must be named "Rate", then
// its parent is asked about "Page". The slash is required, so "Rate" does not match "PageRate".
bool ends_path(const Object& object, std::string_view name) {
    if (object.name == name) return true;
    if (!name.ends_with(object.name) || name.size() <= object.name.size() || !object.parent()) return false;
    name.remove_suffix(object.name.size());
    return name.ends_with('/') && ends_path(*object.parent(), name.substr(0, name.size() - 1));
}

template <class Visitor>
void visit_all(Visitor visitor) {
    for (const auto& root : scenes::roots())
        for (const auto& object : root->tree()) visitor(*object);
}

}  // namespace

Ref<Object> find(std::string_view name) {
    Ref<Object> best;
    int best_rank = -1;
    visit_all([&](Object& object) {
        if (!ends_path(object, name)) return;
        const bool shown = is_shown(object);
        // Ranks run from 0 for an inactive match to 3 for one that is active, shown and can be
        // touched. A tie keeps the match met first, and the ray is cast only for objects that are
        // shown.
        const int rank = object.active_in_tree() + shown + (shown && touch_place_of(object));
        if (rank <= best_rank) return;
        best = object;
        best_rank = rank;
    });
    return best;
}

bool is_shown(Object& object) {
    return object.active_in_tree() &&
           std::ranges::any_of(object.all_in_tree<Drawable>(), [](const auto& drawable) { return is_seen(*drawable); });
}

bool is_shown(std::string_view name) {
    const Ref<Object> object = find(name);
    return object && is_shown(*object);
}

float alpha_of(Object& object) {
    const auto drawables = object.all_in_tree<Drawable>();
    return drawables.empty() ? 1 : drawables[0]->color.a;
}

std::optional<std::string> text_of(Object& object) {
    const auto texts = object.all_in_tree<Text>();
    return texts.empty() ? std::nullopt : std::optional(texts[0]->text);
}

std::vector<std::string> shown_texts() {
    std::vector<std::string> texts;
    for (const auto& text : scenes::all<Text>())
        if (is_seen(*text)) texts.push_back(text->text);
    return texts;
}

std::optional<Vec2> place_of(Object& object) {
    for (Camera* camera : seen_cameras())
        if (const auto place = place_through(*camera, object)) return place;
    return {};
}

std::optional<Vec2> touch_place_of(Object& object) {
    if (!object.active_in_tree()) return {};
    for (Camera* camera : seen_cameras()) {
        const auto place = place_through(*camera, object);
        const Ref<Object> hit = place ? hit_through(*camera, *place) : nullptr;
        // An object without a collider, such as a label on a button, also counts as reached when
        // the ray hits something it sits within. With a collider of its own, it or something
        // inside it must be hit.
        if (hit && (hit->is_within(object) || (!object.get<Collider>() && object.is_within(*hit)))) return place;
    }
    return {};
}

List<Ref<Object>> objects_at(Vec2 place) {
    List<Ref<Object>> found;
    for (Camera* camera : seen_cameras())
        if (const Ref<Object> hit = hit_through(*camera, place)) found.push_back(hit);
    return found;
}

// FNV-1a over raw bytes, so the order of the walk and the last bit of each float matter. Placement
// is local and activity is the object's own flag: moving a parent changes only the parent's share.
std::uint64_t scene_hash() {
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto stir = [&](const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            hash = (hash ^ static_cast<const unsigned char*>(data)[i]) * 0x100000001b3;
    };
    visit_all([&](Object& object) {
        const bool active = object.active();
        const Mat4 placement = placement_matrix(object.local_position(), object.local_rotation(), object.local_scale());
        stir(object.name.data(), object.name.size());
        stir(&active, sizeof active);
        stir(&placement, sizeof placement);
    });
    return hash;
}

}  // namespace sight
