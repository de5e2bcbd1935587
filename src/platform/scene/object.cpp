/*
 * Handles the tree of objects: finding, reparenting, switching and attaching. Lookups walk the
 * children in order, while changes to links, activity and lifetime go through Life, which runs the
 * callbacks that follow. A change of parent also has to rework the local placement, because the
 * world placement is derived from the parent's.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/game_time.h"
#include "platform/scene/life.h"

Object& Object::add_child(std::string child_name, Vec3 local_position) {
    return Life::make_object(std::move(child_name), this, local_position);
}

Object& Object::root() { return parent_ ? parent_->root() : *this; }

List<Ref<Object>> Object::children() const { return {children_.begin(), children_.end()}; }

List<Ref<Object>> Object::tree() {
    List<Ref<Object>> found;
    const auto visit = [&](const auto& self, Object& object) -> void {
        found.push_back(object);
        for (Object* below : object.children_) self(self, *below);
    };
    visit(visit, *this);
    return found;
}

std::vector<Component*> Object::tree_components() {
    std::vector<Component*> found;
    for (const auto& object : tree())
        for (const auto& component : object->components_) found.push_back(component.get());
    return found;
}

Ref<Object> Object::child(std::string_view path) const {
    const auto slash = path.find('/');
    // For "Panel/Text" this finds the child "Panel" and asks it for "Text". Only the first child
    // of a name is followed, even if a later namesake holds the rest of the path.
    const auto match = std::ranges::find(children_, path.substr(0, slash), &Object::name);
    if (match == children_.end()) return {};
    return slash == std::string_view::npos ? Ref<Object>(*match) : (*match)->child(path.substr(slash + 1));
}

// Searches depth first: a match deep below the first child comes before a direct second child of
// that name.
Ref<Object> Object::descendant(std::string_view wanted) const {
    for (Object* below : children_) {
        if (below->name == wanted) return below;
        if (auto deeper = below->descendant(wanted)) return deeper;
    }
    return {};
}

bool Object::is_within(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name : name; }

namespace {
std::uint64_t parents_set_so_far = 0;
}  // namespace

std::uint64_t Object::parents_set() { return parents_set_so_far; }

void Object::set_parent(Ref<Object> parent) {
    // A loop in the tree would leave the walks up through parent_, such as root and path, without
    // an end.
    if (parent && parent->is_within(*this)) throw std::logic_error("an object can't be put below itself");
    ++parents_set_so_far;
    // Read before the links change, while the old parent still determines them.
    const Vec3 world_position = position();
    const Quat world_rotation = rotation();
    const Vec3 world_scale = scale();

    Life::unlink(*this);
    Life::link(*this, parent.get());
    const Vec3 parent_scale = parent ? parent->scale() : Vec3(1);
    for (int i = 0; i < 3; ++i)
        if (parent_scale[i] != 0) local_scale_[i] = world_scale[i] / parent_scale[i];
    // The setters below return early if the local value happens to be unchanged, so the cached
    // placement must be marked stale here, or it would still rest on the old parent.
    moved();
    set_position(world_position);
    set_rotation(world_rotation);
    // The new parent's activity may differ from the old one's. This comes last, so callbacks find
    // the object in its final place.
    Life::refresh_activity(*this);
}

void Object::set_tree_layer(int new_layer) {
    layer = new_layer;
    for (Object* below : children_) below->set_tree_layer(new_layer);
}

void Object::set_active(bool active) {
    // Compares the object's own switch, which may change under an inactive ancestor without waking
    // anything.
    if (active == active_) return;
    active_ = active;
    Life::refresh_activity(*this);
}

void Object::remove(float delay) { Life::remove_at(*this, game_time::now() + delay); }

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // Must precede welcome, which outside an assembly may run on_create before add has returned.
    attached.object_ = this;
    Life::welcome(attached);
    return attached;
}
