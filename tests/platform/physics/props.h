/*
 * Builds the scenery that the physics tests act on. `prop` creates one named object and adds one
 * component to it. A `Witness` put on such an object logs the callbacks it receives, so a test can
 * run frames and then compare the log with what it expects.
 */
#pragma once

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

/// A new top-level object with a collider.
template <class T, class... Args>
T& prop(std::string name, Vec3 position, Args... args) {
    return scenes::create(std::move(name), position).add<T>(args...);
}

/// Its top is at y 0.
inline BoxCollider& ground() { return prop<BoxCollider>("ground", {0, -0.5f, 0}, Vec3{200, 1, 200}); }

/// A square that faces up, one unit wide.
inline Mesh tile_mesh() {
    // For both triangles (b - a) x (c - a) points to +y. Reversing the index order would turn the
    // face down, and rays from above would pass through.
    return make_mesh({{{-0.5f, 0, -0.5f}}, {{-0.5f, 0, 0.5f}}, {{0.5f, 0, 0.5f}}, {{0.5f, 0, -0.5f}}},
                     {0, 1, 2, 0, 2, 3});
}

/// Writes down what meets its object.
class Witness : public Behaviour {
public:
    std::vector<std::string> seen;
    int stays = 0;
    std::vector<Contact> contacts;

private:
    void on_trigger_enter(Collider& other) override { seen.push_back("enter " + other.object().name); }
    void on_trigger_stay(Collider&) override { ++stays; }
    void on_trigger_exit(Collider& other) override { seen.push_back("exit " + other.object().name); }
    void on_flat_trigger_enter(FlatCollider&) override { seen.emplace_back("flat enter"); }
    void on_flat_trigger_exit(FlatCollider&) override { seen.emplace_back("flat exit"); }
    void on_collision(const Contact& contact) override { contacts.push_back(contact); }
};
