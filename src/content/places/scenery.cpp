/*
 * Turns props into meshes, box colliders and a list of floor tops, all placed against the root.
 * put() sets the current frame and mesh, runs the prop and restores both, so a prop works in its
 * own space and may put others inside itself. point_of() reads just the floors gathered so far, so
 * whatever a spot is to stand on must be put before the spot is resolved. Colliders exist as soon
 * as solid() is called, while the drawn faces become models in finish(), which therefore comes
 * last.
 */
#include "content/places/scenery.h"

#include <cmath>

#include "flow/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"

namespace {

constexpr float square_size = 30;
/// Beyond this many squares from the middle, all shares the outermost one.
constexpr int outermost_square = 3;

// Rounding down keeps the squares on either side of zero apart: -10 gives -1 and 10 gives 0. Far
// out the clamp takes over, so 200 gives 4 instead of 6.
int square_of(float coordinate) {
    return glm::clamp(static_cast<int>(std::floor(coordinate / square_size)), -outermost_square, outermost_square + 1);
}

const char* tag_of(Surface surface) {
    // The order must follow Surface, whose value is the index.
    constexpr const char* tags[] = {"concrete", "metal", "wood", "Dirt"};
    return tags[static_cast<int>(surface)];
}

}  // namespace

void Scenery::put(const Prop& prop, Vec3 position, float heading) {
    const Frame outer = frame_;
    MeshBuilder* const outer_mesh = mesh_;
    frame_ = {outer.position + outer.rotation * position, outer.rotation * rotation_of({0, heading, 0})};

    // The outer prop's placement is pushed on its mesh, which may be this one's too.
    if (outer_mesh) outer_mesh->pop();
    // The prop's own position picks the square, not that of the prop round it. A map leaves its
    // elements in place as it grows, so outer_mesh stays valid while nested props add squares.
    mesh_ = &meshes_[{square_of(frame_.position.x), square_of(frame_.position.z)}];
    mesh_->push(placement_matrix(frame_.position, frame_.rotation));
    prop(*this);
    mesh_->pop();
    if (outer_mesh) outer_mesh->push(placement_matrix(outer.position, outer.rotation));

    frame_ = outer;
    mesh_ = outer_mesh;
}

void Scenery::flat(MeshBuilder::Ring corners, Paint paint) {
    for (Vec3& corner : corners) corner = frame_.position + frame_.rotation * corner;
    flats_.face_towards(axis::up, std::move(corners), paint);
}

void Scenery::solid(Vec3 centre, Vec3 size, Surface surface, Vec3 angles) {
    Object& box = root_.add_child("Solid", frame_.position + frame_.rotation * centre);
    box.tag = tag_of(surface);
    box.set_local_rotation(frame_.rotation * rotation_of(angles));
    box.add<BoxCollider>(size);
}

void Scenery::floor(Vec3 centre, Vec3 size, Surface surface, Vec3 angles) {
    solid(centre, size, surface, angles);
    const Quat rotation = frame_.rotation * rotation_of(angles);
    // From the centre, half the height along the box's own up axis, which may be tilted.
    const Vec3 top = frame_.position + frame_.rotation * centre + rotation * Vec3{0, size.y / 2, 0};
    floors_.push_back({{top, rotation}, {size.x, size.z}});
}

void Scenery::open_floor(Vec3 centre, Vec3 size, Vec3 angles) {
    solid(centre, size, Surface::metal, angles);  // not one of the floors that spots stand on
    // solid() has just added its box as the root's last child.
    Object& open = *root_.children().back();
    open.name = "Open floor";
    open.layer = layer::markers;  // the layer that every shot passes
}

void Scenery::armour(Vec3 centre, Vec3 size) {
    solid(centre, size, Surface::metal);
    Object& armour = *root_.children().back();
    armour.name = "Armour";
    armour.layer = layer::blocked;  // the layer that the player's shots pass
}

void Scenery::block(Vec3 centre, Vec3 size, Paint paint, Surface surface) {
    mesh_->box(centre, size, paint);
    solid(centre, size, surface);
}

Vec3 Scenery::point_of(const Spot& spot) const {
    if (spot.y) return {spot.x, *spot.y, spot.z};
    float height = 0;
    for (const auto& [top, size] : floors_) {
        const Vec3 normal = top.rotation * axis::up;
        Vec3 offset{spot.x - top.position.x, 0, spot.z - top.position.z};
        // Height at which the spot's vertical line meets the tilted top, where offset and normal
        // are at right angles. With a normal of (0, 0.8, -0.6), a spot 2 further along z lies 1.5
        // higher.
        offset.y = -glm::dot(offset, normal) / normal.y;
        const Vec3 local = glm::conjugate(top.rotation) * offset;
        if (std::abs(local.x) <= size.x / 2 && std::abs(local.z) <= size.y / 2)
            height = std::max(height, top.position.y + offset.y);
    }
    return {spot.x, height, spot.z};
}

bool Scenery::is_kept_clear(Vec3 point) const {
    const Vec3 at = frame_.position + frame_.rotation * point;
    return at.x >= grounds_.min.x && at.x <= grounds_.max.x && at.z >= grounds_.min.z && at.z <= grounds_.max.z;
}

void Scenery::finish() {
    // put() makes an entry even for a prop that draws nothing itself, so a mesh may be empty.
    for (const auto& [square, mesh] : meshes_)
        if (!mesh.empty()) root_.add_child("Scenery mesh").add<Model>(mesh.build()).fixed = true;
    meshes_.clear();
    if (flats_.empty()) return;
    flats_.highest_first();
    auto& ground = root_.add_child("Ground mesh").add<Model>(flats_.build());
    ground.fixed = true;
    ground.casts_shadow = false;
}
