/*
 * Shapes the twelve guns, the enemies' rifle, the knife and the bomb. Each gun function sets up a
 * GunKit with two colours, adds parts by their spans along z and ends with finish, which builds
 * the mesh and records the muzzle. The barrel has to come before a flash hider, brake or shroud,
 * because these are fitted to its end and decide where the muzzle lies. The public functions build
 * their results on first use and keep them in statics.
 */
#include "content/guns/guns.h"

#include "content/guns/gun_kit.h"
#include "platform/list.h"

namespace {

constexpr Color gunmetal = rgb(0x626a75), charcoal = rgb(0x434850), walnut = rgb(0x96592f), olive = rgb(0x6d7a49),
                sand = rgb(0xc2a676), slate = rgb(0x587089), frost = rgb(0xdde2e6), rust = rgb(0xa8452f),
                brass = rgb(0xd9a441);

GunModel tern() {
    GunKit gun(gunmetal, charcoal);
    gun.receiver(-0.06f, 0.19f);
    // Neighbouring parts share or overlap their ends so that no gap shows. The handguard starts at
    // 0.19, where the receiver stops, and the barrel starts at 0.3, a centimetre inside the
    // handguard's end at 0.31. The stock likewise takes the receiver's back, -0.06, as its front.
    gun.round_handguard(0.19f, 0.31f, 0.029f, 3);
    gun.barrel(0.3f, 0.38f, 0.011f);
    gun.wire_stock(-0.06f);
    gun.magazine(0.11f, 0.19f, 0.012f, 0.04f);
    gun.front_post(0.325f, 0.055f);
    gun.rear_notch(-0.02f);
    return gun.finish("Tern");
}

GunModel drover() {
    GunKit gun(charcoal, walnut);
    gun.receiver(-0.06f, 0.21f);
    gun.handguard(0.21f, 0.37f, 0.066f, 2);
    gun.barrel(0.36f, 0.55f, 0.01f);
    gun.flash_hider();
    gun.solid_stock(-0.06f, 0.03f);
    gun.magazine(0.1f, 0.18f, 0.075f);
    gun.front_post(0.51f, 0.055f);
    gun.rear_notch(0.17f);
    return gun.finish("Drover");
}

GunModel picket() {
    GunKit gun(gunmetal, olive);
    gun.receiver(-0.06f, 0.19f);
    gun.round_handguard(0.19f, 0.45f, 0.031f, 7);
    gun.barrel(0.44f, 0.6f, 0.01f);
    gun.flash_hider();
    gun.solid_stock(-0.06f, 0);
    gun.magazine(0.1f, 0.12f, 0.012f);
    // The handle takes the place of a rear notch, and the front post is 0.08 high where Tern and
    // Drover have 0.055.
    gun.carry_handle(-0.03f, 0.18f);
    gun.front_post(0.475f, 0.08f);
    return gun.finish("Picket");
}

GunModel jackal() {
    GunKit gun(sand.shaded(0.8f), sand);
    gun.receiver(-0.06f, 0.2f, 0.08f);
    gun.handguard(0.2f, 0.42f, 0.062f, 5);
    gun.barrel(0.41f, 0.48f, 0.011f);
    gun.flash_hider();
    gun.sliding_stock(-0.06f);
    gun.magazine(0.1f, 0.16f, 0.035f);
    // The rail covers the receiver and stops a centimetre short of the handguard's end at 0.42;
    // the dot sight at 0.08 stands within its span.
    gun.rail(-0.03f, 0.41f);
    gun.dot_sight(0.08f);
    gun.foregrip(0.35f);
    return gun.finish("Jackal");
}

// The magazine sits behind the grip, at z -0.17, so the receiver reaches far back and two shells
// do the work of stock and handguard.
GunModel mako() {
    GunKit gun(charcoal, slate);
    gun.receiver(-0.26f, 0.2f, 0.06f);
    gun.shell(
        {{-0.28f, 0.105f}, {-0.28f, -0.035f}, {-0.22f, -0.035f}, {-0.19f, 0.03f}, {-0.05f, 0.04f}, {-0.03f, 0.105f}},
        0.058f);
    // Points are z, then y. From the fore-end the outline drops to y -0.066 and runs back to z
    // -0.02, which leaves a thin strip below an open space in front of the grip. The outline is
    // therefore concave, and the order of its points matters.
    gun.shell({{0.1f, 0.108f},
               {0.3f, 0.108f},
               {0.36f, 0.07f},
               {0.3f, 0.025f},
               {0.16f, 0.02f},
               {0.12f, -0.066f},
               {-0.02f, -0.066f},
               {-0.02f, -0.05f},
               {0.1f, -0.046f}},
              0.056f);
    gun.barrel(0.3f, 0.4f, 0.012f);
    gun.muzzle_brake(0.034f);
    gun.magazine(-0.17f, 0.15f, 0.025f);
    gun.rail(-0.1f, 0.19f);
    gun.scope(-0.05f, 0.15f, 0.022f);
    return gun.finish("Mako");
}

// The drum stands in for a magazine. The bipod is at 0.53, just ahead of the handguard's end at
// 0.5, with its legs out.
GunModel anvil() {
    GunKit gun(charcoal, rust);
    gun.receiver(-0.08f, 0.25f, 0.09f);
    gun.handguard(0.25f, 0.5f, 0.078f, 6);
    gun.barrel(0.49f, 0.64f, 0.015f);
    gun.muzzle_brake(0.042f);
    gun.frame_stock(-0.08f);
    gun.drum(0.165f, 0.075f);
    gun.carry_handle(0.16f, 0.32f);
    gun.dot_sight(0.02f);
    gun.bipod(0.53f, false);
    return gun.finish("Anvil");
}

GunModel heron() {
    GunKit gun(gunmetal, walnut);
    gun.receiver(-0.05f, 0.18f, 0.05f);
    // The top edge, at 0.082, lies just under the bore at 0.085. A barrel of radius 0.01 reaches
    // down to 0.075, so it beds into the wood and its upper part stays in view.
    gun.shell({{-0.06f, 0.082f}, {0.47f, 0.082f}, {0.46f, 0.055f}, {0.15f, 0.032f}, {-0.06f, 0.04f}}, 0.054f);
    gun.barrel(0.18f, 0.76f, 0.01f);
    gun.solid_stock(-0.05f, 0.035f);
    gun.bolt_handle(0);
    gun.scope(-0.05f, 0.22f, 0.022f);
    gun.front_post(0.73f, 0.03f);
    return gun.finish("Heron");
}

GunModel warden() {
    GunKit gun(charcoal, olive);
    gun.receiver(-0.06f, 0.22f);
    gun.handguard(0.22f, 0.46f, 0.06f, 3);
    gun.barrel(0.45f, 0.76f, 0.01f);
    gun.flash_hider();
    gun.frame_stock(-0.06f);
    gun.magazine(0.11f, 0.1f, 0.025f, 0.075f);
    gun.scope(-0.06f, 0.23f, 0.025f);
    gun.front_post(0.72f, 0.05f);
    return gun.finish("Warden");
}

GunModel nightjar() {
    GunKit gun(charcoal, slate);
    gun.receiver(-0.06f, 0.2f);
    gun.handguard(0.2f, 0.33f, 0.07f, 2);
    // Only a stub, which ends level with the handguard at 0.33. It fixes where the shroud begins,
    // and the shroud, 0.36 long, then carries the muzzle forward.
    gun.barrel(0.32f, 0.33f, 0.012f);
    gun.shroud(0.36f, 0.025f);
    gun.wire_stock(-0.06f);
    gun.magazine(0.1f, 0.12f, 0.03f);
    gun.scope(-0.05f, 0.24f, 0.034f);
    return gun.finish("Nightjar");
}

GunModel sirocco() {
    GunKit gun(sand.shaded(0.75f), sand);
    gun.receiver(-0.07f, 0.22f);
    gun.round_handguard(0.22f, 0.56f, 0.028f, 5);
    gun.barrel(0.55f, 0.76f, 0.012f);
    gun.muzzle_brake(0.034f);
    gun.sliding_stock(-0.07f);
    gun.magazine(0.11f, 0.075f, 0, 0.085f);
    gun.bolt_handle(-0.01f);
    gun.rail(-0.04f, 0.22f);
    gun.scope(-0.07f, 0.28f, 0.03f);
    // Folded here, under the handguard that runs on to 0.56; the other bipods stand open.
    gun.bipod(0.52f, true);
    return gun.finish("Sirocco");
}

GunModel rime() {
    GunKit gun(gunmetal, frost);
    gun.receiver(-0.24f, 0.2f, 0.055f);
    // One outline makes butt, cheek rest and fore-end. The cheek rest is at y 0.125 and slopes
    // down to the bore's height by z -0.06, so that the barrel lies half sunk along the fore-end.
    // The magazine at -0.18 is again behind the grip.
    gun.shell({{-0.29f, 0.125f},
               {-0.1f, 0.125f},
               {-0.06f, 0.085f},
               {0.52f, 0.085f},
               {0.46f, 0.03f},
               {0.12f, 0.015f},
               {0.09f, 0.045f},
               {-0.2f, 0.025f},
               {-0.23f, -0.05f},
               {-0.29f, -0.05f}},
              0.058f);
    gun.barrel(0.2f, 0.72f, 0.014f);
    gun.shroud(0.15f, 0.022f);
    gun.magazine(-0.18f, 0.11f, 0, 0.085f);
    gun.bolt_handle(-0.05f);
    gun.scope(-0.06f, 0.3f, 0.033f);
    gun.bipod(0.44f, false);
    return gun.finish("Rime");
}

// The largest of the set: its receiver is the deepest, its barrel the thickest, and that barrel
// reaches furthest forward, to 0.92.
GunModel lastword() {
    GunKit gun(charcoal, brass);
    gun.receiver(-0.12f, 0.3f, 0.095f);
    gun.handguard(0.3f, 0.62f, 0.075f, 7);
    gun.barrel(0.61f, 0.92f, 0.017f);
    gun.muzzle_brake(0.066f);
    gun.frame_stock(-0.12f);
    gun.magazine(0.11f, 0.13f, 0.01f, 0.12f);
    gun.rail(-0.08f, 0.6f);
    gun.scope(-0.08f, 0.32f, 0.038f);
    gun.bipod(0.58f, false);
    return gun.finish("Lastword");
}

}  // namespace

