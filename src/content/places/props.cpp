/*
 * Builds each prop from simple shapes in the scenery's mesh and, for those that should block, adds
 * a few plain boxes as colliders that follow the shape only roughly. A prop is modelled round its
 * own origin with the ground at y 0, and whoever puts it decides where it stands and how it is
 * turned. Props of fixed size are plain functions; those with a size, length or colour return a
 * closure that keeps copies of these and draws when it is called. Larger props put smaller ones,
 * whose colliders come with them. Small differences in shade, angle and colour come from the
 * scenery's random source.
 */
#include "content/places/props.h"

#include <cmath>

namespace props {

namespace {

constexpr Color timber = rgb(0xb98d58);
constexpr Color dark_timber = rgb(0x8a6238);
constexpr Color iron = rgb(0x3c434b);
constexpr Color galvanised = rgb(0x9aa4ab);
constexpr Color rubber = rgb(0x26292d);
constexpr Color glass = rgb(0x2f4a60);
constexpr Color warning_yellow = rgb(0xeab535);
constexpr Color drum_colors[] = {rgb(0x3572a5), rgb(0x3f7d8c), rgb(0x5c7f55), rgb(0x7d8790)};

// The height that Place asks of low cover. The barrier, the sandbags and the crate row are sized
// by it, but the drums in drum_row reach it through numbers of their own, 0.12 of base and 0.98 of
// drum.
constexpr float cover_height = 1.1f;

// Draws only; the collider is left to the caller. The boards sit 0.03 behind the frame at the
// sides, but their top is 0.01 above the upper batten, which is a full slab and would otherwise
// cover the lid.
void draw_crate(MeshBuilder& mesh, Vec3 size, float shade) {
    constexpr float batten = 0.11f;
    const Color frame = dark_timber.shaded(shade);
    mesh.box({0, size.y / 2, 0}, size - Vec3{0.06f, 0.02f, 0.06f}, timber.shaded(shade));
    for (float y : {batten / 2, size.y - batten / 2 - 0.02f}) mesh.box({0, y, 0}, {size.x, batten, size.z}, frame);
    const Vec3 corner = (size - Vec3{batten}) * 0.5f;
    for (float side : {-1.f, 1.f}) {
        // One post per side becomes two by mirroring in x. The extra 0.01 of width brings the
        // posts 0.005 out past the battens, so their faces don't coincide.
        mesh.mirrored([&] {
            mesh.box({corner.x, size.y / 2, side * corner.z}, {batten + 0.01f, size.y, batten + 0.01f}, frame);
        });
        // The diagonal brace lies between the boards, 0.03 in, and the frame's outer face. Both
        // sides use the same corner order, so the direction given has to settle which way the face
        // looks.
        const float z = side * (size.z / 2 - 0.01f);
        mesh.face_towards({0, 0, side},
                          {{-corner.x, batten, z},
                           {-corner.x + 0.16f, batten, z},
                           {corner.x, size.y - batten, z},
                           {corner.x - 0.16f, size.y - batten, z}},
                          frame);
    }
}

// The base is the centre of the drum's underside. The hoops scale with the height, at 0.30 and
// 0.62 on a drum of 0.92, and stand 0.018 out from the body so that it doesn't swallow them.
void draw_drum(MeshBuilder& mesh, Vec3 base, Color color, float height = 0.92f) {
    constexpr float radius = 0.32f;
    mesh.cylinder(base, base + Vec3{0, height, 0}, radius, color);
    for (float y : {0.33f, 0.67f}) {
        const Vec3 hoop = base + Vec3{0, height * y, 0};
        mesh.cylinder(hoop - Vec3{0, 0.025f, 0}, hoop + Vec3{0, 0.025f, 0}, radius + 0.018f, color.shaded(0.72f));
    }
}

// Bearers up to 0.12 and slats from there to 0.16: this total is the step that pallet_stack uses
// between layers.
void draw_pallet(MeshBuilder& mesh, float shade) {
    for (float x : {-0.54f, 0.f, 0.54f}) mesh.box({x, 0.06f, 0}, {0.12f, 0.12f, 0.96f}, dark_timber.shaded(shade));
    for (float z : {-0.36f, 0.f, 0.36f}) mesh.box({0, 0.14f, z}, {1.24f, 0.04f, 0.27f}, timber.shaded(shade));
}

// The hub reaches past the tyre only towards +x, to 0.22 on a wheel 0.4 wide. Draw wheels on the
// +x side and mirror them, so that the hubs face outwards on both sides.
void draw_wheel(MeshBuilder& mesh, Vec3 centre, float radius, float width) {
    const Vec3 half{width / 2, 0, 0};
    mesh.cylinder(centre - half, centre + half, radius, rubber, 10);
    mesh.cylinder(centre, centre + half * 1.1f, radius * 0.5f, galvanised, 6);
}

}  // namespace

// The profile is given as depth and height, then drawn out along x. The collider is 0.5 deep,
// between the 0.38 of the upright part and the 0.76 of the foot, so the toes stick out of it.
void concrete_barrier(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    const Color color = rgb(0xcbc7bc).shaded(scenery.chance().real(0.94f, 1.03f));
    constexpr float waist = 0.19f;
    mesh.extrude_x({{-0.38f, 0},
                    {-0.38f, 0.14f},
                    {-waist, 0.42f},
                    {-waist, 1.04f},
                    {-0.13f, cover_height},
                    {0.13f, cover_height},
                    {waist, 1.04f},
                    {waist, 0.42f},
                    {0.38f, 0.14f},
                    {0.38f, 0}},
                   -1.4f, 1.4f, color);
    // Eight slanted stripes, each starting where the last one ends, cover -1.3 to 1.3. They lie
    // between 0.68 and 0.94, on the upright part of the profile, and 0.006 in front of it.
    constexpr int stripes = 8;
    for (float side : {-1.f, 1.f}) {
        const float z = side * (waist + 0.006f);
        for (int i = 0; i < stripes; ++i) {
            const float x = -1.3f + 0.3f * i;
            mesh.face_towards({0, 0, side},
                              {{x, 0.68f, z}, {x + 0.3f, 0.68f, z}, {x + 0.5f, 0.94f, z}, {x + 0.2f, 0.94f, z}},
                              i % 2 ? iron : warning_yellow);
        }
    }
    scenery.solid({0, cover_height / 2, 0}, {2.8f, cover_height, 0.5f}, Surface::concrete);
}

void sandbags(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    constexpr int rows = 4;
    constexpr float bag = 0.68f, thickness = cover_height / rows;
    // A six-sided cross-section of a bag at x. The loft joins the rings point by point, so each
    // must list its points in the same order; the smaller end rings give the bag its rounded ends.
    const auto ring = [](float x, float half_height, float half_depth) {
        return MeshBuilder::Ring{
            {x, 0, -half_depth}, {x, half_height, -half_depth * 0.55f}, {x, half_height, half_depth * 0.55f},
            {x, 0, half_depth},  {x, -half_height, half_depth * 0.55f}, {x, -half_height, -half_depth * 0.55f}};
    };
    for (int row = 0; row < rows; ++row) {
        // Odd rows break the joints with bags a little shorter.
        const int count = 4 + row % 2;
        // Four bags of 0.68 or five of 0.544 both fill 2.72, so the rows end flush. Each row is
        // also a little less deep than the one below.
        const float length = 4 * bag / count, half = length / 2, depth = 0.38f - 0.03f * row;
        for (int i = 0; i < count; ++i) {
            const Color color = rgb(0xb9a377).shaded(scenery.chance().real(0.88f, 1.06f));
            // The division by 2.f keeps the half: four bags centre on -1.5 to 1.5 lengths, where
            // whole numbers would shift the row sideways. Layers are 0.275 apart and the bags up
            // to 0.29 thick, so no gaps show between rows.
            const Vec3 centre{(i - (count - 1) / 2.f) * length, (row + 0.5f) * thickness, 0};
            mesh.placed(centre, {0, scenery.chance().real(-5, 5), 0}, [&] {
                mesh.loft({ring(-half, 0.1f, depth * 0.72f), ring(-half * 0.55f, 0.145f, depth),
                           ring(half * 0.55f, 0.145f, depth), ring(half, 0.1f, depth * 0.72f)},
                          color);
            });
        }
    }
    scenery.solid({0, cover_height / 2, 0}, {4 * bag, cover_height, 0.6f}, Surface::dirt);
}

// Unturned, the crates span -1.37 to 0.13 and 0.16 to 1.36: a row 2.73 wide with a gap of 0.03,
// within the width that Place allows for cover.
void crate_row(Scenery& scenery) {
    scenery.put(crate({1.5f, cover_height, 0.86f}), {-0.62f, 0, 0});
    scenery.put(crate({1.2f, cover_height, 0.8f}), {0.76f, 0, 0}, scenery.chance().real(-5, 5));
}

void drum_row(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    mesh.box({0, 0.06f, 0}, {2.8f, 0.12f, 0.8f}, dark_timber);
    const Color color = scenery.any_of(drum_colors);
    for (int i = 0; i < 4; ++i)
        draw_drum(mesh, {(i - 1.5f) * 0.66f, 0.12f, 0}, scenery.chance().chance(0.3f) ? galvanised : color, 0.98f);
    // One box spans all four drums, so the narrow gaps between them are closed to shots as well.
    scenery.solid({0, cover_height / 2, 0}, {2.64f, cover_height, 0.6f}, Surface::metal);
}

Prop crate(Vec3 size) {
    return [=](Scenery& scenery) {
        draw_crate(scenery.mesh(), size, scenery.chance().real(0.9f, 1.08f));
        // The collider has exactly the crate's size, so another crate can be put on top at a
        // height of size.y.
        scenery.solid({0, size.y / 2, 0}, size, Surface::wood);
    };
}

Prop drum(Color color) {
    return [=](Scenery& scenery) {
        draw_drum(scenery.mesh(), {}, color);
        // The box fits the default height of draw_drum and must change with it. At 0.56 it is
        // narrower than the round body, 0.64 across, though its corners reach slightly beyond.
        scenery.solid({0, 0.46f, 0}, {0.56f, 0.92f, 0.56f}, Surface::metal);
    };
}

// Adds no collider: a loose pallet is only drawn, and pallet_stack brings one box for its whole
// pile.
void pallet(Scenery& scenery) { draw_pallet(scenery.mesh(), scenery.chance().real(0.9f, 1.1f)); }

void traffic_cone(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    const Color orange = rgb(0xee6f2c);
    mesh.box({0, 0.03f, 0}, {0.4f, 0.06f, 0.4f}, orange.shaded(0.8f));
    mesh.cone({}, {0, 0.7f, 0}, 0.16f, 0.03f, orange, 6);
    // The white band follows the cone's slope about 0.007 outside it: at 0.32 the cone's radius is
    // 0.101 and the band's 0.108.
    mesh.cone({0, 0.32f, 0}, {0, 0.48f, 0}, 0.108f, 0.078f, rgb(0xf2f0e8), 6);
}

void cable_reel(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    constexpr float radius = 0.95f;
    mesh.cylinder({-0.5f, radius, 0}, {0.5f, radius, 0}, 0.68f, rubber, 10);
    mesh.mirrored([&] {
        mesh.cylinder({0.5f, radius, 0}, {0.6f, radius, 0}, radius, timber, 12);
        mesh.cylinder({0.6f, radius, 0}, {0.64f, radius, 0}, 0.2f, iron, 6);
    });
    // Smaller than the flanges, which are 1.9 across, because a box of their full size would stick
    // out far at the corners.
    scenery.solid({0, 0.85f, 0}, {1.2f, 1.7f, 1.5f}, Surface::wood);
}

void generator(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    mesh.box({0, 0.1f, 0}, {2.3f, 0.2f, 1.1f}, iron);
    mesh.bevelled_box({0, 0.8f, 0}, {2.2f, 1.2f, 1.1f}, 0.08f, rgb(0x4f8a6b));
    mesh.cylinder({0.7f, 1.4f, 0}, {0.7f, 1.85f, 0}, 0.06f, iron, 6);
    // Slats and plates lie 0.01 in front of the body, whose sides are at 0.55, and face outwards
    // on both.
    for (float side : {-1.f, 1.f}) {
        for (int slat = 0; slat < 4; ++slat)
            mesh.panel({-0.45f, 0.55f + 0.17f * slat, side * 0.56f}, {0.9f, 0.08f}, {0, 0, side}, iron);
        mesh.panel({0.6f, 0.95f, side * 0.56f}, {0.45f, 0.35f}, {0, 0, side}, warning_yellow);
    }
    scenery.solid({0, 0.7f, 0}, {2.2f, 1.4f, 1.1f}, Surface::metal);
}

void skip(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    const Color color = rgb(0xcf9a35);
    mesh.tapered_box({}, {2.4f, 1.7f}, {0, 1.2f, 0}, {3.5f, 1.8f}, color);
    mesh.box({0, 1.24f, 0}, {3.6f, 0.1f, 1.9f}, color.shaded(0.8f));
    // The skip is not hollow. This dark panel just above the rim's box, 0.15 in from its edges,
    // makes it look open, and the scrap starts below the panel so that its lower ends are hidden.
    mesh.panel({0, 1.3f, 0}, {3.3f, 1.6f}, axis::up, iron);
    for (int i = 0; i < 5; ++i) {
        Random& chance = scenery.chance();
        const Vec3 from{chance.real(-1.3f, 1.3f), 1.25f, chance.real(-0.5f, 0.5f)};
        mesh.beam(from, from + Vec3{chance.real(-0.8f, 0.8f), chance.real(0.2f, 0.5f), chance.real(-0.3f, 0.3f)},
                  {0.3f, 0.06f}, i % 2 ? timber : rgb(0x86523a));
    }
    scenery.solid({0, 0.65f, 0}, {3, 1.3f, 1.8f}, Surface::metal);
}

// The arm reaches out along +z, so the angle at which the post is put decides what it lights. Only
// the lowest 4 of the pole is solid; the wider yellow foot is just drawn.
void lamp_post(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    mesh.box({0, 0.3f, 0}, {0.5f, 0.6f, 0.5f}, warning_yellow);
    mesh.cone({}, {0, 8.6f, 0}, 0.13f, 0.07f, galvanised, 5);
    mesh.beam({0, 8.55f, 0}, {0, 9, 1.4f}, {0.09f, 0.09f}, galvanised);
    mesh.box({0, 9, 1.7f}, {0.4f, 0.14f, 0.9f}, iron);
    mesh.panel({0, 8.92f, 1.7f}, {0.3f, 0.7f}, -axis::up, glowing(rgb(0xfff2cf)));
    scenery.solid({0, 2, 0}, {0.22f, 4, 0.22f}, Surface::metal);
}

Prop fence(float length) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        // The nearest whole number of bays about 3 long, and at least one, since the posts divide
        // by it. A length of 40 gives 13 bays and 14 posts, 3.08 apart, with one at each end.
        const int bays = std::max(1, static_cast<int>(std::lround(length / 3)));
        for (int i = 0; i <= bays; ++i)
            mesh.box({length * (float(i) / bays - 0.5f), 1.2f, 0}, {0.09f, 2.4f, 0.09f}, galvanised.shaded(0.8f));
        for (float y : {0.3f, 0.7f, 1.1f, 1.5f, 1.9f, 2.3f}) mesh.box({0, y, 0}, {length, 0.03f, 0.03f}, galvanised);
    };
}

