#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/list.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/messages.h"

/// A named place in the scene's tree that carries components. Made by scenes::create and add_child.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // The tree

    /// A new, active child on this object's layer.
    Object& add_child(std::string name, Vec3 local_position = {});
    Ref<Object> parent() const { return parent_; }
    /// The topmost ancestor; the object itself if it has no parent.
    Object& root();
    /// A copy, so the tree may change during a loop over it.
    List<Ref<Object>> children() const;
    /// This object and everything below it, each parent before its children.
    List<Ref<Object>> tree();
    /// A direct child by name, or a path of them ("Panel/Text"), active or not.
    Ref<Object> child(std::string_view path) const;
    /// The first object of that name at any depth below, active or not.
    Ref<Object> descendant(std::string_view name) const;
    /// Whether this is `ancestor` or lies below it.
    bool is_within(const Object& ancestor) const;
    /// The names from the root down, joined by "/".
    std::string path() const;
    /// Moves under another parent, or to the top with nullptr, and stays where it is in the world.
    void set_parent(Ref<Object> parent);
    /// Rises with each set_parent: nothing else changes the ancestors of an object that is already there.
    static std::uint64_t parents_set();
    void set_tree_layer(int layer);

    // Life

    /// The object's own switch.
    bool active() const { return active_; }
    /// Its own switch and those of all its ancestors are on.
    bool active_in_tree() const { return active_in_tree_; }
    void set_active(bool active);
    /// Removes it with all below it at the end of this frame, or of the frame in which `delay` has passed.
    void remove(float delay = 0);
    /// Makes this top-level object survive scene loads.
    void keep_across_scenes() { kept_ = true; }

    // Components

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The object's first component of that type, enabled or not.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return {};
    }
    /// All components of that type on this object and below it, active or not.
    template <class T>
    List<Ref<T>> all_in_tree() {
        List<Ref<T>> found;
        for (Component* component : tree_components())
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Runs a guarded callback on each created behaviour here, enabled or not. Nothing on an inactive object.
    template <class Callback>
    void each_behaviour(Callback&& callback) {
        for (std::size_t i = 0; i < components_.size() && active_in_tree_; ++i) {
            Component& component = *components_[i];
            if (Behaviour* behaviour = component.created_ ? component.as_behaviour() : nullptr)
                component.guarded([&] { callback(*behaviour); });
        }
    }

    // Messages: delivered before the call returns, to active objects only

    void send(const Message& message, Receiver receiver = Receiver::optional);
    /// As send, but tells whether anything received it.
    bool deliver(const Message& message);
    /// To this object and its parents.
    void send_up(const Message& message, Receiver receiver = Receiver::optional);
    /// To this object and its children.
    void send_down(const Message& message, Receiver receiver = Receiver::required);

    // Placement against the parent

    Vec3 local_position() const { return local_position_; }
    Quat local_rotation() const { return local_rotation_; }
    Vec3 local_angles() const { return angles_of(local_rotation_); }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_position(Vec3 position);
    void set_local_rotation(Quat rotation);
    void set_local_angles(Vec3 angles) { set_local_rotation(rotation_of(angles)); }
    void set_local_scale(Vec3 scale);

    // Placement in the world

    const Mat4& matrix() const;
    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const;
    Vec3 angles() const { return angles_of(rotation()); }
    /// The local scales from the root down, multiplied.
    Vec3 scale() const;
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 forward() const { return rotation() * axis::forward; }
    void set_position(Vec3 position);
    void set_rotation(Quat rotation);
    void set_angles(Vec3 angles) { set_rotation(rotation_of(angles)); }
    /// Moves by an offset along the world's axes.
    void move_by(Vec3 offset) { set_position(position() + offset); }
    /// Turns by angles about the object's own axes.
    void turn_by(Vec3 angles) { set_local_rotation(local_rotation_ * rotation_of(angles)); }
    void look_at(Vec3 point, Vec3 world_up = axis::up);
    Vec3 to_world(Vec3 local_point) const { return Vec3(matrix() * Vec4(local_point, 1)); }
    Vec3 to_local(Vec3 world_point) const;

private:
    friend struct Life;

    Object() = default;
    ~Object() = default;
    Component& attach(std::unique_ptr<Component> component);
    std::vector<Component*> tree_components();
    bool deliver_down(const Message& message);
    void moved();
    void refresh_placement() const;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 local_position_{0};
    Quat local_rotation_ = no_rotation;
    Vec3 local_scale_{1};
    mutable Mat4 matrix_{1};
    mutable Quat rotation_ = no_rotation;
    mutable Vec3 scale_{1};
    mutable bool stale_ = true;
    bool active_ = true;
    bool active_in_tree_ = true;
    bool kept_ = false;
};
