#include "platform/physics/index.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <utility>

#include "platform/physics/bullet_math.h"
#include "platform/physics/dynamics.h"
#include "platform/scene/object.h"

namespace physics {

namespace {

/// A mobile collider's leaf is so much larger than it is, so that most frames leave the tree alone.
constexpr float leaf_slack = 0.25f;
/// Keeps a ray that grazes a leaf, or meets a flat one, from being lost to rounding.
constexpr float leaf_skin = 0.005f;

// Scenery has a tree of its own, which the comings and goings in the other can't unbalance.
btDbvt still_tree, mobile_tree;
int still_insertions = 0;
std::vector<Entry*> stale_entries;
Roster<Entry> trigger_entries;
std::uint64_t lives = 0;
std::vector<EntryRecord> entry_records;
std::vector<std::uint32_t> free_records;

std::uint32_t take_record() {
    if (free_records.empty()) {
        entry_records.emplace_back();
        return static_cast<std::uint32_t>(entry_records.size() - 1);
    }
    const std::uint32_t record = free_records.back();
    free_records.pop_back();
    return record;
}

btDbvtVolume volume_of(const Bounds& bounds, float margin) {
    return btDbvtVolume::FromMM(to_bullet(bounds.min - margin), to_bullet(bounds.max + margin));
}

/// Collects the leaves of both trees that are reached through nodes whose volume `passes`.
template <class Test>
void search(const Test& passes, std::vector<Entry*>& found) {
    thread_local std::vector<const btDbvtNode*> open;
    found.clear();
    for (const btDbvt* tree : {&still_tree, &mobile_tree})
        if (tree->m_root) open.push_back(tree->m_root);
    while (!open.empty()) {
        const btDbvtNode* node = open.back();
        open.pop_back();
        if (!passes(node->volume)) continue;
        if (node->isleaf()) {
            found.push_back(static_cast<Entry*>(node->data));
        } else {
            open.push_back(node->childs[0]);
            open.push_back(node->childs[1]);
        }
    }
}

void remove_leaf(btDbvtNode*& leaf, bool in_mobile_tree) {
    if (leaf) (in_mobile_tree ? mobile_tree : still_tree).remove(std::exchange(leaf, nullptr));
}

}  // namespace

Entry::Entry(Collider& collider)
    : collider(collider),
      object(collider.object()),
      life(++lives),
      mobile(dynamic_cast<CharacterShape*>(&collider) != nullptr),
      serial_(collider.serial()),
      record_(take_record()) {
    entry_records[record_] = {.entry = this, .life = life};
    collider.object().matrix();  // only once the placement has been read are we told of moves
    mark_stale();
}

Entry::~Entry() {
    if (stale_slot_ >= 0) stale_entries[stale_slot_] = nullptr;
    if (listed_as_trigger_) trigger_entries.remove(*this);
    remove_leaf(leaf_, in_mobile_tree_);
    dynamics::forget(*this);
    entry_records[record_] = {};
    free_records.push_back(record_);
}

const Roster<Entry>& Entry::triggers() { return trigger_entries; }

std::vector<EntryRecord>& Entry::records() { return entry_records; }

int Entry::layer() const { return object.layer; }

void Entry::mark_stale() {
    if (stale_slot_ >= 0) return;
    stale_slot_ = static_cast<int>(stale_entries.size());
    stale_entries.push_back(this);
}

void Entry::mark_orphaned() {
    root_ = {};
    mark_stale();
}

void Entry::refresh() {
    stale_slot_ = -1;
    if (stands_in) dynamics::forget(*this);
    find_body();
    shape = collider.world_shape();
    bounds = shape.bounds();
    place_leaf();
    if (listed_as_trigger_ != collider.is_trigger()) {
        listed_as_trigger_ = collider.is_trigger();
        listed_as_trigger_ ? trigger_entries.add(*this) : trigger_entries.remove(*this);
    }
    if (is_dynamic()) dynamics::take_in(*this);
}

// Searching the ancestors is slow, so it is done only on a sign that the tree has changed. Even the look at the
// ancestors is skipped while no object has been put under another: a crowd's limbs are refreshed every frame.
void Entry::find_body() {
    Object& object = collider.object();
    if (root_ && body && &body->object() == &object) return;
    if (root_ && parents_set_ == Object::parents_set()) return;
    parents_set_ = Object::parents_set();
    const Ref<Object> root = object.root();
    if (root == root_ && object.parent() == parent_ && (!body || object.is_within(body->object()))) return;
    root_ = root;
    parent_ = object.parent();
    const Ref<Body> found = collider.body();
    if (found != body) dynamics::forget(*this);
    body = found;
}

void Entry::place_leaf() {
    const bool is_nothing = !shape.mesh && shape.radius <= 0 && shape.half == Vec3(0);
    if (is_nothing || !mobile || !in_mobile_tree_) remove_leaf(leaf_, in_mobile_tree_);
    if (is_nothing) return;

    btDbvtVolume volume = volume_of(bounds, leaf_skin);
    if (leaf_) {
        mobile_tree.update(leaf_, volume, leaf_slack);
        return;
    }
    in_mobile_tree_ = mobile;
    leaf_ = (mobile ? mobile_tree : still_tree).insert(volume, this);
    if (!mobile) ++still_insertions;
}

void update_index() {
    if (stale_entries.empty()) return;
    for (Entry* entry : stale_entries)
        if (entry) entry->refresh();
    stale_entries.clear();

    // Scenery arrives row by row, which makes a tree as deep as a list.
    constexpr int small_branch = 8;
    if (still_insertions > still_tree.m_leaves / 2 + small_branch) {
        still_tree.optimizeTopDown(small_branch);
        still_insertions = 0;
    }
}

void find_near(const Bounds& bounds, std::vector<Entry*>& found) {
    const btDbvtVolume wanted = volume_of(bounds, 0);
    search([&](const btDbvtVolume& volume) { return Intersect(volume, wanted); }, found);
    std::erase_if(found, [&](const Entry* entry) { return !overlap(entry->bounds, bounds); });
}

void find_along(const Ray& ray, float length, std::vector<Entry*>& found) {
    Vec3 inverse;
    for (int i = 0; i < 3; ++i) inverse[i] = ray.direction[i] == 0 ? 1e20f : 1 / ray.direction[i];
    const auto is_crossed = [&](const btDbvtVolume& volume) {
        const Vec3 a = (from_bullet(volume.Mins()) - ray.origin) * inverse;
        const Vec3 b = (from_bullet(volume.Maxs()) - ray.origin) * inverse;
        const Vec3 in = glm::min(a, b), out = glm::max(a, b);
        return std::max({in.x, in.y, in.z, 0.0f}) <= std::min({out.x, out.y, out.z, length});
    };
    search(is_crossed, found);
}

}  // namespace physics
