/*
 * Carries bodies and solid colliders into Bullet's world and brings the results back. A StandIn is
 * a motionless copy of one collider, while a Rigid gathers all solids of a body into one compound,
 * centred on its mass. In a step, `read` takes in the game's changes, Bullet moves the body,
 * `stop_at_walls` corrects jumps, and `write` hands over the outcome. `position_` and `rotation_`
 * hold the object's placement between these calls, so their order matters.
 */
#include "platform/physics/rigid.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <utility>

#include "platform/physics/bullet_math.h"
#include "platform/physics/mesh_shape.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"

namespace physics {

namespace {

// Keeps flat shapes from having no thickness: a box with halves (1, 0, 1) becomes (1, 0.005, 1).
constexpr float thinnest_half = 0.005f;
constexpr float hull_margin = 0.01f;
/// Less than this is rounding, not a move.
constexpr float tolerance = 2e-3f;
constexpr float smallest_inertia_radius = 0.1f;

// A body that stays below both speeds is calmed after a moment, and then falls asleep.
constexpr float resting_speed = 0.25f;
constexpr float resting_spin = 1.5f;
constexpr float calm_after = 0.3f;
constexpr float calming_drag = 8;

bool same(Vec3 a, Vec3 b) { return glm::distance(a, b) < tolerance; }

// Comparing two turned axes settles the whole rotation, and treats a quaternion and its negative
// as equal, since both turn alike.
bool same(Quat a, Quat b) { return same(a * axis::up, b * axis::up) && same(a * axis::right, b * axis::right); }

// A mesh becomes its convex hull, so hollows are filled in. Otherwise no radius means a box, a
// radius without a half height means a sphere, and both mean a capsule. Bullet wants the full
// length between the cap centres, hence twice `half.y`.
std::unique_ptr<btCollisionShape> convex_shape(const Shape& shape) {
    if (shape.mesh) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vertex& vertex : (*shape.mesh)->vertices)
            hull->addPoint(to_bullet(vertex.position * shape.mesh_scale), false);
        hull->optimizeConvexHull();
        hull->setMargin(hull_margin);
        hull->recalcLocalAabb();
        return hull;
    }
    if (shape.radius <= 0) return std::make_unique<btBoxShape>(to_bullet(glm::max(shape.half, thinnest_half)));
    if (shape.half.y <= 0) return std::make_unique<btSphereShape>(shape.radius);
    return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.half.y);
}

// The volume of the box around a part, not of the part itself. It serves as the part's share of
// the mass.
float volume_of(const Bounds& bounds) {
    const Vec3 size = glm::max(bounds.size(), thinnest_half);
    return size.x * size.y * size.z;
}

}  // namespace

StandIn::StandIn(btDiscreteDynamicsWorld& world, Entry& entry) : Occupant(world, entry.collider.object()) {
    solids_ = {&entry};
    entry.stands_in = true;
    if (entry.shape.mesh) {
        // The scaled shape refers to the tree without owning it, so `triangles_` must be held for
        // as long as `shape_` is.
        triangles_ = triangle_tree(*entry.shape.mesh);
        shape_ = std::make_unique<btScaledBvhTriangleMeshShape>(triangles_.get(), to_bullet(entry.shape.mesh_scale));
    } else {
        shape_ = convex_shape(entry.shape);
    }
    inner_.setCollisionShape(shape_.get());
    inner_.setWorldTransform(to_bullet(entry.shape.centre, entry.shape.rotation));
    // Bullet multiplies those of the two sides, so these leave it to the body.
    inner_.setFriction(1);
    inner_.setRestitution(1);
    inner_.setActivationState(ISLAND_SLEEPING);
    // The cast to Occupant has to come before the pointer loses its type, because `Occupant::of`
    // casts straight back to that type.
    inner_.setUserPointer(static_cast<Occupant*>(this));
    world.addCollisionObject(&inner_);
}

StandIn::~StandIn() {
    world_.removeCollisionObject(&inner_);
    solids_[0]->stands_in = false;
}

