/*
 * Models a person as one mesh for each bone, mostly by lofting solids through level
 * cross-sections. The BodyParts constructor fills the builders with the bare shape in the basic
 * colours, and more can be appended to them until build() turns them into meshes. Arms and legs
 * exist only as right ones up to that point; build() mirrors them, so what belongs to one side
 * alone needs a builder of its own.
 */
#include "content/people/anatomy.h"

#include <cmath>

// Sections may run either way: the head and trunk are listed from the bottom up, the limbs from
// the top down. Each ring has the same number of points in the same order, starting at the front
// and going round by the right, so that neighbouring rings match point for point.
void add_form(MeshBuilder& mesh, const std::vector<Section>& sections, Paint paint, int sides) {
    // Eight sides make a box with cut corners, flat in front and behind; any other number makes an oval.
    static const Vec2 cut_box[] = {{0.56f, 1},   {1, 0.5f},   {1, -0.5f}, {0.56f, -1},
                                   {-0.56f, -1}, {-1, -0.5f}, {-1, 0.5f}, {-0.56f, 1}};
    std::vector<MeshBuilder::Ring> rings;
    for (const Section& section : sections) {
        auto& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            // The half step turns a flat side to the front: six sides put their corners at 30, 90,
            // 150 degrees and so on.
            const float angle = 2 * pi * (float(i) + 0.5f) / float(sides);
            // The 1.1 makes up for what flat sides cut off an oval. With six sides the front lies
            // at 1.1 * cos 30 = 0.95 of the half depth, and the side corners at 1.1 of the half
            // width.
            const Vec2 point = sides == 8 ? cut_box[i] : Vec2{std::sin(angle), std::cos(angle)} * 1.1f;
            ring.emplace_back(point.x * section.width / 2, section.y, section.z + point.y * section.depth / 2);
        }
    }
    mesh.loft(rings, paint);
}

namespace {

constexpr int limb_sides = 6;
constexpr Color dark = rgb(0x1c1b1e);

void add_head(MeshBuilder& head, const Basics& basics) {
    add_form(head, {{-0.03f, 0.11f, 0.12f}, {0.1f, 0.1f, 0.11f}}, basics.face.shaded(0.88f), limb_sides);
    add_form(head,
             {{0.04f, 0.09f, 0.1f, 0.055f},
              {0.085f, 0.15f, 0.185f, 0.022f},
              {0.15f, 0.175f, 0.21f, 0.012f},
              {0.235f, 0.17f, 0.21f, 0.012f},
              {0.28f, 0.11f, 0.14f, 0.005f}},
             basics.face);
    head.tapered_box({0, 0.125f, 0.124f}, {0.034f, 0.03f}, {0, 0.18f, 0.116f}, {0.018f, 0.006f},
                     basics.face.shaded(0.94f));
    // The face is flat here at z 0.012 + 0.21 / 2 = 0.117. The panels sit at 0.1195, just in
    // front, since flush ones would flicker against the skin.
    head.mirrored([&] {
        head.panel({0.033f, 0.172f, 0.1195f}, {0.024f, 0.014f}, axis::forward, dark);
        head.placed({0.034f, 0.193f, 0.1195f}, {0, 0, 10}, [&] {
            head.panel({}, {0.038f, 0.009f}, axis::forward, dark);
        });
    });
    head.panel({0, 0.098f, 0.1165f}, {0.05f, 0.007f}, axis::forward, basics.face.shaded(0.55f));
}

// Limb parts begin a little above their bone's origin, as the shin does at 0.03, so that they
// overlap the part before them and a bent joint shows no gap.
void add_leg(BodyParts& parts, const Basics& basics) {
    add_form(parts.thigh,
             {{0.07f, 0.12f, 0.15f},
              {-0.06f, 0.18f, 0.22f},
              {-0.28f, 0.16f, 0.19f},
              {-0.44f, 0.125f, 0.145f},
              {-0.49f, 0.08f, 0.08f}},
             basics.trousers, limb_sides);
    add_form(parts.shin, {{0.03f, 0.11f, 0.12f}, {-0.11f, 0.135f, 0.165f, -0.01f}, {-0.25f, 0.125f, 0.145f}},
             basics.trousers, limb_sides);
    // The boot starts 0.01 above the trousers' end and is narrower there, 0.105 against 0.125, so
    // its top edge hides inside the leg.
    add_form(parts.shin, {{-0.24f, 0.105f, 0.125f}, {-0.45f, 0.09f, 0.11f}}, basics.boots, limb_sides);
    parts.foot.extrude_x(
        {{-0.07f, -0.065f}, {-0.06f, 0.02f}, {0.05f, 0.02f}, {0.11f, -0.015f}, {0.175f, -0.03f}, {0.185f, -0.065f}},
        -0.052f, 0.052f, basics.boots);
    // The sole's top, at -0.064, just overlaps the upper's underside at -0.065, and it sticks out
    // slightly all round.
    parts.foot.box({0, -0.077f, 0.058f}, {0.112f, 0.026f, 0.266f}, basics.boots.shaded(0.55f));
}

void add_arm(BodyParts& parts, const Basics& basics) {
    add_form(parts.arm,
             {{0.045f, 0.05f, 0.08f},
              {-0.02f, 0.125f, 0.145f},
              {-0.15f, 0.115f, 0.135f},
              {-0.3f, 0.09f, 0.1f},
              {-0.335f, 0.05f, 0.05f}},
             basics.upper_arms, limb_sides);
    add_form(parts.forearm, {{0.02f, 0.075f, 0.085f}, {-0.07f, 0.098f, 0.11f}, {-0.27f, 0.06f, 0.07f}}, basics.forearms,
             limb_sides);
    add_form(parts.hand, {{0.015f, 0.06f, 0.07f}, {-0.07f, 0.072f, 0.105f}, {-0.115f, 0.055f, 0.085f}}, basics.hands,
             limb_sides);
    // At minus x this is the inner side of a right hand, and mirroring keeps it inside on the
    // left.
    parts.hand.beam({-0.02f, -0.02f, 0.035f}, {-0.03f, -0.085f, 0.055f}, {0.028f, 0.028f}, basics.hands);
}

}  // namespace

