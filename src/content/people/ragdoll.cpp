/*
 * Fits a figure's bones with what physics needs, all from one table of parts. add_hit_zones()
 * gives them shapes and tags for hits, and add_ragdoll() gives them bodies and joints. The bodies
 * start kinematic; once the chest's is let loose, Topple gives it a single shove.
 */
#include "content/people/ragdoll.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace {

struct Part {
    // Parts must come after their parents in the table, because add_ragdoll() fetches the parent's
    // Body while making the joint.
    bone::Id id;
    float mass;
    Vec3 size;  ///< a depth of 0 makes it a capsule as thick as it is wide
    float centre_height;
    Vec3 lower_limits{}, upper_limits{};
};

constexpr float head_radius = 0.14f;

// Hands and feet have no entry: the forearm's shape runs to 0.37 below the elbow, past the wrist
// at 0.27, and the shin's likewise passes the ankle. Forearms and shins turn about x only, with 0
// as one limit, so they cannot bend the wrong way. Sideways limits are mirrored from left to
// right.
const Part parts[] = {
    {bone::pelvis, 12, {0.34f, 0.22f, 0.24f}, -0.02f},
    {bone::chest, 20, {0.38f, 0.44f, 0.28f}, 0.23f, {-20, -35, -20}, {30, 35, 20}},
    {bone::neck, 5, {0.1f, 0.12f, 0}, 0.02f, {-40, -50, -25}, {40, 50, 25}},
    {bone::left_arm, 3, {0.13f, 0.36f, 0}, -0.14f, {-130, -70, -85}, {45, 70, 30}},
    {bone::left_forearm, 2.5f, {0.11f, 0.38f, 0}, -0.18f, {-140, 0, 0}, {0, 0, 0}},
    {bone::right_arm, 3, {0.13f, 0.36f, 0}, -0.14f, {-130, -70, -30}, {45, 70, 85}},
    {bone::right_forearm, 2.5f, {0.11f, 0.38f, 0}, -0.18f, {-140, 0, 0}, {0, 0, 0}},
    {bone::left_thigh, 8, {0.19f, 0.5f, 0}, -0.22f, {-60, -35, -40}, {25, 35, 15}},
    {bone::left_shin, 5, {0.15f, 0.52f, 0}, -0.25f, {0, 0, 0}, {145, 0, 0}},
    {bone::right_thigh, 8, {0.19f, 0.5f, 0}, -0.22f, {-60, -35, -15}, {25, 35, 40}},
    {bone::right_shin, 5, {0.15f, 0.52f, 0}, -0.25f, {0, 0, 0}, {145, 0, 0}},
};

/// Tips the chest over when it is let loose: a body that only sinks can come to rest sitting or kneeling upright.
class Topple : public Behaviour {
    void on_physics_step() override {
        const Vec3 push{1.5f, 0, -1.8f};  // metres a second: back, and to his right
        const Ref<Body> body = object().get<Body>();
        // Waits here step after step while the body is still kinematic.
        if (body->kinematic()) return;
        // Uses the root's rotation, not the chest's, so the way he falls does not depend on how
        // his trunk is twisted. The speed he already has is kept.
        body->set_velocity(body->velocity() + object().root().rotation() * push);
        set_enabled(false);
    }
};

}  // namespace

void add_hit_zones(const Figure& figure, const std::string& body_tag, const std::string& head_tag) {
    for (const Part& part : parts) {
        Object& object = *figure.bones[part.id];
        const Vec3 centre = axis::up * part.centre_height;
        object.tag = body_tag;
        if (part.size.z > 0)
            object.add<BoxCollider>(part.size, centre);
        else
            object.add<CapsuleCollider>(part.size.x / 2, part.size.y, centre);
    }
    // The head is its own object, so hits on it can be told from hits on the neck, which carries
    // the body tag.
    figure.head->tag = head_tag;
    figure.head->add<SphereCollider>(head_radius);
}

List<Ref<Object>> add_ragdoll(const Figure& figure) {
    List<Ref<Object>> objects;
    for (const Part& part : parts) {
        Object& object = *figure.bones[part.id];
        Body& body = object.add<Body>();
        body.mass = part.mass;
        body.drag = 0.1f;
        body.angular_drag = 1;
        body.friction = 0.9f;
        body.set_kinematic(true);
        // The pelvis is the root of the chain and has nothing to hang from.
        if (part.id != bone::pelvis) {
            Joint& joint = object.add<Joint>();
            joint.other = figure.bones[skeleton::links[part.id].parent]->get<Body>();
            joint.lower_limits = part.lower_limits;
            joint.upper_limits = part.upper_limits;
        }
        objects.push_back(object);
    }
    figure.bones[bone::chest]->add<Topple>();
    return objects;
}
