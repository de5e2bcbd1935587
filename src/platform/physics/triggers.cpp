#include "platform/physics/triggers.h"

#include <algorithm>
#include <optional>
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
    Overlap(T& a, T& b) : Overlap(a, a.serial(), b, b.serial(), 0) {}
    Overlap(T& a, std::uint64_t a_serial, T& b, std::uint64_t b_serial, std::uint64_t lives)
        : first(a_serial < b_serial ? a : b),
          second(a_serial < b_serial ? b : a),
          key(std::min(a_serial, b_serial), std::max(a_serial, b_serial), lives) {}

    bool operator<(const Overlap& other) const { return key < other.key; }
    bool operator==(const Overlap& other) const { return key == other.key; }

    Ref<T> first, second;
    std::tuple<std::uint64_t, std::uint64_t, std::uint64_t> key;
};

enum class Change { left, stayed, entered };

/// Finds pairs among those that touched at the last step. A crowd makes tens of thousands of them in a step, nearly
/// all the same as before, so this is much quicker than sorting them afresh.
template <class T>
class Lookup {
public:
    explicit Lookup(const std::vector<Overlap<T>>& known) : known_(known) {
        std::size_t size = 16;
        while (size < 2 * known.size()) size *= 2;
        slots_.assign(size, 0);
        for (std::size_t place = 0; place < known.size(); ++place) {
            std::size_t slot = first_slot(known[place]);
            while (slots_[slot]) slot = next(slot);
            slots_[slot] = static_cast<std::uint32_t>(place + 1);
        }
    }

