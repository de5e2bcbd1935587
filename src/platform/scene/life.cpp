/*
 * Owns the lists of top-level objects, live behaviours and due removals, and drives components
 * through their callbacks. A change of switch, parent or activity ends in refresh, which compares
 * what a component should be with what it is and calls back only on a difference. Newly live
 * behaviours queue for start_new_behaviours, and call_all passes over those not yet started.
 * Removal switches trees off, tells their components, and only then frees them. Callbacks may
 * re-enter nearly all of this, so state is set before a call and lists are copied or emptied
 * before a walk.
 */
#include "platform/scene/life.h"

#include <algorithm>

#include "platform/scene/game_time.h"
#include "platform/scene/roster.h"

namespace {

struct Removal {
    Ref<Object> object;
    double time;
};

std::vector<Object*> top_level;
int objects_alive = 0;
int assembly_depth = 0;
std::vector<Component*> being_assembled;
Roster<Behaviour> live_behaviours;
std::vector<Ref<Behaviour>> waiting_to_start;
std::vector<Removal> removals;

}  // namespace

Object& Life::make_object(std::string name, Object* parent, Vec3 local_position) {
    auto* object = new Object;
    object->name = std::move(name);
    object->local_position_ = local_position;
    if (parent) {
        object->layer = parent->layer;
        // Set directly, without refresh_activity, because a new object has no components to tell.
        object->active_in_tree_ = parent->active_in_tree_;
    }
    link(*object, parent);
    ++objects_alive;
    return *object;
}

void Life::link(Object& object, Object* parent) {
    object.parent_ = parent;
    (parent ? parent->children_ : top_level).push_back(&object);
}

void Life::unlink(Object& object) {
    std::erase(object.parent_ ? object.parent_->children_ : top_level, &object);
    object.parent_ = nullptr;
}

const std::vector<Object*>& Life::roots() { return top_level; }

int Life::object_count() { return objects_alive; }

void Life::assemble(const std::function<void()>& builder) {
    const auto finish = [] {
        // Builders may nest, and only the outermost one wakes what was built.
        if (--assembly_depth > 0) return;
        // The marks are all cleared before the first callback, since refresh ignores a marked
        // component and a callback may switch one of its neighbours.
        for (Component* component : being_assembled) component->assembling_ = false;
        // The list is emptied first, so an assembly begun by one of these callbacks collects into
        // a fresh one.
        refresh_all(std::exchange(being_assembled, {}));
    };
    ++assembly_depth;
    try {
        builder();
    } catch (...) {
        // Without this a throwing builder would leave the depth above zero, and components added
        // later would never wake.
        finish();
        throw;
    }
    finish();
}

void Life::welcome(Component& component) {
    if (assembly_depth == 0) return refresh(component);
    component.assembling_ = true;
    being_assembled.push_back(&component);
}

void Life::spread_activity(Object& object, bool parent_active, std::vector<Component*>& touched) {
    const bool active = parent_active && object.active_;
    // What lies below depends on this object's result, so an unchanged result ends the walk.
    // Switching on a parent leaves a child whose own switch is off, and its whole branch,
    // untouched.
    if (active == object.active_in_tree_) return;
    object.active_in_tree_ = active;
    for (const auto& component : object.components_) {
        touched.push_back(component.get());
        if (Behaviour* behaviour = component->as_behaviour()) behaviour->stop_routines();
    }
    for (Object* child : object.children_) spread_activity(*child, active, touched);
}

void Life::refresh_activity(Object& object) {
    std::vector<Component*> touched;
    spread_activity(object, !object.parent_ || object.parent_->active_in_tree_, touched);
    refresh_all(std::move(touched));
}

// The engine's own components go first, so that a behaviour finds its cameras and colliders ready.
void Life::refresh_all(std::vector<Component*> components) {
    const auto rank = [](Component* c) { return std::pair(c->as_behaviour() != nullptr, c->serial()); };
    std::ranges::sort(components, {}, rank);
    for (Component* component : components) refresh(*component);
}

