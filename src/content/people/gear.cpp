/*
 * Sculpts clothing and equipment straight into the mesh builders of a BodyParts, each piece going
 * to the part it should move with. Rounded pieces are stacks of rings given to add_form, whose
 * rows read as height, width, depth and an optional shift along z; boxes, beams and cones add the
 * hard details. Coordinates are local to the part, with +z to the front and -x to the wearer's
 * left. Nothing is returned or remembered between calls, so an outfit is a series of calls made
 * before BodyParts::build.
 */
#include "content/people/gear.h"

namespace gear {
namespace {

constexpr Color black = rgb(0x1e2024);

/// A pouch with a darker flap.
void pouch(MeshBuilder& mesh, Vec3 centre, Vec3 size, Color color) {
    mesh.box(centre, size, color);
    // The flap is centred 0.36 of the height above the middle and is 0.34 high, so it covers 0.19
    // to 0.53 and stands just over the top edge at 0.5. The extra 0.008 and 0.01 keep its sides
    // from coinciding with the pouch's and flickering.
    mesh.box(centre + Vec3{0, size.y * 0.36f, 0}, {size.x + 0.008f, size.y * 0.34f, size.z + 0.01f},
             color.shaded(0.8f));
}

}  // namespace

void hair(BodyParts& body, Color color) {
    add_form(body.head,
             {{0.11f, 0.13f, 0.08f, -0.05f},
              {0.18f, 0.186f, 0.14f, -0.034f},
              {0.235f, 0.186f, 0.225f, 0.01f},
              {0.275f, 0.165f, 0.215f, 0.014f},
              {0.3f, 0.1f, 0.13f, 0.01f}},
             color);
}

void beard(BodyParts& body, Color color) {
    add_form(body.head,
             {{0.025f, 0.085f, 0.08f, 0.072f}, {0.08f, 0.158f, 0.15f, 0.048f}, {0.122f, 0.172f, 0.14f, 0.052f}}, color);
}

void dark_glasses(BodyParts& body, Paint lenses) {
    add_form(body.head, {{0.158f, 0.182f, 0.12f, 0.066f}, {0.198f, 0.186f, 0.12f, 0.068f}}, lenses);
}

void eye_slit(BodyParts& body, Color skin) {
    add_form(body.head, {{0.155f, 0.16f, 0.09f, 0.0755f}, {0.2f, 0.16f, 0.09f, 0.0755f}}, skin);
    // The skin's front lies at 0.0755 + 0.09 / 2 = 0.1205 and the eyes reach 0.121 + 0.002 =
    // 0.123, so they show instead of being buried.
    body.head.mirrored([&] { body.head.box({0.031f, 0.176f, 0.121f}, {0.024f, 0.014f, 0.004f}, black); });
}

void helmet(BodyParts& body, Color shell, Color trim) {
    MeshBuilder& head = body.head;
    head.placed({0, 0.195f, 0.004f}, {-11, 0, 0}, [&] {
        add_form(head,
                 {{-0.005f, 0.215f, 0.25f}, {0.05f, 0.208f, 0.24f}, {0.098f, 0.155f, 0.185f}, {0.122f, 0.07f, 0.09f}},
                 shell, 10);
        add_form(head, {{0.008f, 0.221f, 0.256f}, {0.03f, 0.218f, 0.252f}}, trim, 10);
        head.box({0, 0.052f, 0.126f}, {0.045f, 0.05f, 0.025f}, trim);
    });
    // The neck guard is added after the tilted block, so its heights are plain head coordinates
    // and do not follow the shell's 11 degrees.
    add_form(head, {{0.115f, 0.18f, 0.09f, -0.062f}, {0.19f, 0.215f, 0.14f, -0.052f}}, shell);
}

void headset(BodyParts& body, Color color) {
    MeshBuilder& head = body.head;
    head.mirrored([&] { head.cone({0.08f, 0.15f, 0.012f}, {0.122f, 0.15f, 0.012f}, 0.05f, 0.038f, color, 6); });
    // This stays outside the mirrored call so that the microphone arm appears on the left side
    // only.
    head.beam({-0.105f, 0.13f, 0.03f}, {-0.05f, 0.095f, 0.135f}, {0.01f, 0.01f}, black);
}

void visor(BodyParts& body, Color mask, Paint glass) {
    add_form(body.head, {{0.03f, 0.1f, 0.1f, 0.085f}, {0.09f, 0.175f, 0.16f, 0.065f}, {0.155f, 0.19f, 0.16f, 0.06f}},
             mask);
    // The mask ends at 0.155 and the glasses start at 0.158, so the two heights must change
    // together or the seam opens.
    dark_glasses(body, glass);
}

void beret(BodyParts& body, Color color, Color badge) {
    MeshBuilder& head = body.head;
    add_form(head, {{0.215f, 0.19f, 0.228f, 0.01f}, {0.25f, 0.19f, 0.228f, 0.01f}}, color.shaded(0.7f));
    head.placed({0.022f, 0.245f, 0.008f}, {-6, 0, -15}, [&] {
        add_form(head, {{-0.005f, 0.19f, 0.21f}, {0.028f, 0.25f, 0.26f}, {0.066f, 0.16f, 0.18f}}, color, 10);
    });
    // The badge is left out of the tilted block, so it stays upright while the crown leans.
    head.box({-0.04f, 0.268f, 0.128f}, {0.028f, 0.034f, 0.016f}, badge);
}

void peaked_cap(BodyParts& body, Color crown, Color band) {
    MeshBuilder& head = body.head;
    add_form(head, {{0.215f, 0.192f, 0.23f, 0.01f}, {0.26f, 0.192f, 0.23f, 0.01f}}, band);
    head.placed({0, 0.255f, 0.012f}, {-10, 0, 0}, [&] {
        add_form(head, {{-0.01f, 0.18f, 0.21f}, {0.05f, 0.26f, 0.28f}, {0.075f, 0.2f, 0.22f}}, crown, 10);
    });
    // The first end is lower and further forward (0.2 high at z 0.155) than the second (0.228 at
    // 0.115), which makes the peak slope down over the brow.
    head.tapered_box({0, 0.2f, 0.155f}, {0.13f, 0.05f}, {0, 0.228f, 0.115f}, {0.18f, 0.06f}, black);
}

void headband(BodyParts& body, Color color) {
    MeshBuilder& head = body.head;
    add_form(head, {{0.208f, 0.185f, 0.224f, 0.012f}, {0.246f, 0.178f, 0.218f, 0.012f}}, color);
    head.mirrored([&] { head.beam({0, 0.23f, -0.1f}, {0.04f, 0.1f, -0.15f}, {0.035f, 0.008f}, color); });
}

void scarf(BodyParts& body, Color color) {
    add_form(body.chest, {{0.425f, 0.25f, 0.235f, 0.005f}, {0.475f, 0.215f, 0.205f}, {0.525f, 0.155f, 0.16f, -0.005f}},
             color);
    body.chest.tapered_box({0, 0.33f, 0.145f}, {0.02f, 0.02f}, {0, 0.45f, 0.1f}, {0.15f, 0.05f}, color);
}

void vest(BodyParts& body, Color color, Color pouches) {
    MeshBuilder& chest = body.chest;
    add_form(chest, {{0.035f, 0.335f, 0.255f}, {0.23f, 0.385f, 0.29f, 0.008f}, {0.38f, 0.3f, 0.265f, 0.002f}}, color);
    chest.mirrored([&] {
        // The profile points are pairs of z and height. Both ends sit at 0.37, just under the
        // vest's top ring at 0.38, so the strap meets the vest without a gap.
        chest.extrude_x({{-0.128f, 0.37f}, {-0.07f, 0.468f}, {0.055f, 0.468f}, {0.132f, 0.37f}}, 0.075f, 0.14f,
                        color.shaded(0.85f));
    });
    // Steps of 0.088 against a flap width of 0.072 + 0.008 = 0.08 leave 0.008 between neighbours;
    // wider pouches would merge.
    for (float x : {-0.088f, 0.f, 0.088f}) pouch(chest, {x, 0.125f, 0.155f}, {0.072f, 0.13f, 0.05f}, pouches);
}

void pack(BodyParts& body, Color color, Color straps, Color accent) {
    MeshBuilder& chest = body.chest;
    add_form(chest, {{0.07f, 0.19f, 0.06f, -0.16f}, {0.1f, 0.245f, 0.11f, -0.175f}, {0.33f, 0.235f, 0.11f, -0.18f}},
             color);
    add_form(chest, {{0.29f, 0.25f, 0.125f, -0.18f}, {0.37f, 0.24f, 0.115f, -0.175f}, {0.405f, 0.17f, 0.06f, -0.155f}},
             color.shaded(1.18f));
    // The panel is flat while the lid slopes, so it is set at the lid's rearmost depth, 0.18 +
    // 0.125 / 2 = 0.2425, to stay clear of the surface.
    chest.panel({0, 0.335f, -0.2425f}, {0.06f, 0.036f}, -axis::forward, Paint{accent, 0.35f});
    chest.mirrored([&] {
        chest.beam({0.055f, 0.1f, -0.232f}, {0.055f, 0.3f, -0.24f}, {0.022f, 0.01f}, straps);
        chest.box({0.055f, 0.265f, -0.243f}, {0.032f, 0.026f, 0.012f}, black);
    });
    pouch(chest, {0.148f, 0.16f, -0.135f}, {0.055f, 0.13f, 0.075f}, color);
    chest.box({-0.15f, 0.23f, -0.14f}, {0.055f, 0.15f, 0.065f}, black);
    // The aerial starts at 0.3, just inside the box, whose top is at 0.23 + 0.075 = 0.305.
    chest.cone({-0.155f, 0.3f, -0.145f}, {-0.185f, 0.68f, -0.19f}, 0.009f, 0.004f, black, 4);
}

void bandolier(BodyParts& body, Color strap, Color rounds) {
    MeshBuilder& chest = body.chest;
    chest.mirrored([&] {
        chest.placed({0, 0.24f, 0.006f}, {0, 0, 52}, [&] {
            add_form(chest, {{-0.03f, 0.5f, 0.268f}, {0.03f, 0.5f, 0.268f}}, strap);
        });
    });
    // The rounds repeat the strap's 52 degree turn but are not mirrored, so they line only one arm
    // of the cross. The strap's front is at 0.006 + 0.134 = 0.14, which a depth of 0.018 centred
    // on 0.143 straddles.
    chest.placed({0, 0.24f, 0.143f}, {0, 0, 52}, [&] {
        for (float along : {-0.105f, -0.035f, 0.035f, 0.105f})
            chest.box({along, 0, 0}, {0.03f, 0.075f, 0.018f}, rounds);
    });
}

void long_coat(BodyParts& body, Color color, Color trim) {
    add_form(body.pelvis, {{-0.34f, 0.49f, 0.33f, -0.015f}, {-0.07f, 0.4f, 0.28f, -0.008f}, {0.03f, 0.33f, 0.228f}},
             color);
    // The skirt is split between pelvis and thighs so that it can follow the legs. The pelvis
    // piece hangs to -0.34 and overlaps these, which hides the joint as they swing.
    add_form(body.thigh, {{0, 0.2f, 0.25f}, {-0.4f, 0.28f, 0.3f, -0.015f}}, color);
    add_form(body.thigh, {{-0.4f, 0.282f, 0.302f, -0.015f}, {-0.425f, 0.282f, 0.302f, -0.015f}}, trim);
    add_form(body.chest, {{0.44f, 0.19f, 0.17f, -0.015f}, {0.55f, 0.225f, 0.17f, -0.04f}}, black);
    body.chest.mirrored([&] {
        body.chest.box({0.2f, 0.452f, 0}, {0.14f, 0.028f, 0.12f}, trim);
        for (float y : {0.1f, 0.19f, 0.28f}) body.chest.box({0.055f, y, 0.122f}, {0.024f, 0.024f, 0.026f}, trim);
    });
}

void tie(BodyParts& body, Color color) {
    add_form(body.chest, {{0.455f, 0.17f, 0.165f}, {0.505f, 0.135f, 0.14f}}, rgb(0xffffff));
    body.chest.beam({0, 0.46f, 0.082f}, {0, 0.39f, 0.113f}, {0.035f, 0.014f}, color);
    // The blade starts at the very point where the knot's beam ends; move both together.
    body.chest.beam({0, 0.39f, 0.113f}, {0, 0.16f, 0.138f}, {0.05f, 0.014f}, color);
}

void belt_pouches(BodyParts& body, Color color) {
    pouch(body.pelvis, {0.075f, 0.02f, -0.135f}, {0.11f, 0.1f, 0.055f}, color);
    pouch(body.pelvis, {-0.085f, 0.015f, -0.132f}, {0.075f, 0.115f, 0.055f}, color);
    // The third pouch hangs on the left hip, clear of the side that holster uses.
    pouch(body.pelvis, {-0.185f, 0.01f, 0}, {0.05f, 0.11f, 0.09f}, color);
}

void shoulder_plates(BodyParts& body, Color color) {
    body.arm.placed({0.02f, 0, 0}, {0, 0, 14}, [&] {
        add_form(body.arm, {{-0.11f, 0.15f, 0.17f}, {0.035f, 0.17f, 0.19f}, {0.085f, 0.1f, 0.12f}}, color);
    });
}

void armbands(BodyParts& body, Color color) {
    add_form(body.arm, {{-0.08f, 0.128f, 0.148f}, {-0.15f, 0.123f, 0.143f}}, color, 6);
}

void cuffs(BodyParts& body, Color color) {
    add_form(body.forearm, {{0.025f, 0.09f, 0.1f}, {-0.05f, 0.112f, 0.125f}, {-0.105f, 0.108f, 0.12f}}, color, 6);
}

void knee_pads(BodyParts& body, Color color) {
    // The widest row is at the shin's own origin, so the pad stays centred on the joint and turns
    // with the lower leg.
    add_form(body.shin, {{0.055f, 0.07f, 0.04f, 0.055f}, {0, 0.115f, 0.08f, 0.055f}, {-0.11f, 0.09f, 0.06f, 0.055f}},
             color, 6);
}

void thigh_pockets(BodyParts& body, Color color) {
    pouch(body.thigh, {0.08f, -0.23f, 0}, {0.035f, 0.14f, 0.11f}, color);
}

void holster(BodyParts& body, Color color) {
    // Using the thigh builder here, as thigh_pockets does, would lose the limit to one leg.
    MeshBuilder& thigh = body.right_thigh_only;
    add_form(thigh, {{-0.17f, 0.178f, 0.214f}, {-0.2f, 0.175f, 0.21f}}, color, 6);
    thigh.tapered_box({0.112f, -0.27f, 0.01f}, {0.035f, 0.05f}, {0.115f, -0.1f, 0}, {0.045f, 0.09f}, color);
    thigh.beam({0.115f, -0.085f, 0.02f}, {0.115f, -0.06f, -0.07f}, {0.03f, 0.04f}, black);
}

}  // namespace gear
