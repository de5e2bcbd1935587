/*
 * Puts a gun's mesh together part by part, with each method adding shapes to one shared builder.
 * Forward is +z, the grip is near the origin, and many heights are taken from `bore`, the barrel's
 * line, or `deck`, the receiver's top. The barrel sets the muzzle point, and the flash hider,
 * brake and shroud start there and push it forward, so the barrel comes first. The stocks all
 * reach back to the same `butt` and close with a pad.
 */
#include "content/guns/gun_kit.h"

namespace {

constexpr float butt = -0.28f;
constexpr Color lens = rgb(0x58b4d8);

}  // namespace

// The grip, trigger guard and trigger are the same on each gun, which lets one pair of hands fit
// them all.
GunKit::GunKit(Color frame, Color furniture) : frame_(frame), furniture_(furniture) {
    slab({{-0.012f, 0.05f}, {0.032f, 0.05f}, {0.004f, -0.062f}, {-0.044f, -0.052f}}, 0.034f, furniture_.shaded(0.8f));
    mesh_.beam({0, 0.008f, 0.02f}, {0, 0.008f, 0.075f}, {0.012f, 0.005f}, black);
    mesh_.beam({0, 0.008f, 0.073f}, {0, 0.045f, 0.084f}, {0.012f, 0.005f}, black);
    mesh_.beam({0, 0.045f, 0.046f}, {0, 0.018f, 0.053f}, {0.006f, 0.006f}, bright);
}

// Outline points are (z, height), and the shape is spread half of `width` to either side of the
// middle. The outlines here all run clockwise as seen with the front to the right; keep new ones
// the same.
void GunKit::slab(const MeshBuilder::Outline& side_view, float width, Color color) {
    mesh_.extrude_x(side_view, -width / 2, width / 2, color, 0.004f);
}

void GunKit::tube(float back, float front, float radius, Color color, float height) {
    mesh_.cylinder({0, height, back}, {0, height, front}, radius, color);
}

void GunKit::receiver(float back, float front, float depth) {
    const float belly = deck - depth;
    slab({{back, belly}, {back, deck - 0.018f}, {back + 0.025f, deck}, {front, deck}, {front, belly}}, 0.046f, frame_);
    const float middle = (back + front) / 2;
    // This panel and the seam below it are 0.049 and 0.048 wide on a body of 0.046, so they stand
    // out by 0.0015 and 0.001 on each side. At equal width the faces would coincide and flicker.
    mesh_.box({0, bore + 0.008f, middle + 0.03f}, {0.049f, 0.017f, 0.07f}, black);
    mesh_.box({0, bore - 0.014f, middle}, {0.048f, 0.004f, front - back - 0.02f}, frame_.shaded(0.65f));
    mesh_.cylinder({-0.027f, 0.056f, 0.01f}, {0.027f, 0.056f, 0.01f}, 0.006f, bright, 6);
}

void GunKit::shell(const MeshBuilder::Outline& side_view, float width) { slab(side_view, width, furniture_); }

void GunKit::handguard(float back, float front, float depth, int vents) {
    const float top = deck - 0.004f;
    shell({{back, top}, {front, top}, {front, top - depth * 0.7f}, {front - 0.03f, top - depth}, {back, top - depth}},
          0.052f);
    // Leaves 0.01 free at both ends and shares out the rest. A guard 0.22 long with 4 vents gives
    // a pitch of 0.05: vents 0.0275 long, centred 0.035, 0.085, 0.135 and 0.185 from the back.
    const float pitch = (front - back - 0.02f) / static_cast<float>(vents);
    for (int vent = 0; vent < vents; ++vent)
        mesh_.box({0, bore + 0.004f, back + 0.01f + pitch * (vent + 0.5f)}, {0.054f, 0.012f, pitch * 0.55f}, black);
}

void GunKit::round_handguard(float back, float front, float radius, int ribs) {
    tube(back, front, radius, furniture_, bore - 0.006f);
    for (int rib = 0; rib < ribs; ++rib) {
        // The half step keeps ribs off the ends: 4 of them sit at 1/8, 3/8, 5/8 and 7/8 of the
        // length.
        const float at = blend(back, front, (rib + 0.5f) / static_cast<float>(ribs));
        tube(at - 0.004f, at + 0.004f, radius + 0.003f, furniture_.shaded(0.65f), bore - 0.006f);
    }
}

void GunKit::barrel(float back, float front, float radius) {
    tube(back, front, radius, steel);
    // Set outright, where the attachments add to it. A barrel added after one of them would drop
    // the length it had gained.
    muzzle_ = front;
}

void GunKit::flash_hider() {
    mesh_.cone({0, bore, muzzle_}, {0, bore, muzzle_ + 0.045f}, 0.012f, 0.016f, black);
    muzzle_ += 0.045f;
}

