#include "platform/physics/triggers.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "platform/physics/dynamics.h"
#include "platform/physics/flat_collider.h"
#include "platform/physics/index.h"
#include "platform/physics/physics.h"
#include "platform/workers.h"

namespace physics {

namespace {

/// A trigger that code moves farther than this in one step was put somewhere else, and passed nothing on the way.
constexpr float longest_stride = 4;

/// What orders the pairs: the serials of the two that touch, the older first, and the sum of their lives.
struct PairKey {
    std::tuple<std::uint64_t, std::uint64_t, std::uint64_t> key;

    bool operator<(const PairKey& other) const { return key < other.key; }
    bool operator==(const PairKey& other) const { return key == other.key; }
};

/// Two live colliders that touch, known by their entries' records, so that a pair from an earlier step is checked
/// without reaching either collider.
struct Overlap : PairKey {
    Overlap(const Entry& a, const Entry& b)
        : Overlap(a.serial() < b.serial() ? a : b, a.serial() < b.serial() ? b : a, 0) {}

    /// Whether both are still the entries that touched.
    bool is_current(const std::vector<EntryRecord>& records) const {
        return records[first_record].life == first_life && records[second_record].life == std::get<2>(key) - first_life;
    }

    std::uint64_t first_life;
    std::uint32_t first_record, second_record;

private:
    Overlap(const Entry& first, const Entry& second, int)
        : PairKey{{first.serial(), second.serial(), first.life + second.life}},
          first_life(first.life),
          first_record(first.record()),
          second_record(second.record()) {}
};

struct FlatOverlap : PairKey {
    FlatOverlap(FlatCollider& a, FlatCollider& b)
        : PairKey{{std::min(a.serial(), b.serial()), std::max(a.serial(), b.serial()), 0}},
          first(a.serial() < b.serial() ? a : b),
          second(a.serial() < b.serial() ? b : a) {}

    Ref<FlatCollider> first, second;
};

enum class Change { left, stayed, entered };

/// Finds pairs among those that touched at the last step. A crowd makes tens of thousands of them in a step, nearly
/// all the same as before, so this is much quicker than sorting them afresh.
template <class Pair>
class Lookup {
public:
    /// Indexes `known`, which must outlive the look-ups.
    void index(const std::vector<Pair>& known) {
        known_ = &known;
        std::size_t size = 16;
        while (size < 2 * known.size()) size *= 2;
        slots_.assign(size, 0);
        for (std::size_t place = 0; place < known.size(); ++place) {
            std::size_t slot = first_slot(known[place]);
            while (slots_[slot]) slot = next(slot);
            slots_[slot] = static_cast<std::uint32_t>(place + 1);
        }
    }

    /// The pair's place in `known`, or -1.
    std::int64_t find(const Pair& pair) const {
        for (std::size_t slot = first_slot(pair); slots_[slot]; slot = next(slot))
            if ((*known_)[slots_[slot] - 1] == pair) return slots_[slot] - 1;
        return -1;
    }

private:
    std::size_t first_slot(const Pair& pair) const {
        const auto [first, second, lives] = pair.key;
        std::uint64_t mixed = first * 0x9e3779b97f4a7c15 ^ second * 0xc2b2ae3d27d4eb4f ^ lives;
        mixed ^= mixed >> 29;
        return mixed & (slots_.size() - 1);
    }
    std::size_t next(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

    const std::vector<Pair>* known_ = nullptr;
    std::vector<std::uint32_t> slots_;  ///< a place in `known_` plus one; 0 is free
};

/// Pairs found touching in this step, and where each was in the last step's list.
template <class Pair>
struct Found {
    std::vector<Pair> pairs;
    std::vector<std::int64_t> places;  ///< -1 for a pair that was not there

    void clear() {
        pairs.clear();
        places.clear();
    }
    /// Finds the places of the pairs added since the last call.
    void look_up(const Lookup<Pair>& lookup) {
        for (std::size_t i = places.size(); i < pairs.size(); ++i) places.push_back(lookup.find(pairs[i]));
    }
};

/// What changed as the list of pairs was brought up to date. Kept from step to step, so that a crowd's lists are
/// not allocated anew each time.
template <class Pair>
struct Changes {
    std::vector<Pair> left;
    std::vector<char> was_known;         ///< for each pair in the new list
    std::vector<std::int64_t> moved_to;  ///< for each pair in the old list, its place in the new one, or -1
};

/// A trigger's pairs, kept for its next search: in a crowd it finds nearly all of them again, in much the same order,
/// so that most are found here instead of in the whole list.
struct TriggerPart : Found<Overlap> {
    /// Keeps what the last search found, if it was this trigger's.
    void start(const Entry& trigger) {
        if (owner_ != &trigger || owner_life_ != trigger.life) clear();
        owner_ = &trigger;
        owner_life_ = trigger.life;
        last_.swap(pairs);
        last_places_.swap(places);
        clear();
    }