void Life::refresh(Component& component) {
    if (component.assembling_) return;
    if (!component.created_ && component.object_->active_in_tree_) {
        // Set before the callback, because on_create may call set_enabled and so come back here;
        // it must not run twice.
        component.created_ = true;
        component.guarded([&] { component.on_create(); });
    }

    // Worked out after on_create, so that switches changed there count.
    const bool live = component.created_ && component.enabled_ && component.object_->active_in_tree_;
    if (live == component.live_) return;
    component.live_ = live;
    if (Behaviour* behaviour = component.as_behaviour()) {
        live ? live_behaviours.add(*behaviour) : live_behaviours.remove(*behaviour);
        // A behaviour switched off and on again before its start is queued twice; started_ then
        // stops the second entry.
        if (live && !behaviour->started_) waiting_to_start.push_back(behaviour);
    }
    component.guarded([&] { live ? component.on_enable() : component.on_disable(); });
}

void Life::start_new_behaviours() {
    // An on_start may bring further behaviours to life, and these start in another round of the
    // same call.
    while (!waiting_to_start.empty()) {
        auto batch = std::exchange(waiting_to_start, {});
        std::erase_if(batch, [](const auto& behaviour) { return !behaviour; });
        std::ranges::sort(batch, {}, [](const auto& behaviour) { return behaviour->serial(); });
        for (const auto& behaviour : batch) {
            // One that is no longer live loses its place here, but refresh queues it again when it
            // next becomes live.
            if (!behaviour->live_ || behaviour->started_) continue;
            behaviour->started_ = true;
            behaviour->guarded([&] { behaviour->on_start(); });
        }
    }
}

void Life::call_all(void (Behaviour::*step)()) {
    // A copy, since steps may add or remove behaviours. Those that join during the step wait for
    // the next one, and those that drop out are caught by the live_ test.
    const std::vector<Behaviour*> batch = live_behaviours.members();
    for (Behaviour* behaviour : batch)
        if (behaviour->live_ && behaviour->started_) behaviour->guarded([&] { (behaviour->*step)(); });
}

void Life::remove_at(Object& object, double time) { removals.push_back({object, time}); }

void Life::carry_out_removals() {
    // By index, with a copy of the entry, because an on_remove may ask for more removals and make
    // the vector grow. The loop reaches those as well.
    for (std::size_t i = 0; i < removals.size(); ++i) {
        const Removal removal = removals[i];
        // The margin absorbs rounding: thirty frames of 1/60 s may add up to just under a delay of
        // 0.5, and would otherwise cost one frame more.
        if (removal.object && removal.time <= game_time::now() + 1e-6) remove_now({removal.object.get()});
    }
    // Also drops requests for objects that went with an ancestor, or that were asked for twice.
    std::erase_if(removals, [](const Removal& removal) { return !removal.object; });
}

void Life::remove_scene() {
    // What leaves may make more objects as it goes, and those belong to the old scene too.
    while (true) {
        std::vector<Object*> leaving = top_level;
        // The mark is read on top-level objects only; a marked child leaves with its root.
        std::erase_if(leaving, [](const Object* object) { return object->kept_; });
        if (leaving.empty()) return;
        remove_now(leaving);
    }
}

void Life::remove_everything() {
    for (Object* object : top_level) object->kept_ = false;
    remove_scene();
    forget_scenes();
}

// All are told before any is freed, so that their last callbacks still find one another.
void Life::remove_now(const std::vector<Object*>& trees) {
    const std::vector<Ref<Object>> leaving(trees.begin(), trees.end());
    // Switching off first gives live components their on_disable before on_remove.
    for (Object* tree : trees) tree->set_active(false);
    for (Object* tree : trees)
        for (Component* component : tree->tree_components())
            if (component->created_) component->guarded([&] { component->on_remove(); });
    for (Object* tree : trees) tree->set_active(false);  // in case one of those callbacks woke it again
    for (const auto& tree : leaving) {
        // A callback may have put one leaving tree below another, in which case it was freed along
        // with that one.
        if (!tree) continue;
        unlink(*tree);
        free_tree(*tree);
    }
}

void Life::free_tree(Object& object) {
    // Children go before their parent. They needn't be unlinked one by one, as the list that held
    // them is already detached.
    for (Object* child : std::exchange(object.children_, {})) free_tree(*child);
    --objects_alive;
    delete &object;
}
