/*
 * Turns a collider's size, centre and placement into the world shape that the physics index works
 * with. Each kind gives its extent at a scale, and world_shape adds position and rotation. The
 * index entry lives from enabling to disabling; setters and moves only mark it stale, and the next
 * update of the index reads the shape anew.
 */
#include "platform/physics/collider.h"

#include "platform/physics/index.h"
#include "platform/scene/object.h"

using physics::Shape;

namespace {

constexpr float no_scale = 1e-6f;

int squashed_axes(Vec3 scale) { return (scale.x < no_scale) + (scale.y < no_scale) + (scale.z < no_scale); }

}  // namespace

Collider::Collider(Vec3 centre) : centre_(centre) {}

Collider::~Collider() = default;

void Collider::set_trigger(bool trigger) {
    trigger_ = trigger;
    reshaped();
}

void Collider::set_centre(Vec3 centre) {
    centre_ = centre;
    reshaped();
}

Bounds Collider::world_bounds() const { return world_shape().bounds(); }

Ref<Body> Collider::body() const {
    // Starts at its own object and passes over disabled bodies, so a body higher up can take over.
    for (Ref<Object> above = object(); above; above = above->parent())
        for (const auto& component : above->components())
            if (auto* body = dynamic_cast<Body*>(component.get()); body && body->enabled()) return body;
    return {};
}

void Collider::reshaped() {
    if (entry_) entry_->mark_stale();
}

// Squashed along one axis it is still a sheet that can be hit; along two it is nothing.
Shape Collider::world_shape() const {
    const Mat4& matrix = object().matrix();
    // The lengths of the matrix columns include the parents' scale but lose its sign.
    const Vec3 scale{glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
    Shape placed = squashed_axes(scale) < 2 ? shape(scale) : Shape{};
    placed.centre = Vec3(matrix * Vec4(centre_, 1));
    placed.rotation = object().rotation();
    return placed;
}

void Collider::on_enable() { entry_ = std::make_unique<physics::Entry>(*this); }

void Collider::on_disable() { entry_.reset(); }

void Collider::on_moved() {
    // Nothing here clears this again, so one move counts a collider as mobile until it is
    // disabled.
    entry_->mobile = true;
    entry_->mark_stale();
}

void BoxCollider::set_size(Vec3 size) {
    size_ = size;
    reshaped();
}

Shape BoxCollider::shape(Vec3 scale) const { return {.half = glm::abs(size_) * scale * 0.5f}; }

void SphereCollider::set_radius(float radius) {
    radius_ = radius;
    reshaped();
}

Shape SphereCollider::shape(Vec3 scale) const {
    // A sphere can't be stretched, so the largest axis decides: radius 1 at a scale of (1, 2, 1)
    // becomes 2.
    return {.radius = std::abs(radius_) * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::resize(float radius, float height, Vec3 centre) {
    radius_ = radius;
    height_ = height;
    set_centre(centre);
}

Shape CapsuleCollider::shape(Vec3 scale) const {
    const float radius = std::abs(radius_) * std::max(scale.x, scale.z);
    // The half extent reaches only to the centres of the caps: height 2 with radius 0.5 gives 0.5.
    // A height below two radii gives 0, which leaves a sphere.
    return {.half = {0, std::max(height_ * scale.y / 2 - radius, 0.0f), 0}, .radius = radius};
}

Shape MeshCollider::shape(Vec3 scale) const {
    if (!mesh_ || mesh_->indices.empty() || squashed_axes(scale) > 0) return {};
    // The object's own signs are put back, so that a mirrored object has mirrored triangles.
    return {.mesh = &mesh_, .mesh_scale = scale * glm::sign(object().scale())};
}