const GunModel& gun_model(int number) {
    // The order is the weapon number, and is_sniper_rifle relies on it: number 7 reads entry 6,
    // Heron, the first of the sniper rifles. The list does not change once built, so references to
    // its entries stay good.
    static const List<GunModel> models{tern(),  drover(), picket(),   jackal(),  mako(), anvil(),
                                       heron(), warden(), nightjar(), sirocco(), rime(), lastword()};
    return models[number - 1];
}

const GunModel& enemy_rifle() {
    static const GunModel rifle = [] {
        // Used both for the end of the barrel and for the model's muzzle, so that the two cannot
        // drift apart.
        const Vec3 muzzle{0, GunKit::bore, 0.56f};
        MeshBuilder mesh;
        // Boxes are given by middle and size: this one ends at 0.07 + 0.14 = 0.21, just where the
        // next begins, at 0.29 - 0.08.
        mesh.box({0, 0.078f, 0.07f}, {0.046f, 0.075f, 0.28f}, GunKit::black);
        mesh.box({0, 0.078f, 0.29f}, {0.05f, 0.06f, 0.16f}, walnut);
        mesh.beam({0, 0.075f, -0.06f}, {0, 0.03f, -0.28f}, {0.04f, 0.08f}, walnut);
        mesh.beam({0, 0.05f, 0.01f}, {0, -0.055f, -0.02f}, {0.034f, 0.042f}, GunKit::black);
        mesh.beam({0, 0.05f, 0.13f}, {0, -0.11f, 0.18f}, {0.028f, 0.06f}, GunKit::black);
        mesh.cylinder({0, GunKit::bore, 0.36f}, muzzle, 0.013f, GunKit::steel, 5);
        return GunModel{"Rifle", mesh.build(), muzzle};
    }();
    return rifle;
}

