// What stands on the roofs: vents, water tanks, stair huts, masts, skylights, ducts and the walls at their edges.

#include <cmath>

#include "content/places/city/city.h"
#include "content/places/markings.h"

namespace city {

namespace {

// Shared by the duct and the air conditioner, for what is drawn and for what stops shots. It
// equals the parapet's default height in the header, which has to be changed along with it to keep
// low cover level.
constexpr float cover_height = 1.1f;
constexpr Color door_steel = rgb(0x2e343b);
constexpr Color glass_glow = rgb(0xa9c6dd);
constexpr Color fan_grey = rgb(0x24282d);

}  // namespace

// The collider is one upright box 0.4 wide: wider than the pipe, narrower than the cap, which is
// 0.72 across at its rim.
void vent(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    mesh.cylinder({0, 0, 0}, {0, 0.08f, 0}, 0.3f, dark_steel, 8);
    mesh.cylinder({0, 0, 0}, {0, 0.72f, 0}, 0.17f, steel, 8);
    mesh.cone({0, 0.7f, 0}, {0, 0.9f, 0}, 0.36f, 0.06f, steel.shaded(1.1f), 8);
    scenery.solid({0, 0.45f, 0}, {0.4f, 0.9f, 0.4f}, Surface::metal);
}

// The vents stand on the curb's top at 0.2, which brings their caps to 0.2 + 0.9 = 1.1, the height
// of the other low cover. Each brings its own collider.
void vent_row(Scenery& scenery) {
    scenery.block({0, 0.1f, 0}, {2.8f, 0.2f, 0.7f}, stone.shaded(0.8f), Surface::concrete);
    for (float x : {-0.9f, 0.f, 0.9f}) scenery.put(vent, {x, 0.2f, 0});
}

// Props that take a size return a closure that draws later, so it captures by value: a reference
// to height would be dead by then. The legs lean inwards, from 1.5 off the centre at the foot to
// 1.25 at the top.
Prop water_tank(float height) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float foot = 1.5f, top = 1.25f, radius = 1.6f, staves = 3.2f;
        for (Vec2 corner : {Vec2{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
            mesh.beam({corner.x * foot, 0, corner.y * foot}, {corner.x * top, height, corner.y * top}, {0.18f, 0.18f},
                      dark_steel);
            // An upright box cannot follow the leaning leg, so it stands at the mean of foot and
            // top, 1.375, and is at most 0.125 off along either axis.
            scenery.solid({corner.x * (foot + top) / 2, height / 2, corner.y * (foot + top) / 2},
                          {0.22f, height, 0.22f}, Surface::metal);
        }
        // Crossed braces on every side, halfway up.
        const float middle = (foot + top) / 2;
        // In each pass the first beam braces a side that faces along z and the second one that
        // faces along x. Both end 0.2 below the deck, so the height has to be well over 0.5 for
        // them to rise.
        for (float side : {-1.f, 1.f}) {
            mesh.beam({-foot, 0.3f, side * foot}, {top, height - 0.2f, side * top}, {0.07f, 0.07f}, dark_steel);
            mesh.beam({side * foot, 0.3f, -foot}, {side * top, height - 0.2f, top}, {0.07f, 0.07f}, dark_steel);
            mesh.beam({-middle, height / 2, side * middle}, {middle, height / 2, side * middle}, {0.08f, 0.08f},
                      dark_steel);
        }
        // The box is placed by its centre, so half its thickness is added to rest it on the legs;
        // the staves start at its upper face, 0.14 above them.
        mesh.box({0, height + 0.07f, 0}, {3.4f, 0.14f, 3.4f}, dark_steel.shaded(0.9f));
        const float bottom = height + 0.14f;
        mesh.cylinder({0, bottom, 0}, {0, bottom + staves, 0}, radius, stave, 12);
        // The hoops are 0.03 wider than the staves, or they would be hidden inside them. With
        // height 4 the middle one is at 4.14 + 1.6 = 5.74.
        for (float share : {0.15f, 0.5f, 0.85f})
            mesh.cylinder({0, bottom + staves * share - 0.04f, 0}, {0, bottom + staves * share + 0.04f, 0},
                          radius + 0.03f, dark_steel, 12);
        mesh.cone({0, bottom + staves, 0}, {0, bottom + staves + 1.1f, 0}, radius + 0.15f, 0.12f, stave.shaded(0.7f),
                  12);
        // The ladder up its side, towards +z.
        for (float x : {-0.25f, 0.25f})
            mesh.beam({x, 0, foot + 0.2f}, {x, bottom + staves, radius + 0.15f}, {0.05f, 0.05f}, steel);
        // A square box for a round tank: its faces lie 0.2 inside the staves and its corners stick
        // out by nearly 0.4. The roof and the ladder have no collider.
        scenery.solid({0, bottom + staves / 2, 0}, {2.8f, staves, 2.8f}, Surface::wood);
    };
}

Prop stair_hut(Vec3 size) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        mesh.box({0, size.y / 2, 0}, size, brick);
        mesh.box({0, size.y + 0.1f, 0}, {size.x + 0.2f, 0.2f, size.z + 0.2f}, stone);
        // The door lies 2 cm in front of the wall and its handle 1 cm in front of the door, since
        // surfaces in one plane would flicker.
        const float front = size.z / 2 + 0.02f;
        mesh.panel({0, 1.05f, front}, {1.1f, 2.1f}, axis::forward, door_steel);
        mesh.panel({0.38f, 1.0f, front + 0.01f}, {0.12f, 0.05f}, axis::forward, steel);
        mesh.box({0, 2.45f, front + 0.1f}, {0.3f, 0.16f, 0.2f}, glowing(lamp_warm));
        mesh.box({0, 2.3f, front + 0.25f}, {1.4f, 0.08f, 0.5f}, stone.shaded(0.85f));
        scenery.floor({0, size.y / 2, 0}, size, Surface::concrete);
        // The vent stands on the coping, whose top is 0.2 above the walls, towards the back and
        // away from the door.
        scenery.put(vent, {size.x / 2 - 0.6f, size.y + 0.2f, -size.z / 4});
    };
}

