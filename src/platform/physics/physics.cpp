/*
 * Serves the game's spatial queries and runs the physics step. Each query first brings the index
 * up to date, takes rough candidates from it, and then tests exact shapes and layers. The layer
 * table kept here decides which pairs of layers ignore each other, and starts with none.
 */
#include "platform/physics/physics.h"

#include <array>

#include "platform/physics/dynamics.h"
#include "platform/physics/index.h"
#include "platform/physics/triggers.h"
#include "platform/scene/object.h"

namespace physics {

namespace {

/// For each layer, those that it passes through.
std::array<LayerMask, 32> ignored_layers{};

bool is_in(const Entry& entry, LayerMask mask) { return mask & mask_of(entry.layer()); }

Hit hit_of(const EntryCrossing& found, const Ray& ray) {
    const auto& [distance, normal] = found.crossing;
    return {found.entry->collider, found.entry->collider.object(), ray.at(distance), normal, distance};
}

}  // namespace

std::optional<Hit> cast(Ray ray, float length, LayerMask mask) {
    update_index();
    // Distances along the ray are only in world units if its direction has length one. `cast_line`
    // relies on this, as it passes the whole span from end to end as the direction.
    ray.direction = unit(ray.direction);
    const auto nearest = nearest_along(ray, length, [&](const Entry& entry) { return is_in(entry, mask); });
    if (!nearest) return {};
    return hit_of(*nearest, ray);
}

List<Hit> cast_all(Ray ray, float length, LayerMask mask) {
    update_index();
    ray.direction = unit(ray.direction);
    std::vector<Entry*> candidates;
    find_along(ray, length, candidates);
    std::vector<EntryCrossing> crossings;
    for (Entry* entry : candidates)
        if (const auto crossing = cross(entry->shape, ray, length); crossing && is_in(*entry, mask))
            crossings.push_back({entry, *crossing});
    std::sort(crossings.begin(), crossings.end());

    List<Hit> hits;
    for (const auto& crossing : crossings) hits.push_back(hit_of(crossing, ray));
    return hits;
}

std::optional<Hit> cast_line(Vec3 from, Vec3 to, LayerMask mask) {
    return cast({from, to - from}, glm::distance(from, to), mask);
}

List<Ref<Collider>> overlap_sphere(Vec3 centre, float radius, LayerMask mask) {
    update_index();
    const Shape sphere{.radius = radius, .centre = centre};
    std::vector<Entry*> candidates;
    find_near(sphere.bounds(), candidates);
    // The index yields candidates in no set order; sorting by serial gives the promised creation
    // order.
    std::ranges::sort(candidates, {}, &Entry::serial);

    List<Ref<Collider>> found;
    for (Entry* entry : candidates)
        if (is_in(*entry, mask) && overlap(entry->shape, sphere)) found.push_back(entry->collider);
    return found;
}

void set_layers_collide(int a, int b, bool collide) {
    // Both directions are stored, so `layers_collide` needs to read only one side. Ignoring 3 and
    // 5 sets bit 5 for layer 3 and bit 3 for layer 5.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& ignored = ignored_layers.at(layer);
        ignored = collide ? ignored & ~mask_of(other) : ignored | mask_of(other);
    }
}

bool layers_collide(int a, int b) { return !(ignored_layers.at(a) & mask_of(b)); }

void step(float delta) {
    // The index is refreshed even when no time passes; only the simulation and the trigger reports
    // are skipped.
    update_index();
    if (delta <= 0) return;
    dynamics::step(delta);
    report_triggers();
    report_flat_triggers();
}

}  // namespace physics