void crate_pile(Scenery& scenery) {
    scenery.put(crate({1.6f, 1.3f, 1.4f}), {-0.75f, 0, 0.2f});
    scenery.put(crate({1.2f, 1, 1.2f}), {0.8f, 0, 0.1f}, 12);
    // Stands on the first crate, so its 1.3 must match that crate's height.
    scenery.put(crate({1.1f, 0.9f, 1}), {-0.65f, 1.3f, 0.2f}, -17);
    scenery.put(crate({0.8f, 0.6f, 0.7f}), {0.1f, 0, -1.05f}, 30);
}

void drum_group(Scenery& scenery) {
    const Color color = scenery.any_of(drum_colors);
    // Three drums share a colour; the fourth draws again and may get the same one.
    for (Vec3 place : {Vec3{-0.4f, 0, 0}, {0.3f, 0, 0.12f}, {-0.1f, 0, 0.7f}}) scenery.put(drum(color), place);
    scenery.put(drum(scenery.any_of(drum_colors)), {0.95f, 0, -0.45f});
}

void pallet_stack(Scenery& scenery) {
    const int count = scenery.chance().integer(4, 7);
    for (int i = 0; i < count; ++i) scenery.put(pallet, {0, 0.16f * i, 0}, scenery.chance().real(-7, 7));
    scenery.put(pallet, {1.5f, 0, 0.3f}, 20);
    // The height follows the number drawn: five pallets make a box 0.8 high, centred at 0.4. The
    // loose pallet beside the pile stays outside it.
    scenery.solid({0, 0.08f * count, 0}, {1.2f, 0.16f * count, 1}, Surface::wood);
}

