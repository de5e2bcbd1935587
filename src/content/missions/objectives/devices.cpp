/*
 * Draws the props from boxes, panels and beams, which each function appends to the caller's
 * MeshBuilder without keeping anything between calls. Parts that move have functions of their own
 * and are drawn round their hinge or sliding origin, so a caller can give each its own object and
 * move that. The laptop case instead combines base and lid in one mesh, with the lid fixed open.
 */
#include "content/missions/objectives/devices.h"

namespace devices {

namespace {

constexpr Color cabinet = rgb(0x2d3238);
constexpr Color cabinet_edge = rgb(0x40474f);
constexpr Color bezel = rgb(0x1d2024);
constexpr Color steel = rgb(0x8d969e);
constexpr Color keys = rgb(0x3a3f45);
constexpr Color screen = rgb(0x1f6f8f);
constexpr Color led_green = rgb(0x56e07a);
constexpr Color led_amber = rgb(0xf0b53a);
constexpr Color charge = rgb(0xc9b98a);
constexpr Color tape = rgb(0x2b2b2b);
constexpr Color red_wire = rgb(0xc0392b);
constexpr Color blue_wire = rgb(0x2e6fb5);
constexpr Color readout = rgb(0xff4a32);

}  // namespace

void server_rack(MeshBuilder& mesh, bool with_tray) {
    constexpr float width = 0.8f, height = 2, depth = 1;
    mesh.bevelled_box({0, height / 2, 0}, {width, height, depth}, 0.02f, cabinet);
    mesh.box({0, height - 0.03f, 0}, {width + 0.02f, 0.06f, depth + 0.02f}, cabinet_edge);
    // Rows of servers behind the door, each with its lights.
    for (int row = 0; row < 14; ++row) {
        // Rows are 0.125 apart and 0.1 high: the last, row 13, runs from 1.745 to 1.845, below the
        // top trim at 1.94.
        const float y = 0.12f + 0.125f * static_cast<float>(row);
        // These two rows would fill 0.995 to 1.22, the height at which the tray goes in.
        if (with_tray && (row == 7 || row == 8)) continue;
        mesh.box({0, y + 0.05f, depth / 2 + 0.005f}, {width - 0.1f, 0.1f, 0.01f}, bezel);
        // An amber light falls where row + led is a multiple of 4: row 3 has it in the middle, row
        // 5 not at all. The panels lie 0.002 in front of the bezel, whose face is at 0.51, so the
        // surfaces don't flicker.
        for (int led = 0; led < 3; ++led)
            mesh.panel({-0.3f + 0.05f * static_cast<float>(led), y + 0.05f, depth / 2 + 0.012f}, {0.02f, 0.02f},
                       axis::forward, glowing((row + led) % 4 == 0 ? led_amber : led_green));
        mesh.panel({0.2f, y + 0.05f, depth / 2 + 0.012f}, {0.22f, 0.03f}, axis::forward, cabinet_edge);
    }
    if (with_tray) mesh.box({0, 1.05f, depth / 2 - 0.2f}, {width - 0.1f, 0.2f, 0.4f}, rgb(0x121417));
    mesh.box({0, 0.03f, 0}, {width + 0.04f, 0.06f, depth + 0.04f}, bezel);
}

void server_tray(MeshBuilder& mesh) {
    mesh.box({0, 0, 0}, {0.66f, 0.04f, 0.5f}, steel);
    mesh.box({0, 0.01f, 0.25f}, {0.7f, 0.08f, 0.03f}, bezel);
    // The rails run back to z = -0.65, past the shelf's rear edge at -0.25, so they still reach
    // into the rack once the tray is pulled out.
    mesh.mirrored([&] { mesh.box({0.34f, 0, -0.3f}, {0.02f, 0.05f, 0.7f}, steel.shaded(0.8f)); });
    mesh.box({0, 0.025f, 0.05f}, {0.5f, 0.012f, 0.26f}, keys);
}

void tray_lid(MeshBuilder& mesh) {
    mesh.box({0, 0.008f, 0.16f}, {0.5f, 0.016f, 0.32f}, cabinet_edge);
    mesh.panel({0, -0.001f, 0.16f}, {0.46f, 0.28f}, -axis::up, glowing(screen));
}

void laptop_base(MeshBuilder& mesh) {
    mesh.bevelled_box({0, 0.008f, 0}, {0.36f, 0.016f, 0.26f}, 0.004f, rgb(0x4a5058));
    mesh.panel({0, 0.017f, 0.02f}, {0.3f, 0.13f}, axis::up, keys);
    mesh.panel({0, 0.017f, -0.09f}, {0.1f, 0.05f}, axis::up, keys.shaded(1.3f));
}

void laptop_lid(MeshBuilder& mesh) {
    mesh.bevelled_box({0, 0.005f, -0.13f}, {0.36f, 0.01f, 0.26f}, 0.003f, rgb(0x4a5058));
    mesh.panel({0, -0.001f, -0.13f}, {0.32f, 0.2f}, -axis::up, glowing(screen));
}

void laptop_case(MeshBuilder& mesh) {
    constexpr Vec3 size{0.9f, case_top.y, 0.5f};
    mesh.bevelled_box({0, size.y / 2, 0}, size, 0.03f, rgb(0x3b4148));
    // Adding -size.y cancels the case's height, which leaves a band 0.92 by 0.04 by 0.52 that
    // stands out 0.01 all round.
    mesh.box({0, size.y * 0.55f, 0}, size + Vec3{0.02f, -size.y + 0.04f, 0.02f}, bezel);
    for (float x : {-0.25f, 0.25f}) mesh.box({x, size.y * 0.55f, -size.z / 2 - 0.02f}, {0.12f, 0.06f, 0.04f}, steel);
    // The laptop faces whoever kneels at the case's -z side, its lid up.
    mesh.placed({-0.2f, size.y, 0.02f}, {}, [&] {
        laptop_base(mesh);
        // The offset is the base's hinge; 100 degrees takes the lid ten past upright.
        mesh.placed({0, 0.015f, 0.13f}, {100, 0, 0}, [&] { laptop_lid(mesh); });
    });
}

void progress_bar(MeshBuilder& mesh, float length) {
    // Centred at half its length, so the left end stays on the origin and scaling x moves just the
    // right end.
    mesh.box({length / 2, 0, 0}, {length, 0.02f, 0.004f}, glowing(led_green));
}

void bomb(MeshBuilder& mesh) {
    for (float x : {-0.13f, 0.f, 0.13f}) mesh.bevelled_box({x, 0.06f, 0}, {0.12f, 0.12f, 0.3f}, 0.01f, charge);
    // Slightly wider and higher than the three blocks, which span 0.38 and end at 0.12, so the
    // tape shows on their surface.
    for (float z : {-0.09f, 0.09f}) mesh.box({0, 0.06f, z}, {0.41f, 0.125f, 0.04f}, tape);
    mesh.bevelled_box({0, 0.15f, 0}, {0.18f, 0.05f, 0.11f}, 0.01f, bezel);
    mesh.panel({0, 0.176f, 0}, {0.13f, 0.05f}, axis::up, glowing(readout));
    mesh.beam({-0.07f, 0.15f, 0.05f}, {-0.13f, 0.12f, 0.16f}, {0.012f, 0.012f}, red_wire);
    mesh.beam({0.07f, 0.15f, 0.05f}, {0.13f, 0.12f, 0.16f}, {0.012f, 0.012f}, blue_wire);
}

}  // namespace devices
