#include "platform/physics/triggers.h"

#include <tuple>
#include <utility>

#include "platform/physics/dynamics.h"
#include "platform/physics/flat_collider.h"
#include "platform/physics/index.h"
#include "platform/physics/physics.h"

namespace physics {

namespace {

/// A trigger that code moves farther than this in one step was put somewhere else, and passed nothing on the way.
constexpr float longest_stride = 4;

/// Two things that touch, the older first.
template <class T>
struct Overlap {
    Overlap(T& a, T& b, std::uint64_t lives = 0)
        : first(a.serial() < b.serial() ? a : b),
          second(a.serial() < b.serial() ? b : a),
          key(first->serial(), second->serial(), lives) {}

    bool operator<(const Overlap& other) const { return key < other.key; }
    bool operator==(const Overlap& other) const { return key == other.key; }

    Ref<T> first, second;
    std::tuple<std::uint64_t, std::uint64_t, std::uint64_t> key;
};

enum class Change { left, stayed, entered };

/// Replaces `known` with `now`, and reports what left and then, in order, what stayed or entered.
template <class T, class Report>
void compare(std::vector<Overlap<T>>& known, std::vector<Overlap<T>> now, Report&& report) {
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    const auto before = std::exchange(known, now);
    for (const auto& pair : before)
        if (!std::binary_search(now.begin(), now.end(), pair)) report(pair, Change::left);
    for (const auto& pair : now)
        report(pair, std::binary_search(before.begin(), before.end(), pair) ? Change::stayed : Change::entered);
}

std::vector<Overlap<Collider>> overlaps;
std::vector<Overlap<FlatCollider>> flat_overlaps;
long steps = 0;

bool can_meet(const Entry& a, const Entry& b) {
    if (!a.collider.is_trigger() && !b.collider.is_trigger()) return false;
    if (&a.collider.object() == &b.collider.object() || (a.body && a.body == b.body)) return false;
    return (a.body || a.mobile || b.body || b.mobile) && layers_collide(a.layer(), b.layer());
}

void collect(const Entry& entry, const Shape& shape, const Bounds& bounds, std::vector<Overlap<Collider>>& found) {
    static std::vector<Entry*> candidates;
    find_near(bounds, candidates);
    for (const Entry* other : candidates)
        if (can_meet(entry, *other) && overlap(shape, other->shape))
            found.emplace_back(entry.collider, other->collider, entry.life + other->life);
}

/// What the entry went through since the last step, if it moved farther than it is thick.
void collect_passed(Entry& entry, std::vector<Overlap<Collider>>& found) {
    const Vec3 from = std::exchange(entry.swept_to, entry.shape.centre);
    if (std::exchange(entry.swept_at, steps) != steps - 1 || entry.shape.mesh) return;
    const float stride = glm::distance(from, entry.shape.centre), thickness = entry.shape.thickness();
    if (stride <= 2 * thickness || (stride > longest_stride && !entry.is_dynamic())) return;
    const Shape path = sweep(from, entry.shape.centre, thickness);
    collect(entry, path, path.bounds(), found);
}

// A callback may switch either collider off, and the other side must then still hear of this meeting.
void report(const Overlap<Collider>& pair, Change change) {
    const Entry* a = pair.first ? Entry::of(*pair.first) : nullptr;
    const Entry* b = pair.second ? Entry::of(*pair.second) : nullptr;
    if (!a || !b || a->life + b->life != std::get<2>(pair.key)) return;

    const auto event = change == Change::left     ? &Behaviour::on_trigger_exit
                       : change == Change::stayed ? &Behaviour::on_trigger_stay
                                                  : &Behaviour::on_trigger_enter;
    const Ref<Object> first_body = a->body ? &a->body->object() : nullptr;
    const Ref<Object> second_body = b->body ? &b->body->object() : nullptr;
    tell_owners(*pair.first, first_body, [&](Behaviour& behaviour) { (behaviour.*event)(*pair.second); });
    tell_owners(*pair.second, second_body, [&](Behaviour& behaviour) { (behaviour.*event)(*pair.first); });
}

void report_flat(const Overlap<FlatCollider>& pair, Change change) {
    if (change == Change::stayed || !pair.first->live() || !pair.second->live()) return;
    const auto event = change == Change::left ? &Behaviour::on_flat_trigger_exit : &Behaviour::on_flat_trigger_enter;
    pair.first->object().each_behaviour([&](Behaviour& behaviour) { (behaviour.*event)(*pair.second); });
    pair.second->object().each_behaviour([&](Behaviour& behaviour) { (behaviour.*event)(*pair.first); });
}

}  // namespace

void report_triggers() {
    update_index();
    ++steps;
    std::vector<Overlap<Collider>> now;
    now.reserve(overlaps.size());
    for (Entry* trigger : Entry::triggers()) {
        if (!trigger->has_extent()) continue;
        collect(*trigger, trigger->shape, trigger->bounds, now);
        collect_passed(*trigger, now);
    }
    for (Entry* solid : dynamics::moving_solids()) collect_passed(*solid, now);
    compare(overlaps, std::move(now), report);
}

void report_flat_triggers() {
    std::vector<Overlap<FlatCollider>> now;
    const auto& all = FlatCollider::all().members();
    for (auto a = all.begin(); a != all.end(); ++a)
        for (auto b = a + 1; b != all.end(); ++b)
            if (layers_collide((*a)->object().layer, (*b)->object().layer) && (*a)->overlaps(**b))
                now.emplace_back(**a, **b);
    compare(flat_overlaps, std::move(now), report_flat);
}

void forget_flat_overlaps(const FlatCollider& collider) {
    std::erase_if(flat_overlaps,
                  [&](const auto& pair) { return pair.first.get() == &collider || pair.second.get() == &collider; });
}

}  // namespace physics
