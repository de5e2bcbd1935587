#pragma once

#include "platform/scene/object.h"
#include "platform/scene/template.h"

namespace scenes {

// Scenes by name

/// Registers the function that builds a scene. It runs inside assemble.
void add(std::string name, std::function<void()> builder);
bool exists(std::string_view name);
/// Replaces the scene at the start of the next frame. An unknown name logs an error and changes nothing.
void load(std::string_view name);
/// As load, but the current scene runs on for one more frame.
void load_in_background(std::string_view name);
/// The first load that the scene `from` asks for opens `to` instead.
void divert_load_from(std::string from, std::string to);
/// The loaded scene's name.
const std::string& current();

// Making objects

/// A new, active top-level object.
Object& create(std::string name, Vec3 position = {});
/// What `builder` makes comes to life only when it returns, fully wired. Elsewhere a component does so as it is added.
void assemble(const std::function<void()>& builder);
/// A new tree, named after its template followed by "(Clone)". It is alive when the call returns.
Object& spawn(const Template& recipe, Vec3 position = {}, Quat rotation = no_rotation);
/// Registers a template for code that asks for it by name.
void add_template(Template recipe);
/// A registered template; an empty one if there is none.
Template template_named(std::string_view name);

// Finding objects. These walk the whole scene, so keep what they return.

/// The top-level objects, active or not, in creation order.
List<Ref<Object>> roots();
/// The first active object of that name.
Ref<Object> find(std::string_view name);
Ref<Object> find_tagged(std::string_view tag);
/// The components of all active objects.
std::vector<Component*> active_components();
int object_count();

/// Every component of a type on an active object, enabled or not.
template <class T>
List<Ref<T>> all() {
    List<Ref<T>> found;
    for (Component* component : active_components())
        if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    return found;
}

}  // namespace scenes