Prop penthouse(Vec3 size) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        mesh.box({0, size.y / 2, 0}, size, brick.shaded(0.95f));
        // A rim round the top that stops nobody, and windows between piers.
        constexpr float rim = 0.35f;
        for (float side : {-1.f, 1.f}) {
            // The rim is centred 0.12 in from the wall but is 0.25 thick, so it stands 5 mm proud
            // and does not share a plane with the wall.
            mesh.box({0, size.y + rim / 2, side * (size.z / 2 - 0.12f)}, {size.x, rim, 0.25f}, stone);
            mesh.box({side * (size.x / 2 - 0.12f), size.y + rim / 2, 0}, {0.25f, rim, size.z}, stone);
        }
        // Spreads windows evenly along one wall, with across running along it at right angles to
        // outward. A width of 45 gives 14 windows 3.21 apart, from -20.9 to 20.9; a width of 6
        // gives one in the middle. Under 3.2 the count is 0 and the loop, with its division by
        // count, does not run.
        const auto row = [&](Vec3 outward, float width, float offset) {
            const Vec3 across{outward.z, 0, -outward.x};
            const int count = static_cast<int>(width / 3.2f);
            for (int i = 0; i < count; ++i) {
                const float at = (i + 0.5f - count / 2.f) * (width / count);
                // A fixed pattern instead of chance, so a building looks the same each time. As 7
                // leaves 1 when divided by 3, every third window is dark: at width 45 those are 0,
                // 3, 6, 9 and 12.
                const bool lit = (i * 7 + static_cast<int>(width)) % 3 != 0;
                mesh.panel(outward * (offset + 0.02f) + across * at + Vec3{0, size.y * 0.55f, 0}, {1.6f, 1.3f}, outward,
                           lit ? Paint(glowing(lamp_warm)) : Paint(rgb(0x2c3444)));
            }
        };
        // The wall towards +z gets no row, because the door is there.
        row(-axis::forward, size.x, size.z / 2);
        row(axis::right, size.z, size.x / 2);
        row(-axis::right, size.z, size.x / 2);
        mesh.panel({0, 1.1f, size.z / 2 + 0.02f}, {1.2f, 2.2f}, axis::forward, door_steel);
        mesh.box({0, 2.5f, size.z / 2 + 0.1f}, {0.3f, 0.16f, 0.2f}, glowing(lamp_warm));
        scenery.floor({0, size.y / 2, 0}, size, Surface::concrete);
    };
}