    /// The pair's place in `known`, or none.
    std::optional<std::size_t> find(const Overlap<T>& pair) const {
        for (std::size_t slot = first_slot(pair); slots_[slot]; slot = next(slot))
            if (known_[slots_[slot] - 1] == pair) return slots_[slot] - 1;
        return std::nullopt;
    }

private:
    std::size_t first_slot(const Overlap<T>& pair) const {
        const auto [first, second, lives] = pair.key;
        std::uint64_t mixed = first * 0x9e3779b97f4a7c15 ^ second * 0xc2b2ae3d27d4eb4f ^ lives;
        mixed ^= mixed >> 29;
        return mixed & (slots_.size() - 1);
    }
    std::size_t next(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

    const std::vector<Overlap<T>>& known_;
    std::vector<std::uint32_t> slots_;  ///< a place in `known_` plus one; 0 is free
};

/// Replaces `known` with what was `found`, in order and without repeats, and reports what left and then, in order,
/// what stayed or entered. A report may change `known`, so the walk is through copies.
template <class T, class Report>
void compare(std::vector<Overlap<T>>& known, const std::vector<Overlap<T>>& found, Report&& report) {
    // What stays keeps its place in `known`, which is in order already; only what is new needs sorting.
    std::vector<char> stays(known.size());
    std::vector<Overlap<T>> fresh;
    {
        const Lookup<T> lookup(known);
        for (const auto& pair : found) {
            if (const auto place = lookup.find(pair))
                stays[*place] = true;
            else
                fresh.push_back(pair);
        }
    }
    std::sort(fresh.begin(), fresh.end());
    fresh.erase(std::unique(fresh.begin(), fresh.end()), fresh.end());

    std::vector<Overlap<T>> now;
    std::vector<char> was_known;
    now.reserve(known.size() + fresh.size());
    was_known.reserve(now.capacity());
    auto next_fresh = fresh.begin();
    const auto add_fresh_before = [&](const Overlap<T>* limit) {
        for (; next_fresh != fresh.end() && (!limit || *next_fresh < *limit); ++next_fresh) {
            now.push_back(*next_fresh);
            was_known.push_back(false);
        }
    };
    for (std::size_t place = 0; place < known.size(); ++place) {
        if (!stays[place]) continue;
        add_fresh_before(&known[place]);
        now.push_back(known[place]);
        was_known.push_back(true);
    }
    add_fresh_before(nullptr);

    const auto before = std::exchange(known, now);
    for (std::size_t place = 0; place < before.size(); ++place)
        if (!stays[place]) report(before[place], Change::left);
    for (std::size_t place = 0; place < now.size(); ++place)
        report(now[place], was_known[place] ? Change::stayed : Change::entered);
}

std::vector<Overlap<Collider>> overlaps;
std::vector<Overlap<FlatCollider>> flat_overlaps;
long steps = 0;

bool can_meet(const Entry& a, const Entry& b) {
    if (!a.collider.is_trigger() && !b.collider.is_trigger()) return false;
    if (&a.object == &b.object || (a.body && a.body == b.body)) return false;
    return (a.body || a.mobile || b.body || b.mobile) && layers_collide(a.layer(), b.layer());
}

void collect(const Entry& entry, const Shape& shape, const Bounds& bounds, std::vector<Overlap<Collider>>& found) {
    static std::vector<Entry*> candidates;
    find_near(bounds, candidates);
    for (const Entry* other : candidates)
        if (can_meet(entry, *other) && overlap(shape, other->shape))
            found.emplace_back(entry.collider, entry.serial(), other->collider, other->serial(),
                               entry.life + other->life);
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

/// Rises with each callback that the reports make, and with each step: any of them may change who listens.
std::uint64_t callbacks_made = 0;

/// Tells the owners of one side of a pair. For a stay it remembers, until the next callback, when none of them
/// listened: a crowd has tens of thousands of pairs that still touch, and hardly anyone hears of them.
void tell_side(Collider& collider, Ref<Object> body, Collider& other, Change change) {
    Entry* entry = Entry::of(collider);
    const bool stays = change == Change::stayed;
    if (stays && entry && entry->unheard_at == callbacks_made) return;

    const auto event = change == Change::left ? &Behaviour::on_trigger_exit
                       : stays                ? &Behaviour::on_trigger_stay
                                              : &Behaviour::on_trigger_enter;
    bool heard = false;
    tell_owners(collider, body, [&](Behaviour& behaviour) {
        if (stays && !behaviour.hears_trigger_stays()) return;
        heard = true;
        ++callbacks_made;
        (behaviour.*event)(other);
    });
    if (stays && !heard && entry) entry->unheard_at = callbacks_made;
}

// A callback may switch either collider off, and the other side must then still hear of this meeting.
void report(const Overlap<Collider>& pair, Change change) {
    const Entry* a = pair.first ? Entry::of(*pair.first) : nullptr;
    const Entry* b = pair.second ? Entry::of(*pair.second) : nullptr;
    if (!a || !b || a->life + b->life != std::get<2>(pair.key)) return;

    const Ref<Object> first_body = a->body ? &a->body->object() : nullptr;
    const Ref<Object> second_body = b->body ? &b->body->object() : nullptr;
    tell_side(*pair.first, first_body, *pair.second, change);
    tell_side(*pair.second, second_body, *pair.first, change);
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
    ++callbacks_made;
    std::vector<Overlap<Collider>> now;
    now.reserve(overlaps.size());
    for (Entry* trigger : Entry::triggers()) {
        if (!trigger->has_extent()) continue;
        collect(*trigger, trigger->shape, trigger->bounds, now);
        collect_passed(*trigger, now);
    }
    for (Entry* solid : dynamics::moving_solids()) collect_passed(*solid, now);
    compare(overlaps, now, report);
}

void report_flat_triggers() {
    std::vector<Overlap<FlatCollider>> now;
    const auto& all = FlatCollider::all().members();
    for (auto a = all.begin(); a != all.end(); ++a)
        for (auto b = a + 1; b != all.end(); ++b)
            if (layers_collide((*a)->object().layer, (*b)->object().layer) && (*a)->overlaps(**b))
                now.emplace_back(**a, **b);
    compare(flat_overlaps, now, report_flat);
}

void forget_flat_overlaps(const FlatCollider& collider) {
    std::erase_if(flat_overlaps,
                  [&](const auto& pair) { return pair.first.get() == &collider || pair.second.get() == &collider; });
}

}  // namespace physics