Mesh knife_mesh() {
    static const Mesh knife = [] {
        MeshBuilder mesh;
        mesh.extrude_x({{0.06f, 0.016f}, {0.18f, 0.016f}, {0.25f, 0.004f}, {0.19f, -0.018f}, {0.06f, -0.018f}}, -0.003f,
                       0.003f, frost, 0.002f);
        // The guard covers the joint: it spans 0.052 to 0.06, the handle ends at 0.055 and the
        // blade starts at 0.06.
        mesh.box({0, 0, 0.056f}, {0.018f, 0.06f, 0.008f}, GunKit::steel);
        mesh.bevelled_box({0, 0, 0}, {0.022f, 0.03f, 0.11f}, 0.006f, GunKit::black);
        return mesh.build();
    }();
    return knife;
}

Mesh bomb_mesh() {
    static const Mesh bomb = [] {
        MeshBuilder mesh;
        mesh.ball({}, {0.045f, 0.058f, 0.045f}, olive);
        // The band's radius of 0.047 stands 2 mm proud of the ball's 0.045, so that it shows all
        // round. The origin is the middle of the ball.
        mesh.cylinder({0, -0.006f, 0}, {0, 0.006f, 0}, 0.047f, brass);
        mesh.cylinder({0, 0.05f, 0}, {0, 0.08f, 0}, 0.015f, GunKit::steel);
        mesh.beam({0, 0.08f, 0.008f}, {0, 0, 0.058f}, {0.014f, 0.004f}, GunKit::bright);
        return mesh.build();
    }();
    return bomb;
}