void dish(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    mesh.box({0, 0.1f, 0}, {0.8f, 0.2f, 0.8f}, stone.shaded(0.8f));
    mesh.cylinder({0, 0, 0}, {0, 1.2f, 0}, 0.08f, steel);
    // What the callback draws is tilted as a whole, so the bowl and its feed can be laid out along
    // plain z. The cone widens from 0.2 to 0.75 towards +z, the open side.
    mesh.placed({0, 1.35f, 0}, {-35, 0, 0}, [&] {
        mesh.cone({0, 0, -0.1f}, {0, 0, 0.25f}, 0.2f, 0.75f, unit_white, 12);
        mesh.beam({0, 0, 0.2f}, {0, 0, 0.75f}, {0.04f, 0.04f}, steel);
    });
    scenery.solid({0, 0.7f, 0}, {0.5f, 1.4f, 0.5f}, Surface::metal);
}

Prop antenna(float height) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        mesh.box({0, 0.1f, 0}, {0.9f, 0.2f, 0.9f}, stone.shaded(0.8f));
        mesh.beam({0, 0, 0}, {0, height, 0}, {0.14f, 0.14f}, steel);
        // The arms get shorter towards the top: half lengths of 0.78, 0.48 and 0.24. Nothing here
        // adds a collider, so the mast can be placed without blocking anyone.
        for (float share : {0.45f, 0.7f, 0.9f}) {
            const float arm = 1.2f * (1.1f - share);
            mesh.beam({-arm, height * share, 0}, {arm, height * share, 0}, {0.06f, 0.06f}, steel);
            for (float x : {-arm, arm})
                mesh.beam({x, height * share, 0}, {x, height * share - 0.8f, 0}, {0.04f, 0.04f}, steel);
        }
        mesh.panel({0.2f, height * 0.6f, 0}, {0.5f, 0.9f}, axis::forward, unit_white);
        mesh.box({0, height + 0.1f, 0}, {0.2f, 0.2f, 0.2f}, glowing(beacon_red));
    };
}

Prop skylight(Vec2 size) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float curb = 0.4f;
        // The second part of the size is the depth along z, and the ridge rises with it: a depth
        // of 5 gives 0.4 + 1.75 = 2.15.
        const float ridge = curb + size.y * 0.35f;
        mesh.box({0, curb / 2, 0}, {size.x, curb, size.y}, stone.shaded(0.85f));
        mesh.extrude_x({{-size.y / 2 + 0.1f, curb}, {0, ridge}, {size.y / 2 - 0.1f, curb}}, -size.x / 2 + 0.1f,
                       size.x / 2 - 0.1f, Paint(glass_glow, 0.45f));
        mesh.beam({-size.x / 2, ridge, 0}, {size.x / 2, ridge, 0}, {0.08f, 0.08f}, dark_steel);
        for (float x = -size.x / 2 + 0.1f; x <= size.x / 2; x += 1.2f)
            mesh.mirrored([&] { mesh.beam({x, curb, size.y / 2 - 0.1f}, {x, ridge, 0}, {0.05f, 0.05f}, dark_steel); });
        // The box is as high as the ridge over the whole base, so it also fills the air above the
        // sloping panes.
        scenery.solid({0, ridge / 2, 0}, {size.x, ridge, size.y}, Surface::metal);
    };
}

