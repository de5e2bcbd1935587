#pragma once

// Private to the physics and navigation code: where every live collider is.

#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/shape.h"
#include "platform/scene/roster.h"

struct btDbvtNode;

namespace physics {

struct Entry;

/// What the triggers read of an entry for every pair that they keep, in one table: a crowd keeps tens of thousands
/// of pairs, and reaching each entry through its collider costs far more.
struct EntryRecord {
    Entry* entry = nullptr;
    std::uint64_t life = 0;        ///< the entry's; 0 while the place is free
    std::uint64_t unheard_at = 0;  ///< none of the owners listened to a stay since this many callbacks
};

/// A live collider as it was when the index was last brought up to date.
struct Entry {
    explicit Entry(Collider& collider);
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry();

    /// Null unless the collider is live.
    static Entry* of(const Collider& collider) { return collider.entry_.get(); }
    static const Roster<Entry>& triggers();
    /// Where each entry's record is. The table grows as entries are made, so a place is kept, not a reference.
    static std::vector<EntryRecord>& records();

    std::uint64_t serial() const { return serial_; }
    std::uint32_t record() const { return record_; }
    int layer() const;
    /// False for a collider that is scaled to nothing.
    bool has_extent() const { return leaf_; }
    bool is_solid() const { return has_extent() && !collider.is_trigger(); }
    bool is_dynamic() const { return body && !body->kinematic(); }

    /// Has it read again before the next query.
    void mark_stale();
    /// As mark_stale, when it may also belong to another body now.
    void mark_orphaned();

    Collider& collider;
    Object& object;            ///< the collider's, kept at hand for the searches
    const std::uint64_t life;  ///< differs each time the collider is enabled, and rises
    Shape shape;
    Bounds bounds;
    Ref<Body> body;
    bool mobile = false;  ///< a character's shape, or has moved since it was enabled

    // Kept by the triggers, for those entries whose path they sweep.
    Vec3 swept_to{};
    long swept_at = -1;

    // Kept by the simulation.
    bool stands_in = false;

private:
    friend void update_index();

    void refresh();
    void find_body();
    void place_leaf();

    std::uint64_t serial_;  ///< the collider's, kept at hand for the searches
    std::uint32_t record_;
    btDbvtNode* leaf_ = nullptr;
    bool in_mobile_tree_ = false;
    int stale_slot_ = -1;
    bool listed_as_trigger_ = false;
    Ref<Object> parent_, root_;      ///< as they were when the body was found
    std::uint64_t parents_set_ = 0;  ///< Object::parents_set() when the body was last found or checked
};

/// Reads the colliders that have moved or changed.
void update_index();

// These need the index to be up to date. They replace `found` with entries in no particular order.

/// Those whose bounds touch a box.
void find_near(const Bounds& bounds, std::vector<Entry*>& found);
/// At least those that a ray crosses.
void find_along(const Ray& ray, float length, std::vector<Entry*>& found);

struct EntryCrossing {
    Entry* entry;
    Crossing crossing;

    bool operator<(const EntryCrossing& other) const {
        return std::pair(crossing.distance, entry->serial()) <
               std::pair(other.crossing.distance, other.entry->serial());
    }
};

/// The nearest of the entries that `accepts` on a ray; of equals, the oldest.
template <class Filter>
std::optional<EntryCrossing> nearest_along(const Ray& ray, float length, Filter&& accepts) {
    static std::vector<Entry*> candidates;
    find_along(ray, length, candidates);
    std::optional<EntryCrossing> nearest;
    for (Entry* entry : candidates) {
        const auto crossing = accepts(*entry) ? cross(entry->shape, ray, length) : std::nullopt;
        if (crossing && (!nearest || EntryCrossing{entry, *crossing} < *nearest)) nearest = {entry, *crossing};
    }
    return nearest;
}

}  // namespace physics
