/*
 * Converts between local and world placement, with a cached world matrix, rotation and scale per
 * object. Setters change only local values and mark the tree below as stale through moved; readers
 * call refresh_placement, which rebuilds from the parent down. World setters turn their value into
 * a local one and pass it to the local setters.
 */
#include "platform/scene/object.h"

// The world placement is worked out when it is read. Below a stale object all are stale, and have been told.
void Object::moved() {
    // Ending here is sound only because refreshing an object refreshes its ancestors too: a fresh
    // object never sits below a stale one. It also limits on_moved to one call until the next
    // read.
    if (stale_) return;
    stale_ = true;
    for (const auto& component : components_)
        if (component->live_) component->on_moved();
    for (Object* below : children_) below->moved();
}

void Object::refresh_placement() const {
    if (!stale_) return;
    stale_ = false;
    matrix_ = placement_matrix(local_position_, local_rotation_, local_scale_);
    rotation_ = local_rotation_;
    scale_ = local_scale_;
    if (!parent_) return;
    // The parent must be fresh before its values are used. The recursion climbs until it meets a
    // fresh ancestor or the root.
    parent_->refresh_placement();
    matrix_ = parent_->matrix_ * matrix_;
    // The parent's rotation stands on the left, so the local one is applied first.
    rotation_ = parent_->rotation_ * rotation_;
    scale_ *= parent_->scale_;
}

const Mat4& Object::matrix() const {
    refresh_placement();
    return matrix_;
}

Quat Object::rotation() const {
    refresh_placement();
    return rotation_;
}

Vec3 Object::scale() const {
    refresh_placement();
    return scale_;
}

void Object::set_local_position(Vec3 position) {
    if (position == local_position_) return;
    local_position_ = position;
    moved();
}

void Object::set_local_rotation(Quat rotation) {
    if (rotation == local_rotation_) return;
    local_rotation_ = glm::normalize(rotation);
    moved();
}

void Object::set_local_scale(Vec3 scale) {
    if (scale == local_scale_) return;
    local_scale_ = scale;
    moved();
}

void Object::set_position(Vec3 position) {
    if (!parent_) return set_local_position(position);
    // Along an axis that a parent squashes to nothing any local value would do, so the old one stays.
    const Vec3 local = parent_->to_local(position);
    // to_local yields 0 on a squashed axis; mix replaces that with the present local value, axis
    // by axis.
    set_local_position(glm::mix(local, local_position_, glm::equal(parent_->scale(), Vec3(0))));
}

void Object::set_rotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn back
    // out.
    set_local_rotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::look_at(Vec3 point, Vec3 world_up) {
    const Vec3 direction = unit(point - position());
    // With no direction to face, the rotation stays as it was.
    if (direction != Vec3(0)) set_rotation(rotation_facing(direction, world_up));
}

Vec3 Object::to_local(Vec3 world_point) const {
    const Vec3 in_parent = parent_ ? parent_->to_local(world_point) : world_point;
    // Undoes the placement in reverse: offset, then rotation, then scale. For an unrotated root at
    // x = 10 with a scale of 2, a world x of 14 gives 4, then 2.
    Vec3 local = glm::conjugate(local_rotation_) * (in_parent - local_position_);
    // A zero scale has no inverse, so that axis gives 0 instead of a division by zero.
    for (int i = 0; i < 3; ++i) local[i] = local_scale_[i] != 0 ? local[i] / local_scale_[i] : 0;
    return local;
}
