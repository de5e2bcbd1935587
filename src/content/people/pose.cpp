/*
 * Turns a pose, given as targets for hips, hands and feet, into a rotation for each bone, and
 * derives new poses from old ones. solve() sets up a Solver with the trunk's turns, places the
 * legs, then the right arm, and the left arm last because it may rest on what the right hand
 * holds. Until result() makes them relative to their parents, the turns are all against the
 * ground. The Pose methods change a copy and return it.
 */
#include "content/people/pose.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float toe_length = 0.18f;
constexpr float heel_length = 0.07f;

/// The bones of a figure against the ground, filled in from the pelvis outwards.
class Solver {
public:
    explicit Solver(const Pose& pose) {
        turns_[bone::pelvis] = rotation_of(pose.pelvis);
        turns_[bone::chest] = rotation_of(pose.chest);
        turns_[bone::neck] = rotation_of(pose.head);
        hips_ = pose.hips;
        waist_ = hips_ + turns_[bone::pelvis] * skeleton::links[bone::chest].offset;
    }

    void place_leg(bone::Id thigh, const Foot& foot) {
        const Vec3 hip = hips_ + turns_[bone::pelvis] * skeleton::links[thigh].offset;
        const float pitch = glm::radians(foot.pitch);
        // The boot pivots on its toe for a positive pitch and on its heel for a negative one. Flat
        // gives 0.09; a pitch of 30 gives 0.5 * 0.18 + 0.87 * 0.09 = 0.168. Past 90 the cosine is
        // negative and is dropped, so 145 gives 0.57 * 0.18 = 0.103.
        const float height = std::abs(std::sin(pitch)) * (pitch > 0 ? toe_length : heel_length) +
                             std::max(0.f, std::cos(pitch)) * skeleton::ankle_height;
        const Vec3 ankle = foot.at + axis::up * height;
        const Quat foot_turn = rotation_of({foot.pitch, foot.yaw, 0});
        // The foot's axis counts double against the pelvis', so the knee points mostly where the
        // foot does.
        const Vec3 hinge = turns_[bone::pelvis] * axis::right + foot_turn * axis::right * 2.f;
        bend(thigh, hip, ankle, glm::cross(ankle - hip, hinge), 1);
        turns_[thigh + 2] = foot_turn;
    }

    /// Returns where the grip ends up.
    Vec3 place_arm(bone::Id arm, Vec3 grip, Quat held, float firm) {
        const Vec3 offset = skeleton::links[arm].offset;
        const Vec3 shoulder = waist_ + turns_[bone::chest] * offset;
        const Quat gripping = held * glm::inverse(rotation_of(skeleton::grip_angles));
        // A loose hand lies in line with the arm, so the wrist stops short of the grip by the
        // offset's length; a firm one is set by the turn of the held thing.
        const Vec3 loose_offset = unit(grip - shoulder) * glm::length(skeleton::grip_offset);
        const Vec3 wrist = grip - blend(loose_offset, gripping * skeleton::grip_offset, firm);
        // Elbows hang down and back; as the hand rises they swing out and forward, and never flip.
        const float raised = (glm::inverse(turns_[bone::chest]) * unit(wrist - shoulder)).y;
        // For the right arm, a level hand gives (0.6, -0.7, -0.3) and one straight overhead (1.1,
        // -0.7, 0.5).
        const Vec3 elbow_side = turns_[bone::chest] * Vec3{std::copysign(0.6f + 0.5f * std::max(0.f, raised), offset.x),
                                                           -0.7f, -0.3f + 0.8f * raised};
        const Vec3 reached = bend(arm, shoulder, wrist, elbow_side, -1);
        // Reads the forearm's turn, so bend() must have run first.
        turns_[arm + 2] = blend(turns_[arm + 1], gripping, firm);
        return reached + turns_[arm + 2] * skeleton::grip_offset;
    }