void GunKit::muzzle_brake(float width) {
    mesh_.bevelled_box({0, bore, muzzle_ + 0.04f}, {width, width * 0.75f, 0.08f}, 0.005f, steel);
    for (float port : {0.025f, 0.055f})
        mesh_.box({0, bore, muzzle_ + port}, {width + 0.002f, width * 0.4f, 0.014f}, black);
    muzzle_ += 0.08f;
}

void GunKit::shroud(float length, float radius) {
    tube(muzzle_, muzzle_ + length, radius, black);
    // For a length of 0.2 the bands cover 0.01 to 0.025 and 0.17 to 0.185 from the old muzzle, so
    // the muzzle may only move on after this line.
    for (float band : {0.01f, length - 0.03f}) tube(muzzle_ + band, muzzle_ + band + 0.015f, radius + 0.002f, steel);
    muzzle_ += length;
}

void GunKit::butt_pad(float top, float bottom) {
    // The pad reaches 0.004 past both edges of the stock. `top` must be the higher of the two.
    mesh_.bevelled_box({0, (top + bottom) / 2, butt}, {0.044f, top - bottom + 0.008f, 0.022f}, 0.005f, black);
}

// `drop` lowers the rear while the front stays put. With 0.02 the top edge runs from 0.1 through
// 0.09 to 0.08 at the butt, and the pad follows.
void GunKit::solid_stock(float front, float drop) {
    shell(
        {{front, 0.1f}, {front, 0.045f}, {butt, -0.03f - drop}, {butt, 0.1f - drop}, {front - 0.06f, 0.1f - drop / 2}},
        0.04f);
    butt_pad(0.1f - drop, -0.03f - drop);
}

void GunKit::wire_stock(float front) {
    mesh_.beam({0, 0.095f, front}, {0, 0.09f, butt}, {0.016f, 0.013f}, steel);
    mesh_.beam({0, 0.055f, front}, {0, -0.012f, butt}, {0.016f, 0.013f}, steel);
    butt_pad(0.095f, -0.02f);
}

// `front` moves only the end of the tube; the stock on it is fixed, from -0.15 back to the butt.
void GunKit::sliding_stock(float front) {
    tube(butt, front, 0.016f, black);
    shell({{-0.15f, 0.108f}, {-0.15f, 0.06f}, {-0.22f, 0.045f}, {-0.255f, -0.015f}, {butt, -0.015f}, {butt, 0.108f}},
          0.042f);
    butt_pad(0.108f, -0.015f);
}

void GunKit::frame_stock(float front) {
    shell({{front, 0.1f}, {front, 0.06f}, {-0.24f, 0.06f}, {-0.24f, -0.045f}, {butt, -0.045f}, {butt, 0.1f}}, 0.038f);
    mesh_.beam({0, -0.046f, -0.03f}, {0, -0.034f, -0.25f}, {0.026f, 0.018f}, furniture_);
    mesh_.bevelled_box({0, 0.118f, -0.19f}, {0.042f, 0.024f, 0.11f}, 0.006f, black);
    butt_pad(0.1f, -0.045f);
}

void GunKit::magazine(float at, float length, float sweep, float depth) {
    // The curve is two straight pieces: 55% of the way down just 30% of the sweep is done, so the
    // lower part leans more. A length of 0.2 and a sweep of 0.05 put the waist at -0.065, shifted
    // by 0.015. No sweep gives a plain upright box.
    const float top = 0.045f, waist = top - length * 0.55f, foot = top - length, bend = at + sweep * 0.3f;
    // Tilts the foot to suit the lean. With the same numbers the rear corner is at -0.165 and the
    // front one at -0.145.
    const float heel = foot - sweep * 0.2f, toe = foot + sweep * 0.2f;
    slab({{at, top},
          {at + depth, top},
          {bend + depth, waist},
          {at + sweep + depth, toe},
          {at + sweep, heel},
          {bend, waist - sweep * 0.2f}},
         0.028f, black);
    mesh_.beam({0, heel, at + sweep - 0.003f}, {0, toe, at + sweep + depth + 0.003f}, {0.032f, 0.008f}, steel);
    mesh_.box({0, 0.032f, at + depth / 2}, {0.038f, 0.03f, depth + 0.012f}, frame_);
}

void GunKit::drum(float at, float radius) {
    // Hangs the drum by its top, which stays at 0.05 whatever the radius.
    const float height = 0.05f - radius;
    mesh_.cylinder({-0.04f, height, at}, {0.04f, height, at}, radius, black, 12);
    mesh_.cylinder({-0.044f, height, at}, {0.044f, height, at}, radius * 0.4f, steel, 12);
}

void GunKit::foregrip(float at) { mesh_.cone({0, 0.06f, at}, {0, -0.04f, at + 0.006f}, 0.018f, 0.015f, black); }