    /// As look_up. `moved_to` is from the step that took in the last search.
    void look_up_after(const Lookup<Overlap>& lookup, const std::vector<std::int64_t>& moved_to) {
        // A pair that is new, or gone, shifts the rest by one; those that move in the trees by a few.
        constexpr std::size_t reach = 3;
        std::size_t next = 0;
        for (std::size_t i = places.size(); i < pairs.size(); ++i) {
            std::int64_t place = -1;
            bool seen = false;
            for (std::size_t k = next; k < std::min(next + reach, last_.size()) && !seen; ++k) {
                if (!(last_[k] == pairs[i])) continue;
                seen = last_places_[k] >= 0;
                if (seen) place = moved_to[last_places_[k]];
                next = k + 1;
            }
            places.push_back(seen ? place : lookup.find(pairs[i]));
        }
    }

private:
    const Entry* owner_ = nullptr;
    std::uint64_t owner_life_ = 0;
    std::vector<Overlap> last_;
    std::vector<std::int64_t> last_places_;
};

/// Replaces `known` with what was `found`, in order and without repeats, and tells what left and which of the pairs
/// in the new list were known before. `found` comes in parts, each of them looked up in `known`.
template <class Pair, class Parts>
void bring_up_to_date(std::vector<Pair>& known, const Parts& found, Changes<Pair>& changes) {
    static std::vector<char> stays;
    static std::vector<Pair> fresh, now;

    // What stays keeps its place in `known`, which is in order already; only what is new needs sorting.
    stays.assign(known.size(), false);
    fresh.clear();
    for (const Found<Pair>& part : found) {
        for (std::size_t i = 0; i < part.pairs.size(); ++i) {
            if (part.places[i] >= 0)
                stays[part.places[i]] = true;
            else
                fresh.push_back(part.pairs[i]);
        }
    }
    std::sort(fresh.begin(), fresh.end());
    fresh.erase(std::unique(fresh.begin(), fresh.end()), fresh.end());

    now.clear();
    changes.was_known.clear();
    changes.left.clear();
    changes.moved_to.assign(known.size(), -1);
    auto next_fresh = fresh.begin();
    const auto add_fresh_before = [&](const Pair* limit) {
        for (; next_fresh != fresh.end() && (!limit || *next_fresh < *limit); ++next_fresh) {
            now.push_back(*next_fresh);
            changes.was_known.push_back(false);
        }
    };
    for (std::size_t place = 0; place < known.size(); ++place) {
        if (!stays[place]) {
            changes.left.push_back(known[place]);
            continue;
        }
        add_fresh_before(&known[place]);
        changes.moved_to[place] = static_cast<std::int64_t>(now.size());
        now.push_back(known[place]);
        changes.was_known.push_back(true);
    }
    add_fresh_before(nullptr);
    known.swap(now);
}

/// Reports what left and then, in order, what stayed or entered.
template <class Pair, class Report>
void report_changes(const std::vector<Pair>& pairs, const Changes<Pair>& changes, Report&& report) {
    for (const auto& pair : changes.left) report(pair, Change::left);
    for (std::size_t place = 0; place < pairs.size(); ++place)
        report(pairs[place], changes.was_known[place] ? Change::stayed : Change::entered);
}

std::vector<Overlap> overlaps;
std::vector<FlatOverlap> flat_overlaps;
long steps = 0;

bool can_meet(const Entry& a, const Entry& b) {
    if (!a.collider.is_trigger() && !b.collider.is_trigger()) return false;
    if (&a.object == &b.object || (a.body && a.body == b.body)) return false;
    return (a.body || a.mobile || b.body || b.mobile) && layers_collide(a.layer(), b.layer());
}

void collect(const Entry& entry, const Shape& shape, const Bounds& bounds, std::vector<Overlap>& found) {
    thread_local std::vector<Entry*> candidates;
    find_near(bounds, candidates);
    for (const Entry* other : candidates)
        if (can_meet(entry, *other) && overlap(shape, other->shape)) found.emplace_back(entry, *other);
}

/// What the entry went through since the last step, if it moved farther than it is thick.
void collect_passed(Entry& entry, std::vector<Overlap>& found) {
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
    const Entry* entry = Entry::of(collider);
    const bool stays = change == Change::stayed;
    if (stays && entry && Entry::records()[entry->record()].unheard_at == callbacks_made) return;

    const auto event = change == Change::left ? &Behaviour::on_trigger_exit
                       : stays                ? &Behaviour::on_trigger_stay
                                              : &Behaviour::on_trigger_enter;
    const auto hears = change == Change::left ? &Behaviour::hears_trigger_exits
                       : stays                ? &Behaviour::hears_trigger_stays
                                              : &Behaviour::hears_trigger_enters;
    bool heard = false;
    // One that does nothing with the event is passed over, and changes nothing, so it is no callback.
    tell_owners(collider, body, [&](Behaviour& behaviour) {
        if (!(behaviour.*hears)()) return;
        heard = true;
        ++callbacks_made;
        (behaviour.*event)(other);
    });
    if (stays && !heard && entry) Entry::records()[entry->record()].unheard_at = callbacks_made;
}

// A callback may switch either collider off, and the other side must then still hear of this meeting.
void report(const Overlap& pair, Change change) {
    const std::vector<EntryRecord>& records = Entry::records();
    if (!pair.is_current(records)) return;
    const EntryRecord& a = records[pair.first_record];
    const EntryRecord& b = records[pair.second_record];
    // As tell_side would find, sooner: a crowd's stays are mostly unheard on both sides.
    if (change == Change::stayed && a.unheard_at == callbacks_made && b.unheard_at == callbacks_made) return;

    Collider& first = a.entry->collider;
    Collider& second = b.entry->collider;
    const Ref<Object> first_body = a.entry->body ? &a.entry->body->object() : nullptr;
    const Ref<Object> second_body = b.entry->body ? &b.entry->body->object() : nullptr;
    tell_side(first, first_body, second, change);
    tell_side(second, second_body, first, change);
}

void report_flat(const FlatOverlap& pair, Change change) {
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
    static Lookup<Overlap> lookup;
    lookup.index(overlaps);

    // The search and the look-ups only read the index and the last step's pairs, so the triggers share them out,
    // each writing to a part of its own. The parts lie apart, so that no two threads write to one line of memory.
    struct alignas(64) Part : TriggerPart {};
    const std::vector<Entry*>& triggers = Entry::triggers().members();
    static std::vector<Part> parts;
    static Changes<Overlap> changes;
    const int count = static_cast<int>(triggers.size());
    parts.resize(count + 1);
    const auto search = [&](int i) {
        Entry& trigger = *triggers[i];
        parts[i].start(trigger);
        if (!trigger.has_extent()) return;
        collect(trigger, trigger.shape, trigger.bounds, parts[i].pairs);
        collect_passed(trigger, parts[i].pairs);
        parts[i].look_up_after(lookup, changes.moved_to);
    };
    constexpr int worth_sharing = 32;
    if (count < worth_sharing) {
        for (int i = 0; i < count; ++i) search(i);
    } else {
        workers::for_each_index(count, search);
    }
    Part& solids = parts.back();
    solids.clear();
    for (Entry* solid : dynamics::moving_solids()) collect_passed(*solid, solids.pairs);
    solids.look_up(lookup);

    bring_up_to_date(overlaps, parts, changes);
    // No report changes the list, so it is walked as it stands.
    report_changes(overlaps, changes, report);
}

void report_flat_triggers() {
    std::array<Found<FlatOverlap>, 1> found;
    const auto& all = FlatCollider::all().members();
    for (auto a = all.begin(); a != all.end(); ++a)
        for (auto b = a + 1; b != all.end(); ++b)
            if (layers_collide((*a)->object().layer, (*b)->object().layer) && (*a)->overlaps(**b))
                found[0].pairs.emplace_back(**a, **b);
    Lookup<FlatOverlap> lookup;
    lookup.index(flat_overlaps);
    found[0].look_up(lookup);
    Changes<FlatOverlap> changes;
    bring_up_to_date(flat_overlaps, found, changes);
    // A report may switch a collider off, which takes its pairs out of the list, so the walk is through a copy.
    report_changes(std::vector(flat_overlaps), changes, report_flat);
}

void forget_flat_overlaps(const FlatCollider& collider) {
    std::erase_if(flat_overlaps,
                  [&](const auto& pair) { return pair.first.get() == &collider || pair.second.get() == &collider; });
}

}  // namespace physics