    BonePlacement result() const {
        BonePlacement placement{hips_, turns_};
        // Starts after the pelvis, which is its own parent: dividing its turn by itself would lose
        // it.
        for (int id = bone::chest; id < bone::count; ++id)
            placement.rotations[id] = glm::inverse(turns_[skeleton::links[id].parent]) * turns_[id];
        return placement;
    }

private:
    /// Turns a limb's two long bones so that it reaches from `root` to `end`, its middle joint towards `side`.
    /// `facing` is 1 if that joint points forward when at rest, and -1 if back. Returns where it ends.
    Vec3 bend(bone::Id upper, Vec3 root, Vec3 end, Vec3 side, float facing) {
        const float a = glm::length(skeleton::links[upper + 1].offset);
        const float b = glm::length(skeleton::links[upper + 2].offset);
        const Vec3 along = unit(end - root);
        // The lower bound keeps the division below away from zero; the upper one leaves a trace of
        // bend. An arm reaches at most 0.57 * 0.999 = 0.569.
        const float span = std::clamp(glm::distance(root, end), 0.1f, (a + b) * 0.999f);
        const Vec3 out = unit(side - along * glm::dot(side, along));
        // By the law of cosines, a leg (0.44 and 0.43) spanning 0.8 has its knee 0.405 along the
        // line and 0.171 out from it.
        const float to_middle = (a * a - b * b + span * span) / (2 * span);
        const Vec3 middle = root + along * to_middle + out * std::sqrt(std::max(0.f, a * a - to_middle * to_middle));
        // Both bones share this axis, so the joint bends like a hinge. `facing` makes it point
        // right for knees and elbows alike, which leaves a limb at rest unturned.
        const Vec3 hinge = glm::cross(out, along) * facing;
        const auto hanging = [&](Vec3 from, Vec3 to) {
            const Vec3 up = unit(from - to);
            return rotation_facing(glm::cross(hinge, up), up);
        };
        turns_[upper] = hanging(root, middle);
        turns_[upper + 1] = hanging(middle, root + along * span);
        return root + along * span;
    }

    Vec3 hips_;
    Vec3 waist_;
    PerBone<Quat> turns_{};
};

}  // namespace

BonePlacement solve(const Pose& pose) {
    Solver solver(pose);
    solver.place_leg(bone::left_thigh, pose.left_foot);
    solver.place_leg(bone::right_thigh, pose.right_foot);

    const Quat held = rotation_of(pose.right.angles);
    // The grip actually reached carries the left hand, so the two stay together even if the right
    // arm falls short.
    const Vec3 grip = solver.place_arm(bone::right_arm, pose.right.at, held, pose.right.firm);
    const Quat cupping = held * rotation_of({-30, 40, 0});
    solver.place_arm(bone::left_arm, blend(pose.left.at, grip + held * pose.support_grip, pose.support),
                     blend(rotation_of(pose.left.angles), cupping, pose.support),
                     blend(pose.left.firm, 1, pose.support));
    return solver.result();
}

Pose Pose::shifted(Vec3 offset) const {
    Pose pose = *this;
    for (Vec3* point : {&pose.hips, &pose.left.at, &pose.right.at}) *point += offset;
    return pose;
}

Pose Pose::twisted(Vec3 angles) const {
    Pose pose = *this;
    const Vec3 waist = hips + skeleton::links[bone::chest].offset;
    for (Hand* hand : {&pose.left, &pose.right}) {
        hand->at = waist + rotation_of(angles) * (hand->at - waist);
        hand->angles += angles;
    }
    // The pelvis takes only part of the twist: a lean of 10 gives it 3.
    pose.pelvis += angles * 0.3f;
    pose.chest += angles;
    pose.head += angles;
    return pose;
}

Pose Pose::looking(Vec3 angles) const {
    Pose pose = *this;
    // Replaces the head's angles, so call it after twisted(), which adds to them.
    pose.head = angles;
    return pose;
}

Pose Pose::with_left(Hand hand) const {
    Pose pose = *this;
    pose.left = hand;
    // Otherwise a supporting left hand would ignore its new target.
    pose.support = 0;
    return pose;
}

Pose Pose::with_right(Hand hand) const {
    Pose pose = *this;
    pose.right = hand;
    return pose;
}

Pose Pose::placed(Vec3 position, float heading) const {
    Pose pose = *this;
    const Quat turn = rotation_about(axis::up, heading);
    for (Vec3* point : {&pose.hips, &pose.left_foot.at, &pose.right_foot.at, &pose.left.at, &pose.right.at})
        *point = position + turn * *point;
    // support_grip needs no turning, being measured in the frame of the held thing.
    for (float* yaw : {&pose.pelvis.y, &pose.chest.y, &pose.head.y, &pose.left_foot.yaw, &pose.right_foot.yaw,
                       &pose.left.angles.y, &pose.right.angles.y})
        *yaw += heading;
    return pose;
}