Rigid::Rigid(btDiscreteDynamicsWorld& world, Body& body)
    : Occupant(world, body.object()), body_(body), position_(object_.position()), rotation_(object_.rotation()) {
    assembly = body.serial();
    // Counts the object's ancestors, so a parent's depth is always less than its child's.
    for (Ref<Object> above = object_.parent(); above; above = above->parent()) ++depth_;
    // A kinematic body gets no parts and, below, no mass, which makes it immovable to Bullet: an
    // anchor that joints can hang from.
    if (!body.kinematic()) build_shape();

    // Small parts get the inertia of larger ones, or their joints would never stop shaking them.
    const float mass = body.kinematic() ? 0 : body.mass;
    btVector3 inertia(0, 0, 0);
    if (!parts_.empty()) compound_.calculateLocalInertia(mass, inertia);
    // This is the inertia of the mass at the smallest radius, applied to each axis as a minimum. A
    // mass of 10 gets at least 10 * 0.1 * 0.1 = 0.1.
    inertia.setMax(btVector3(1, 1, 1) * mass * smallest_inertia_radius * smallest_inertia_radius);

    static btEmptyShape no_shape;
    inner_.emplace(mass, nullptr, parts_.empty() ? static_cast<btCollisionShape*>(&no_shape) : &compound_, inertia);
    inner_->setCenterOfMassTransform(to_bullet(position_ + rotation_ * mass_centre_, rotation_));
    // Set before the body is added, since the world would otherwise give it its own gravity.
    // `read` sets the pull for each body instead.
    inner_->setFlags(BT_DISABLE_WORLD_GRAVITY);
    inner_->setUserPointer(static_cast<Occupant*>(this));
    // A body without parts gets an empty collision mask, so it takes part in joints but touches
    // nothing.
    world.addRigidBody(&*inner_, btBroadphaseProxy::DefaultFilter, parts_.empty() ? 0 : btBroadphaseProxy::AllFilter);
    // Makes the first `read` wake the body and pass on the velocity that it already has.
    body.disturbed_ = true;
}

Rigid::~Rigid() { world_.removeRigidBody(&*inner_); }

// Takes out the object's position and rotation but not its scale. Moving the object therefore
// leaves a part as it was, while resizing it shows up in `agrees_with`.
Shape Rigid::as_part(const Entry& entry) const {
    const Quat inverse = glm::conjugate(object_.rotation());
    Shape part = entry.shape;
    part.centre = inverse * (part.centre - object_.position());
    part.rotation = inverse * part.rotation;
    return part;
}

void Rigid::build_shape() {
    float volume = 0, largest_volume = 0;
    for (const auto& collider : object_.all_in_tree<Collider>()) {
        Entry* entry = Entry::of(*collider);
        // The search goes through the whole tree below the object, which may hold colliders that
        // belong to another body.
        if (!entry || entry->body.get() != &body_ || !entry->is_solid()) continue;
        // `solids_`, `parts_` and the compound's children are filled in the same order. One index
        // must mean the same collider in all three, as `agrees_with` and `solid` depend on it.
        solids_.push_back(entry);
        const Bounds bounds = parts_.emplace_back(as_part(*entry)).bounds();
        const float share = volume_of(bounds);
        // An average weighted by volume: shares of 3 at x = 0 and 1 at x = 4 put the centre at x =
        // 1.
        mass_centre_ += bounds.centre() * share;
        volume += share;
        if (share <= largest_volume) continue;
        largest_volume = share;
        largest_ = parts_.size() - 1;
    }
    if (volume > 0) mass_centre_ /= volume;
    // Needs a second pass, because children are placed relative to the mass centre, which is known
    // only once all parts are counted.
    for (const Shape& part : parts_)
        compound_.addChildShape(to_bullet(part.centre - mass_centre_, part.rotation),
                                shapes_.emplace_back(convex_shape(part)).get());
}

bool Rigid::agrees_with(const Entry& entry) const {
    const auto place = std::ranges::find(solids_, &entry);
    // If the collider is not a part, or is no longer solid, the two agree only when both are so. A
    // part that stopped being solid, or a solid that was never a part, calls for a rebuild.
    if (place == solids_.end() || !entry.is_solid()) return place == solids_.end() && !entry.is_solid();
    const Shape &was = parts_[place - solids_.begin()], now = as_part(entry);
    return same(was.centre, now.centre) && same(was.rotation, now.rotation) && same(was.half, now.half) &&
           same(was.mesh_scale, now.mesh_scale) && std::abs(was.radius - now.radius) < tolerance;
}

btTransform Rigid::frame_at(Vec3 position, Quat rotation) const {
    return inner_->getWorldTransform().inverseTimes(to_bullet(position, rotation));
}