void tyre_stack(Scenery& scenery) {
    const auto pile = [&](Vec3 base, int count) {
        for (int i = 0; i < count; ++i) {
            const Vec3 place = base + Vec3{scenery.chance().real(-0.06f, 0.06f), 0.32f * i, 0};
            // The profile lists radius and height and is turned about the upright axis. It is 0.32
            // high, the same as the step between tyres, and has no underside, as that rests on the
            // tyre below.
            scenery.mesh().lathe(place, {{0.48f, 0}, {0.6f, 0.16f}, {0.48f, 0.32f}, {0.28f, 0.32f}, {0.26f, 0.1f}},
                                 rubber.shaded(scenery.chance().real(1, 1.4f)));
        }
        scenery.solid(base + Vec3{0, 0.16f * count, 0}, {1, 0.32f * count, 1}, Surface::dirt);
    };
    pile({-0.6f, 0, 0}, 4);
    pile({0.65f, 0, 0.2f}, 2);
}

Prop pipe_stack(float length, Color color) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float radius = 0.4f;
        for (float z : {-0.35f, 0.35f}) mesh.box({0, 0.07f, z * length}, {2.7f, 0.14f, 0.25f}, dark_timber);
        // The lower pipes rest on the timbers, 0.54 less the radius of 0.4 being their top at
        // 0.14, and touch each other. The upper two lie in the grooves between them.
        for (Vec2 at : {Vec2{-0.8f, 0.54f}, {0, 0.54f}, {0.8f, 0.54f}, {-0.4f, 1.22f}, {0.4f, 1.22f}}) {
            const Vec3 centre{at, scenery.chance().real(-0.25f, 0.25f)}, half{0, 0, length / 2};
            mesh.cylinder(centre - half, centre + half, radius, color.shaded(scenery.chance().real(0.9f, 1.08f)), 10);
            // A dark, nearly flat cone on each end passes for the pipe's bore, though the pipe is
            // not hollow.
            for (float end : {-1.f, 1.f})
                mesh.cone(centre + half * end, centre + half * end + Vec3{0, 0, end * 0.02f}, radius * 0.82f, 0, rubber,
                          10);
        }
        // Two boxes follow the stepped outline of the pile. They keep to the nominal length, while
        // single pipes may be shifted by up to 0.25 along z.
        scenery.solid({0, 0.45f, 0}, {2.4f, 0.9f, length}, Surface::metal);
        scenery.solid({0, 1.22f, 0}, {1.5f, 0.7f, length}, Surface::metal);
    };
}