void GunKit::bipod(float at, bool folded) {
    mesh_.box({0, 0.058f, at}, {0.04f, 0.03f, 0.028f}, black);
    // Folded, the leg points forward, just 0.01 below its pivot. Open, it goes 0.16 down and
    // spreads out to 0.07. This is the leg on the +x side; the mirroring makes the other.
    const Vec3 foot = folded ? Vec3{0.022f, 0.04f, at + 0.17f} : Vec3{0.07f, -0.11f, at + 0.05f};
    mesh_.mirrored([&] {
        mesh_.cylinder({0.014f, 0.05f, at}, foot, 0.006f, steel, 5);
        mesh_.box(foot, Vec3{0.018f}, black);
    });
}

void GunKit::bolt_handle(float at) {
    mesh_.cylinder({0.015f, 0.1f, at}, {0.055f, 0.07f, at - 0.01f}, 0.005f, bright, 5);
    mesh_.ball({0.057f, 0.068f, at - 0.01f}, Vec3{0.012f}, black, 6);
}

void GunKit::rail(float back, float front) {
    mesh_.box({0, deck + 0.002f, (back + front) / 2}, {0.02f, 0.012f, front - back}, black);
    // Teeth 0.014 long at every 0.028 leave gaps as long as the teeth.
    for (float at = back + 0.01f; at < front; at += 0.028f)
        mesh_.box({0, deck + 0.009f, at}, {0.024f, 0.006f, 0.014f}, steel);
}

void GunKit::front_post(float at, float height) {
    // The foot starts below the bore so that it is sunk into the barrel. `height` counts from the
    // bore, not from the barrel's upper side.
    mesh_.tapered_box({0, bore - 0.014f, at}, {0.022f, 0.036f}, {0, bore + height, at + 0.008f}, {0.006f, 0.01f},
                      black);
}

void GunKit::rear_notch(float at) {
    // Each half is 0.008 wide and centred 0.009 from the middle, which leaves a notch of 0.01
    // between them.
    mesh_.mirrored([&] { mesh_.box({0.009f, deck + 0.012f, at}, {0.008f, 0.026f, 0.016f}, black); });
}

void GunKit::carry_handle(float back, float front) {
    constexpr float top = deck + 0.05f;
    mesh_.beam({0, top, back + 0.01f}, {0, top - 0.006f, front - 0.025f}, {0.022f, 0.016f}, frame_);
    mesh_.beam({0, deck - 0.005f, back}, {0, top + 0.014f, back + 0.018f}, {0.024f, 0.03f}, frame_);
    mesh_.beam({0, deck - 0.005f, front}, {0, top - 0.002f, front - 0.032f}, {0.022f, 0.018f}, frame_);
}

void GunKit::dot_sight(float at) {
    constexpr float height = deck + 0.042f;
    mesh_.box({0, deck + 0.018f, at}, {0.024f, 0.02f, 0.04f}, steel);
    tube(at - 0.03f, at + 0.03f, 0.02f, black, height);
    // The tube is solid, so the glass runs 0.001 past it at both ends to be seen.
    mesh_.cylinder({0, height, at - 0.031f}, {0, height, at + 0.031f}, 0.014f, Paint{lens, 0.5f});
}

void GunKit::scope(float back, float front, float bell) {
    // Counting `bell` in keeps the widest part 0.018 clear of the deck, however large it is.
    const float height = deck + 0.018f + bell, middle = (back + front) / 2;
    auto at = [&](float z) { return Vec3{0, height, z}; };
    tube(back, front, 0.015f, black, height);
    tube(back, back + 0.045f, 0.021f, black, height);
    // The eyepiece takes the first 0.045 and the flare and bell the last 0.09, so a scope should
    // be longer than 0.135 to show any plain tube.
    mesh_.cone(at(front - 0.09f), at(front - 0.045f), 0.015f, bell, black);
    tube(front - 0.045f, front, bell, black, height);
    mesh_.cylinder(at(back - 0.001f), at(back), 0.016f, Paint{lens, 0.5f});
    mesh_.cylinder(at(front), at(front + 0.001f), bell * 0.8f, Paint{lens, 0.5f});
    mesh_.cylinder(at(middle - 0.015f), at(middle - 0.015f) + Vec3{0, 0.032f, 0}, 0.011f, steel);
    mesh_.cylinder(at(middle - 0.015f), at(middle - 0.015f) + Vec3{0.03f, 0, 0}, 0.011f, steel);
    // The rings stand 0.04 before and behind the two knobs, which sit at `middle` - 0.015.
    for (float ring : {middle - 0.055f, middle + 0.025f}) {
        tube(ring - 0.007f, ring + 0.007f, 0.019f, steel, height);
        mesh_.box({0, (deck + height) / 2, ring}, {0.018f, height - deck, 0.014f}, steel);
    }
}