void Rigid::read(float delta) {
    // `write` leaves these equal to the object's placement, so a difference means that something
    // else has moved it since.
    if (!same(object_.position(), position_) || !same(object_.rotation(), rotation_)) {
        position_ = object_.position();
        rotation_ = object_.rotation();
        inner_->setCenterOfMassTransform(to_bullet(position_ + rotation_ * mass_centre_, rotation_));
        body_.disturbed_ = true;
        // Sleeping bodies would not notice that a joint's other end has moved, so both ends of
        // each are woken.
        for (int i = 0; i < inner_->getNumConstraintRefs(); ++i) {
            inner_->getConstraintRef(i)->getRigidBodyA().activate();
            inner_->getConstraintRef(i)->getRigidBodyB().activate();
        }
    }
    if (body_.kinematic()) return;

    const btVector3 pull(0, body_.feels_gravity ? -gravity : 0, 0);
    // The exchange comes first so that the flag is cleared whatever the second test says. A change
    // of gravity also has to wake the body, or a sleeper would go on floating.
    if (std::exchange(body_.disturbed_, false) || !same(from_bullet(pull), from_bullet(inner_->getGravity()))) {
        inner_->activate();
        inner_->setLinearVelocity(to_bullet(body_.velocity_));
        inner_->setAngularVelocity(to_bullet(body_.spin_));
        // Moves the torque from the object's position to the mass centre c. For a push J at p, p x
        // J less c x J is (p - c) x J, so a push through the mass centre causes no spin. Both sums
        // are then cleared, so they act once.
        inner_->applyTorqueImpulse(
            to_bullet(body_.twist_ - glm::cross(rotation_ * mass_centre_, body_.point_impulse_)));
        body_.twist_ = body_.point_impulse_ = {};
    }
    inner_->setGravity(pull);
    inner_->setFriction(body_.friction);
    inner_->setRestitution(body_.bounce);
    // What floats never comes to rest by itself, however slowly it drifts.
    inner_->setSleepingThresholds(body_.feels_gravity ? resting_speed : tolerance, resting_spin);
    // Remembered for `write`, so that a body which falls asleep during the step still has its last
    // movement handed over.
    was_awake_ = awake();
    if (was_awake_) restrain(delta);
}

Bounds Rigid::reach(float delta) const {
    constexpr float spare = 0.2f;
    Bounds bounds;
    for (const Entry* solid : solids_) {
        bounds.include(solid->bounds.min);
        bounds.include(solid->bounds.max);
    }
    // At a speed of 10 and a step of 0.02 the bounds grow by 0.2 + 0.2 = 0.4 on every side.
    const float stride = inner_->getLinearVelocity().length() * delta + spare;
    return {bounds.min - stride, bounds.max + stride};
}

void Rigid::restrain(float delta) {
    const float calming = inner_->getDeactivationTime() > calm_after ? calming_drag : 0;
    // Dividing, rather than subtracting a share, can never turn the velocity round, however long
    // the step. Drag of 10 over 0.1 halves it.
    inner_->setLinearVelocity(inner_->getLinearVelocity() / (1 + (body_.drag + calming) * delta));
    btVector3 spin = inner_->getAngularVelocity() / (1 + (body_.angular_drag + calming) * delta);
    if (spin.length() > body_.max_spin) spin *= body_.max_spin / spin.length();
    inner_->setAngularVelocity(spin);
}

// Bullet's own guard against tunnelling leaves out compound shapes. This one follows the middle of the largest part,
// and leaves it just touching the wall, so that the next step finds an ordinary contact.
void Rigid::stop_at_walls() {
    if (parts_.empty()) return;
    const Shape& part = parts_[largest_];
    const Vec3 middle = part.bounds().centre();
    // `position_` is still the placement from before the step here, which is why this must run
    // before `write`.
    const Vec3 from = position_ + rotation_ * middle;
    btTransform placement = inner_->getWorldTransform();
    const Vec3 to = from_bullet(placement * to_bullet(middle - mass_centre_));
    const float clearance = 0.8f * std::max(part.thickness(), thinnest_half);
    const float stride = glm::distance(from, to);
    // So short a move cannot carry the middle far past a surface, so it is left to ordinary
    // contacts.
    if (stride <= clearance) return;

    const Ray path{from, (to - from) / stride};
    const auto wall = nearest_along(path, stride + clearance, [&](const Entry& entry) {
        return is_obstacle(entry) && layers_collide(entry.layer(), solids_[largest_]->layer()) &&
               !entry.collider.object().is_within(object_);
    });
    if (!wall) return;
    // With a clearance of 0.4, a middle that went from x = 0 to 2 through a wall at x = 1 is put
    // back to x = 0.6. The whole body shifts by the same amount and keeps its rotation and
    // velocity.
    const Vec3 stop = path.at(wall->crossing.distance) + wall->crossing.normal * clearance;
    placement.getOrigin() += to_bullet(stop - to);
    inner_->setCenterOfMassTransform(placement);
}

void Rigid::write() {
    if (body_.kinematic()) return;
    if (was_awake_ || awake()) {
        const btTransform& placement = inner_->getWorldTransform();
        rotation_ = glm::normalize(from_bullet(placement.getRotation()));
        // Bullet's origin is the mass centre, so the turned offset is taken off to get the
        // object's own position.
        position_ = from_bullet(placement.getOrigin()) - rotation_ * mass_centre_;
        body_.velocity_ = from_bullet(inner_->getLinearVelocity());
        body_.spin_ = from_bullet(inner_->getAngularVelocity());
    } else if (same(object_.position(), position_) && same(object_.rotation(), rotation_)) {
        return;  // otherwise a parent that is awake has dragged the sleeper along
    }
    object_.set_position(position_);
    object_.set_rotation(rotation_);
}

}  // namespace physics