Prop lorry(Color cab, Color tilt) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        mesh.box({0, 0.75f, 0}, {1.7f, 0.35f, 7.2f}, iron);
        mesh.extrude_x({{1.7f, 0.8f}, {3.7f, 0.8f}, {3.7f, 1.8f}, {3.4f, 2.75f}, {1.7f, 2.75f}}, -1.15f, 1.15f, cab,
                       0.08f);
        // The pane leans with the cab's front and stays about 0.012 ahead of it, so the cab's
        // paint doesn't cover it.
        mesh.face_towards({0, 0.3f, 1},
                          {{-0.95f, 1.9f, 3.68f}, {0.95f, 1.9f, 3.68f}, {0.95f, 2.6f, 3.46f}, {-0.95f, 2.6f, 3.46f}},
                          glass);
        mesh.panel({0, 1.3f, 3.71f}, {1.1f, 0.5f}, axis::forward, iron);
        mesh.box({0, 0.75f, 3.7f}, {2.35f, 0.28f, 0.25f}, galvanised);
        mesh.box({0, 1.3f, -1.1f}, {2.45f, 0.7f, 5.2f}, cab.shaded(0.75f));
        mesh.extrude_z({{-1.2f, 1.65f}, {1.2f, 1.65f}, {1.2f, 2.95f}, {0.85f, 3.3f}, {-0.85f, 3.3f}, {-1.2f, 2.95f}},
                       -3.68f, 1.48f, tilt);
        mesh.mirrored([&] {
            mesh.panel({1.16f, 2.22f, 2.7f}, {1.1f, 0.65f}, axis::right, glass);
            mesh.panel({0.85f, 1.2f, 3.71f}, {0.3f, 0.2f}, axis::forward, rgb(0xfff2cf));
            for (float z : {-2.9f, -1.7f, -0.5f, 0.7f})
                mesh.panel({1.21f, 2.3f, z}, {0.07f, 1.3f}, axis::right, tilt.shaded(0.75f));
            for (float z : {2.6f, -1.4f, -2.6f}) draw_wheel(mesh, {1.02f, 0.52f, z}, 0.52f, 0.4f);
        });
        // One box for the load and a lower one for the cab, both down to the ground, so nothing
        // passes under the lorry between its wheels.
        scenery.solid({0, 1.65f, -1.1f}, {2.4f, 3.3f, 5.2f}, Surface::metal);
        scenery.solid({0, 1.37f, 2.6f}, {2.3f, 2.75f, 2.1f}, Surface::metal);
    };
}

