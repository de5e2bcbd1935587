#pragma once

// Private to the physics code.

#include <map>
#include <set>

#include "platform/physics/physics.h"
#include "platform/physics/tie.h"

namespace physics {

/// Bullet's world. It holds only the dynamic bodies and what they have come near, so that the many colliders
/// that animation moves cost it nothing. All that it keeps is ordered by serial.
class Simulation {
public:
    struct Collision {
        Ref<Collider> collider;
        Contact contact;
    };

    Simulation();

    /// Gives the collisions that began in this step.
    std::vector<Collision> step(float delta, const Roster<Body>& dynamic_bodies, const Roster<Joint>& joints);
    std::vector<Entry*> moving_solids() const;

    // What is dropped or untied is built again in the next step, if it is still needed.

    void drop(const Body& body);
    void untie(const Joint& joint);
    void review_joints() { joints_changed_ = true; }
    void take_in(const Entry& entry);
    void forget(const Entry& entry);

private:
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    Rigid& rigid_of(Body& body);
    void tie_joints(const Roster<Joint>& joints);
    void find_assemblies();
    void add_stand_ins(float delta);
    void wake_what_touches(const Occupant& occupant);
    void find_collisions(std::set<std::pair<std::uint64_t, std::uint64_t>>& touching, std::vector<Collision>& begun);
    void write_back();

    btDefaultCollisionConfiguration configuration_;
    Dispatcher dispatcher_;
    /// Not Bullet's usual tree, which rearranges itself, and so its pairs, by the addresses of its nodes.
    bt32BitAxisSweep3 broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;

    std::map<std::uint64_t, StandIn> stand_ins_;
    std::map<std::uint64_t, Rigid> rigids_;
    std::map<std::uint64_t, Tie> ties_;
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching_;
    bool joints_changed_ = false;
};

}  // namespace physics
