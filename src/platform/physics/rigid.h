#pragma once

// Private to the physics code: the things in Bullet's world.

#include <btBulletDynamicsCommon.h>

#include "platform/physics/index.h"

namespace physics {

/// What each of Bullet's collision objects points back to.
class Occupant {
public:
    Occupant(const Occupant&) = delete;
    Occupant& operator=(const Occupant&) = delete;

    static const Occupant& of(const btCollisionObject& object) {
        return *static_cast<Occupant*>(object.getUserPointer());
    }

    const Object& object() const { return object_; }
    /// The collider behind one of its shapes; there must be at least one.
    Entry& solid(int index) const { return *solids_[std::clamp(index, 0, static_cast<int>(solids_.size()) - 1)]; }
    const std::vector<Entry*>& solids() const { return solids_; }

    /// The same for all bodies that joints link; 0 for what is not simulated.
    std::uint64_t assembly = 0;

protected:
    Occupant(btDiscreteDynamicsWorld& world, Object& object) : world_(world), object_(object) {}
    ~Occupant() = default;

    btDiscreteDynamicsWorld& world_;
    Object& object_;
    std::vector<Entry*> solids_;
};

/// Stands for a solid collider of no dynamic body, once such a body has come near it.
class StandIn : public Occupant {
public:
    StandIn(btDiscreteDynamicsWorld& world, Entry& entry);
    ~StandIn();

private:
    std::shared_ptr<btBvhTriangleMeshShape> triangles_;
    std::unique_ptr<btCollisionShape> shape_;
    btCollisionObject inner_;
};

/// A dynamic body; or a kinematic one, with no shape, that a dynamic one hangs from.
class Rigid : public Occupant {
public:
    Rigid(btDiscreteDynamicsWorld& world, Body& body);
    ~Rigid();

    Body& body() const { return body_; }
    btRigidBody& inner() { return *inner_; }
    bool awake() const { return !body_.kinematic() && inner_->isActive(); }
    /// Whether the collider is still the part that it was when this was built, or still no part.
    bool agrees_with(const Entry& entry) const;
    /// A placement in the world, as seen from the centre of mass.
    btTransform frame_at(Vec3 position, Quat rotation) const;

    /// Takes in what the game did to the body since the last step.
    void read(float delta);
    /// Where it can get to within a step.
    Bounds reach(float delta) const;
    /// Puts it back against the first wall that it has jumped through since `read`.
    void stop_at_walls();
    /// Hands the outcome to the body and its object.
    void write();
    int depth() const { return depth_; }

private:
    Shape as_part(const Entry& entry) const;
    void build_shape();
    /// Applies drag and the limit on spin.
    void restrain(float delta);

    Body& body_;
    int depth_ = 0;
    std::vector<Shape> parts_;  ///< the solids in the object's own space
    std::size_t largest_ = 0;
    Vec3 mass_centre_{};
    Vec3 position_{};  ///< the object's, as last read or written
    Quat rotation_ = no_rotation;
    bool was_awake_ = true;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    btCompoundShape compound_{false};
    std::optional<btRigidBody> inner_;
};

/// Whether dynamic bodies bump into a collider that is not dynamic itself. Living limbs would only kick them about.
inline bool is_obstacle(const Entry& entry) {
    return entry.is_solid() && !(entry.body && (!entry.body->kinematic() || entry.body->jointed()));
}

}  // namespace physics