void forklift(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    mesh.extrude_x(
        {{-1.3f, 0.25f}, {0.9f, 0.25f}, {0.9f, 1}, {0.4f, 0.8f}, {-0.4f, 0.8f}, {-0.5f, 1.3f}, {-1.3f, 1.2f}}, -0.6f,
        0.6f, warning_yellow, 0.06f);
    mesh.box({0, 1.15f, -0.35f}, {0.55f, 0.7f, 0.2f}, rubber);
    mesh.box({0, 2.15f, 0}, {1.15f, 0.07f, 1.3f}, iron);
    mesh.box({0, 0.7f, 1.15f}, {1, 0.5f, 0.06f}, iron);
    mesh.mirrored([&] {
        mesh.beam({0.52f, 1.2f, -0.65f}, {0.52f, 2.15f, -0.6f}, {0.07f, 0.07f}, iron);
        mesh.beam({0.52f, 0.95f, 0.85f}, {0.52f, 2.15f, 0.6f}, {0.07f, 0.07f}, iron);
        mesh.box({0.35f, 1.35f, 1.05f}, {0.12f, 2.5f, 0.14f}, iron);
        mesh.box({0.3f, 0.14f, 1.7f}, {0.12f, 0.05f, 1.2f}, galvanised);
        for (float z : {-0.85f, 0.55f}) draw_wheel(mesh, {0.56f, 0.35f, z}, 0.35f, 0.26f);
    });
    // Covers the body up to about 1.25 and forward to 1.1. The forks, which reach 2.3, and the
    // mast and roof above are only drawn.
    scenery.solid({0, 0.62f, -0.1f}, {1.25f, 1.25f, 2.4f}, Surface::metal);
}

}  // namespace props
