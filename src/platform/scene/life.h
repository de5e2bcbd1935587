#pragma once

#include "platform/scene/behaviour.h"

/// Inside the engine: makes objects, wakes their components, and removes them.
/// Nothing is freed but at the end of a frame or at a scene load, so plain pointers hold within a step.
struct Life {
    static Object& make_object(std::string name, Object* parent, Vec3 local_position);
    static void link(Object& object, Object* parent);
    static void unlink(Object& object);
    static const std::vector<Object*>& roots();
    static int object_count();

    static void assemble(const std::function<void()>& builder);
    static void welcome(Component& component);
    /// Brings a tree's activity, and its components, into line with its switches.
    static void refresh_activity(Object& object);
    /// Brings one component into line with its switch and its object's activity.
    static void refresh(Component& component);

    static void start_new_behaviours();
    static void call_all(void (Behaviour::*step)());

    static void remove_at(Object& object, double time);
    static void carry_out_removals();
    static void remove_scene();
    static void remove_everything();
    static void load_pending_scene();
    /// The loaded scene and any load asked for, as before the first.
    static void forget_scenes();

private:
    static void spread_activity(Object& object, bool parent_active, std::vector<Component*>& touched);
    static void refresh_all(std::vector<Component*> components);
    static void remove_now(const std::vector<Object*>& trees);
    static void free_tree(Object& object);
};
