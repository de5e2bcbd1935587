/*
 * Puts an outfit's meshes on the skeleton in two ways: as a tree of jointed objects that can be
 * animated, or as one fixed mesh with a clip's pose baked in. Both walk the bones by id and use
 * each parent's result for its children, so a parent's id must be lower than its children's.
 */
#include "content/people/figure.h"

#include <algorithm>

#include "content/kit/mesh_builder.h"
#include "platform/anim/animator.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"

namespace {

Object& add_grip(Object& hand, std::string name) {
    Object& grip = hand.add_child(std::move(name), skeleton::grip_offset);
    grip.set_local_angles(skeleton::grip_angles);
    return grip;
}

/// The last key at or before a time. People's clips have keys close enough for that.
template <class T>
T value_at(const std::vector<Key<T>>& keys, float time) {
    // With keys at 0, 0.5 and 1, time 0.7 finds the key at 1 and steps back to 0.5. A time past
    // the end gives the last key. The track needs a key at 0, or there would be nothing to step
    // back to.
    return std::prev(std::ranges::upper_bound(keys, std::max(0.f, time), {}, &Key<T>::time))->value;
}

}  // namespace

Figure add_figure(Object& ground, Outfit outfit) {
    Figure figure;
    Ref<Object> collar;
    for (int id = 0; id < bone::count; ++id) {
        const skeleton::Link& link = skeleton::links[id];
        // The neck hangs from the collar, which is made along with the chest, so the chest must
        // come before the neck.
        Object& parent = id == bone::pelvis ? ground : id == bone::neck ? *collar : *figure.bones[link.parent];
        Object& joint = parent.add_child(link.name, link.offset);
        joint.add<Model>(meshes_of(outfit)[id]);
        figure.bones[id] = joint;
        if (id == bone::chest) collar = joint.add_child("Collar");
    }
    // The bullet camera pushes the head's fourth ancestor, which the collar and the skull make the chest.
    figure.head = figure.bones[bone::neck]->add_child("Skull", skeleton::head_offset).add_child("Head");
    figure.gun_hand = add_grip(*figure.bones[bone::right_hand], "Right grip");
    add_grip(*figure.bones[bone::left_hand], "Left grip");
    figure.back = figure.bones[bone::chest]->add_child("Sling", {0.06f, 0.3f, -0.275f});
    figure.back->set_local_rotation(rotation_facing({-0.55f, -1, 0}, axis::right));
    return figure;
}

Figure add_performer(Object& ground, Outfit outfit, Clip clip) {
    const Figure figure = add_figure(ground, outfit);
    ground.add<Animator>(std::make_shared<const StateMachine>(StateMachine{.states = {{"Perform", std::move(clip)}}}));
    return figure;
}

Mesh statue(Outfit outfit, const Clip& clip, float time, const Mesh& gun) {
    MeshBuilder mesh;
    PerBone<Mat4> matrices;
    for (int id = 0; id < bone::count; ++id) {
        const skeleton::Link& link = skeleton::links[id];
        const Track& track = clip->tracks[id];
        const Quat rotation = value_at(track.rotation, time);
        // Only the pelvis takes its position from the clip. Every other bone keeps its link's
        // fixed offset and only turns, so limbs keep their length.
        matrices[id] = id == bone::pelvis ? placement_matrix(value_at(track.position, time), rotation)
                                          : matrices[link.parent] * placement_matrix(link.offset, rotation);
        // Each matrix already includes all its parents', so it must be popped before the next bone
        // or the two would be combined.
        mesh.push(matrices[id]);
        mesh.append(meshes_of(outfit)[id]);
        // These are the offset and angles that add_grip uses, so a statue holds its gun as a
        // jointed figure does. An empty gun mesh leaves the hand bare.
        if (id == bone::right_hand && gun) mesh.append(gun, skeleton::grip_offset, skeleton::grip_angles);
        mesh.pop();
    }
    return mesh.build();
}
