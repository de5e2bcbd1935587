#pragma once

#include <memory>

#include "platform/math.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace physics {
struct Entry;
struct Shape;
}  // namespace physics

/// A shape that rays hit and bodies meet. It follows its object's placement and scale; disabling switches it off.
/// It belongs to the nearest enabled Body on its object or above it.
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger stops no body, and reports what enters it.
    bool is_trigger() const { return trigger_; }
    void set_trigger(bool trigger);
    Vec3 centre() const { return centre_; }
    void set_centre(Vec3 centre);
    Bounds world_bounds() const;
    /// The body it belongs to, if any.
    Ref<Body> body() const;

protected:
    explicit Collider(Vec3 centre);
    /// Tells the physics that it has changed.
    void reshaped();

private:
    friend struct physics::Entry;

    /// Its extent at a scale, not yet placed.
    virtual physics::Shape shape(Vec3 scale) const = 0;
    physics::Shape world_shape() const;
    void on_enable() override;
    void on_disable() override;
    void on_moved() override;

    std::unique_ptr<physics::Entry> entry_;  ///< while live
    Vec3 centre_;
    bool trigger_ = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 centre = {}) : Collider(centre), size_(size) {}

    Vec3 size() const { return size_; }
    void set_size(Vec3 size);

private:
    physics::Shape shape(Vec3 scale) const override;

    Vec3 size_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 centre = {}) : Collider(centre), radius_(radius) {}

    float radius() const { return radius_; }
    void set_radius(float radius);

private:
    physics::Shape shape(Vec3 scale) const override;

    float radius_;
};

/// Stands along its object's y. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 centre = {})
        : Collider(centre), radius_(radius), height_(height) {}

    float radius() const { return radius_; }
    float height() const { return height_; }
    void resize(float radius, float height, Vec3 centre);

private:
    physics::Shape shape(Vec3 scale) const override;

    float radius_;
    float height_;
};

/// The shape of a character that moves by itself: a capsule that triggers notice.
class CharacterShape : public CapsuleCollider {
public:
    using CapsuleCollider::CapsuleCollider;
};

/// The triangles of a mesh, for scenery. Rays meet their fronts only, and a dynamic body has their convex hull.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(Mesh mesh) : Collider({}), mesh_(std::move(mesh)) {}

    const Mesh& mesh() const { return mesh_; }

private:
    physics::Shape shape(Vec3 scale) const override;

    Mesh mesh_;
};