BodyParts::BodyParts(const Basics& basics) {
    add_form(pelvis, {{-0.14f, 0.18f, 0.14f}, {-0.06f, 0.34f, 0.235f, -0.008f}, {0.04f, 0.32f, 0.215f}},
             basics.trousers);
    add_form(pelvis, {{0.03f, 0.335f, 0.23f}, {0.09f, 0.32f, 0.225f}}, basics.belt);
    add_form(chest,
             {{-0.08f, 0.26f, 0.17f},
              {0.02f, 0.3f, 0.21f},
              {0.24f, 0.36f, 0.245f, 0.008f},
              {0.39f, 0.4f, 0.215f},
              {0.445f, 0.32f, 0.16f, -0.008f},
              {0.48f, 0.14f, 0.13f, -0.008f}},
             basics.shirt);
    add_head(head, basics);
    add_arm(*this, basics);
    add_leg(*this, basics);
}

PerBone<Mesh> BodyParts::build(float breadth) const {
    const auto sized = [&](const MeshBuilder& part, float side, MeshBuilder extra = {}) {
        MeshBuilder mesh;
        extra.append(part.build());
        // A negative x scale mirrors the part for the left side. Height keeps a scale of 1, so
        // that a broad person still fits the skeleton: at breadth 1.1 a thigh 0.18 wide becomes
        // 0.198 wide and no longer.
        mesh.append(extra.build(), {}, {}, {side * breadth, 1, breadth});
        return mesh.build();
    };
    constexpr float left = -1, right = 1;
    // The order must be that of the bone ids, because the meshes are looked up by id.
    return {sized(pelvis, right),
            sized(chest, right),
            head.build(),
            sized(arm, left),
            sized(forearm, left),
            sized(hand, left),
            sized(arm, right),
            sized(forearm, right),
            sized(hand, right),
            sized(thigh, left),
            sized(shin, left),
            sized(foot, left),
            sized(thigh, right, right_thigh_only),
            sized(shin, right),
            sized(foot, right)};
}