Prop helipad(float radius) {
    return [=](Scenery& scenery) {
        constexpr Color paint = rgb(0xf2c14e);
        constexpr int dashes = 20;
        // The factor 0.95 leaves a twentieth of each step as the gap. A radius of 4 gives dashes
        // 1.19 long, 1.26 apart.
        const float dash = 2 * pi * radius / dashes * 0.95f;
        for (int i = 0; i < dashes; ++i) {
            // The float makes this a float division. The same bearing places the dash on the ring
            // and turns it, which keeps it along the circle.
            const float bearing = 360.f * i / dashes;
            scenery.put(props::line(dash, paint, 0.35f), rotation_of({0, bearing, 0}) * Vec3{radius, 0, 0}, bearing);
        }
        const float letter = radius * 0.55f;
        for (float x : {-letter / 2, letter / 2}) scenery.put(props::line(letter, paint, 0.4f), {x, 0, 0});
        // The same stroke turned by 90 is the crossbar; the uprights stand one stroke length
        // apart, so it just joins them.
        scenery.put(props::line(letter, paint, 0.4f), {}, 90);
    };
}

Prop duct(float length) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float bottom = 0.3f;
        mesh.box({0, (bottom + cover_height) / 2, 0}, {1.0f, cover_height - bottom, length}, steel.shaded(1.05f));
        for (float z = -length / 2 + 0.3f; z < length / 2; z += 1.2f)
            mesh.box({0, (bottom + cover_height) / 2, z}, {1.06f, cover_height - bottom + 0.06f, 0.08f},
                     steel.shaded(0.85f));
        for (float z = -length / 2 + 0.5f; z < length / 2; z += 2.4f)
            mesh.box({0, bottom / 2, z}, {1.1f, bottom, 0.2f}, dark_steel);
        // The collider reaches down to the ground although the body starts at 0.3, so nothing
        // passes under the duct between its stands.
        scenery.solid({0, cover_height / 2, 0}, {1.0f, cover_height, length}, Surface::metal);
    };
}

Prop parapet(float length, float height, Color walls) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        // The block is both drawn and solid, while the coping on it is only drawn and adds 0.12 to
        // the height that is seen.
        scenery.block({0, height / 2, 0}, {length, height, 0.4f}, walls, Surface::concrete);
        mesh.box({0, height + 0.06f, 0}, {length + 0.05f, 0.12f, 0.55f}, stone);
    };
}

void air_conditioner(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    constexpr Vec3 size{2.6f, cover_height, 0.95f};
    mesh.box({0, 0.06f, 0}, {size.x + 0.1f, 0.12f, size.z + 0.1f}, dark_steel);
    // The case fills what the base leaves of the full height, from 0.12 to 1.1, so that its top
    // agrees with the collider's.
    mesh.bevelled_box({0, 0.12f + (size.y - 0.12f) / 2, 0}, {size.x, size.y - 0.12f, size.z}, 0.04f, unit_white);
    // Two fans in the top, and louvres across the face that looks at the player.
    for (float x : {-0.62f, 0.62f}) {
        mesh.cylinder({x, size.y - 0.02f, 0}, {x, size.y + 0.01f, 0}, 0.38f, fan_grey, 10);
        mesh.beam({x - 0.36f, size.y + 0.02f, 0}, {x + 0.36f, size.y + 0.02f, 0}, {0.05f, 0.02f}, unit_white);
    }
    // Gives five louvres, from 0.3 to 0.86; the next, at 1.0, would come too near the top.
    for (float y = 0.3f; y < size.y - 0.15f; y += 0.14f)
        mesh.panel({0, y, -size.z / 2 - 0.01f}, {size.x - 0.3f, 0.06f}, -axis::forward, unit_white.shaded(0.75f));
    scenery.solid({0, size.y / 2, 0}, size, Surface::metal);
}

void brick_rim(Scenery& scenery) { scenery.put(parapet(2.7f), {0, 0, 0}); }

// A duct runs along z, so the quarter turn lays it along x like the brick rim and the air
// conditioner, which makes the three interchangeable as cover.
void duct_run(Scenery& scenery) { scenery.put(duct(2.7f), {0, 0, 0}, 90); }

}  // namespace city
