/*
 * Makes decks, ramps, buildings and the far scenery as props. Each public function returns a
 * closure that copies its arguments and does its work when given a Scenery, so one prop can be put
 * many times. What is seen goes to the mesh, while colliders are added through the scenery and are
 * often simpler than the drawing. Lengths are split by parts_of, which returns at least 1, so
 * dividing by its result is defined. Block-shaped props hand one wall's drawing to on_each_wall,
 * which repeats it on all four sides.
 */
#include "content/places/structures.h"

#include <cmath>

namespace props {

namespace {

constexpr Color iron = rgb(0x3c434b);
constexpr Color grating = rgb(0x737c83);
constexpr Color plinth = rgb(0x96938b);
constexpr Color warning_yellow = rgb(0xeab535);
constexpr Color glass = rgb(0x41607a);

/// How many equal parts of about `each` make up a length.
int parts_of(float length, float each) { return std::max(1, static_cast<int>(std::lround(length / each))); }

/// The middle of part `i` of `count` along a length that is centred on 0.
float middle_of(int i, int count, float length) { return length * ((i + 0.5f) / count - 0.5f); }

/// Runs `draw` for each wall of a block, with that wall in the plane z = 0, facing +z, and its width given.
void on_each_wall(MeshBuilder& mesh, Vec3 size, const std::function<void(float width)>& draw) {
    // A wall facing along x stands half of size.x out and is size.z wide. For a block 20 by 8,
    // heading 90 gives a centre at x = 10 and a width of 8. Seen from outside, the left ends of
    // the four walls are four different corners, which callers use to draw each corner once.
    for (float heading : {0.f, 180.f, 90.f, 270.f}) {
        const bool long_side = heading == 0 || heading == 180;
        const Vec3 centre = rotation_of({0, heading, 0}) * Vec3{0, 0, (long_side ? size.z : size.x) / 2};
        mesh.placed(centre, {0, heading, 0}, [&] { draw(long_side ? size.x : size.z); });
    }
}

void draw_handrail(MeshBuilder& mesh, Vec3 from, Vec3 to, Color color) {
    for (float y : {0.55f, 1.05f}) mesh.beam(from + Vec3{0, y, 0}, to + Vec3{0, y, 0}, {0.05f, 0.05f}, color);
    // Posts are shared out by fraction, so they follow a sloping rail as well as a level one. A
    // length of 9 gives 4.5, rounded to 5 bays, and the loop's <= adds the sixth post at the far
    // end.
    const int bays = parts_of(glm::distance(from, to), 2);
    for (int i = 0; i <= bays; ++i)
        mesh.box(blend(from, to, float(i) / bays) + Vec3{0, 0.53f, 0}, {0.06f, 1.06f, 0.06f}, color);
}

void add_slope(Scenery& scenery, Vec3 size, float thickness, Surface surface) {
    // The angle is negative because a positive turn about x would lower the +z end. A ramp 4 long
    // and 1.2 high is tilted by 16.7 degrees.
    const Vec3 angles{-glm::degrees(std::atan2(size.y, size.z)), 0, 0};
    const Vec3 top{0, size.y / 2, size.z / 2};
    // The box is moved half its thickness down along its own normal, so that its upper face, not
    // its middle, runs from the foot to the top edge. Its length is the hypotenuse, 4.18 for that
    // ramp.
    scenery.floor(top - rotation_of(angles) * Vec3{0, thickness / 2, 0},
                  {size.x, thickness, std::hypot(size.y, size.z)}, surface, angles);
}

void draw_roller_door(MeshBuilder& mesh, float x, Vec2 size, Color color) {
    mesh.box({x, size.y / 2 + 0.15f, 0}, {size.x + 0.6f, size.y + 0.3f, 0.3f}, iron);
    const int slats = 6;
    // The slats lie 0.03 in front of the frame's face, and alternate shades make them readable
    // without extra geometry.
    for (int i = 0; i < slats; ++i)
        mesh.panel({x, size.y * (i + 0.5f) / slats, 0.18f}, {size.x, size.y / slats}, axis::forward,
                   color.shaded(i % 2 ? 1 : 0.9f));
}

}  // namespace

Prop deck(Vec3 size, Color steel) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float thickness = 0.3f, leg = 0.26f;
        const float under = size.y - thickness;
        // The steel ends 0.02 below size.y, so the grating laid at size.y does not coincide with
        // it. The collider keeps the full height, and feet rest on the grating.
        mesh.box({0, size.y - thickness / 2 - 0.01f, 0}, {size.x, thickness - 0.02f, size.z}, steel);
        mesh.panel({0, size.y, 0}, {size.x - 0.3f, size.z - 0.3f}, axis::up, grating);
        scenery.floor({0, size.y - thickness / 2, 0}, {size.x, thickness, size.z}, Surface::metal);

        // Moves the centres of the outer legs in by one leg's width, so that the legs stay under
        // the slab.
        const Vec3 frame = size - Vec3{leg * 2, 0, leg * 2};
        // A deck 3.5 high has 3.2 below the slab and so one storey, which leaves it without cross
        // braces. One 10 high has three storeys of 3.23.
        const int storeys = parts_of(under, 3.5f);
        on_each_wall(mesh, frame, [&](float width) {
            const int bays = parts_of(width, 5);
            // A bay draws its left leg only. The right end of the wall gets its leg from the
            // neighbouring wall, so corner legs are not drawn twice.
            for (int i = 0; i < bays; ++i) {
                const float left = width * (float(i) / bays - 0.5f), right = left + width / bays;
                mesh.box({left, under / 2, 0}, {leg, under, leg}, steel);
                // The lowest storey has knee braces only, so that people pass below.
                const float first = under / storeys;
                mesh.beam({left, first - 0.8f, 0}, {left + 0.8f, first, 0}, {0.1f, 0.1f}, steel);
                mesh.beam({right, first - 0.8f, 0}, {right - 0.8f, first, 0}, {0.1f, 0.1f}, steel);
                for (int storey = 1; storey < storeys; ++storey) {
                    const float low = first * storey, high = low + first;
                    mesh.beam({left, low, 0}, {right, low, 0}, {0.14f, 0.14f}, steel);
                    // The diagonal changes direction with each storey, so the braces zigzag
                    // upwards.
                    mesh.beam({left, storey % 2 ? low : high, 0}, {right, storey % 2 ? high : low, 0}, {0.1f, 0.1f},
                              steel);
                }
            }
        });
        // Halves of the frame with both signs give the corner legs. The space between them stays
        // open to walk through.
        for (float x : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f})
                scenery.solid({x * frame.x, under / 2, z * frame.z}, {leg, under, leg}, Surface::metal);
    };
}

Prop platform(Vec3 size, Color color) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float rim = 0.25f;
        // The body is 0.08 smaller on each side, which lets the rim stand out.
        mesh.box({0, (size.y - rim) / 2, 0}, {size.x - 0.16f, size.y - rim, size.z - 0.16f}, color.shaded(0.85f));
        mesh.box({0, size.y - rim / 2, 0}, {size.x, rim, size.z}, color);
        on_each_wall(mesh, size, [&](float width) {
            const int marks = parts_of(width, 1.6f);
            // The marks lie 0.01 in front of the wall's plane, as they would otherwise coincide
            // with the rim's face.
            for (int i = 0; i < marks; ++i)
                mesh.panel({middle_of(i, marks, width), size.y - rim / 2, 0.01f}, {0.8f, rim}, axis::forward,
                           warning_yellow);
        });
        scenery.floor({0, size.y / 2, 0}, size, Surface::concrete);
    };
}

Prop ramp(Vec3 size, Color color) {
    return [=](Scenery& scenery) {
        // The outline is given as z and y: a wedge whose foot is at the prop's origin and whose
        // high end is at z = size.z. Place it by its foot, not by its middle.
        scenery.mesh().extrude_x({{0, 0}, {size.z, 0}, {size.z, size.y}}, -size.x / 2, size.x / 2, color);
        add_slope(scenery, size, 0.4f, Surface::concrete);
        // Steps that stay under the slope fill the wedge.
        constexpr int steps = 4;
        for (int i = 1; i < steps; ++i) {
            // Each step takes the slope's height at its own front edge, less 0.05, so it cannot
            // break through the surface. With a height of 1.2 the steps are 0.25, 0.55 and 0.85
            // high. The ramp must be higher than 0.2, or the first step would have no height.
            const float height = size.y * i / steps - 0.05f;
            scenery.solid({0, height / 2, size.z * (i + 0.5f) / steps}, {size.x, height, size.z / steps},
                          Surface::concrete);
        }
    };
}

Prop stairs(Vec3 size, Color steel) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        // A height of 3.5 gives 13 treads, 0.27 apart. They are only drawn: the collider is one
        // smooth slope, so nobody catches on a step.
        const int steps = parts_of(size.y, 0.26f);
        for (int i = 0; i < steps; ++i)
            mesh.box(Vec3{0, size.y, size.z} * ((i + 0.5f) / steps), {size.x, 0.05f, size.z / steps}, grating);
        mesh.mirrored([&] {
            const Vec3 foot{size.x / 2, 0, 0}, head{size.x / 2, size.y, size.z};
            mesh.beam(foot, head - Vec3{0, 0.1f, 0}, {0.08f, 0.3f}, steel);
            draw_handrail(mesh, foot, head, warning_yellow);
        });
        add_slope(scenery, size, 0.15f, Surface::metal);
    };
}

Prop railing(float length, Color color) {
    // Drawn only, with no collider, so a railing does not stop anyone.
    return [=](Scenery& scenery) { draw_handrail(scenery.mesh(), {-length / 2, 0, 0}, {length / 2, 0, 0}, color); };
}

Prop wall(float length, float height, Color color) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        scenery.block({0, height / 2, 0}, {length, height, 0.36f}, color, Surface::concrete);
        mesh.box({0, height, 0}, {length, 0.12f, 0.48f}, color.shaded(0.85f));
        const int bays = parts_of(length, 4);
        // The posts are deeper and 0.16 higher than the wall, so they cover the joints and the
        // ends of the coping. One more post than there are bays closes the far end.
        for (int i = 0; i <= bays; ++i)
            mesh.box({length * (float(i) / bays - 0.5f), height / 2 + 0.08f, 0}, {0.5f, height + 0.16f, 0.56f},
                     color.shaded(0.92f));
    };
}

Prop warehouse(Vec3 size, Color walls, Color trim) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        // The ridge rises by 0.16 of the depth, so a shed 8 high and 8 deep peaks at 9.28. The
        // eave overhangs the walls by 0.5.
        const float half = size.z / 2, ridge = size.y + size.z * 0.16f, eave = half + 0.5f;
        mesh.extrude_x({{-half, 0}, {half, 0}, {half, size.y}, {0, ridge}, {-half, size.y}}, -size.x / 2, size.x / 2,
                       walls);
        // The outline runs along the roof's underside and back over its top, which makes a bent
        // slab and not a filled gable.
        mesh.extrude_x({{-eave, size.y - 0.2f},
                        {0, ridge},
                        {eave, size.y - 0.2f},
                        {eave, size.y + 0.15f},
                        {0, ridge + 0.35f},
                        {-eave, size.y + 0.15f}},
                       -size.x / 2 - 0.5f, size.x / 2 + 0.5f, trim);
        const int vents = parts_of(size.x, 9);
        for (int i = 0; i < vents; ++i)
            mesh.box({middle_of(i, vents, size.x), ridge + 0.5f, 0}, {2.4f, 0.7f, 1.2f}, grating);
        on_each_wall(mesh, size, [&](float width) {
            mesh.box({0, 0.55f, 0}, {width + 0.16f, 1.1f, 0.16f}, plinth);
            const int bays = parts_of(width, 6.5f);
            const float bay = width / bays;
            for (int i = 0; i < bays; ++i) {
                const float x = middle_of(i, bays, width);
                // As with the deck's legs, a bay has a pillar at its left edge only and the next
                // wall supplies the last corner.
                mesh.box({x - bay / 2, size.y / 2, 0}, {0.4f, size.y, 0.4f}, walls.shaded(0.82f));
                for (float pane : {-1.f, 0.f, 1.f})
                    mesh.panel({x + pane * bay * 0.24f, size.y - 1.3f, 0.04f}, {bay * 0.22f, 1}, axis::forward, glass);
                // Every second bay has a door, and a wall with a single bay has one too. A wall 26
                // wide has four bays and doors in the second and fourth. The height limit keeps
                // the door's frame 0.5 below the windows, so the walls must be higher than 2.6.
                if (i % 2 == 1 || bays == 1)
                    draw_roller_door(mesh, x, {bay * 0.66f, std::min(5.f, size.y - 2.6f)}, trim);
            }
        });
        // The collider ends at the walls' height, so the pitched roof above it is only drawn.
        scenery.solid({0, size.y / 2, 0}, size, Surface::metal);
    };
}

Prop office(Vec3 size, Color walls, Paint windows) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        mesh.box({0, size.y / 2, 0}, size, walls);
        mesh.panel({0, size.y + 0.02f, 0}, {size.x, size.z}, axis::up, grating);
        const int storeys = parts_of(size.y, 3.2f);
        on_each_wall(mesh, size, [&](float width) {
            mesh.box({0, size.y, 0}, {width + 0.3f, 0.36f, 0.3f}, walls.shaded(0.8f));
            const int columns = parts_of(width, 2.8f);
            for (int storey = 0; storey < storeys; ++storey)
                for (int i = 0; i < columns; ++i) {
                    // The ground floor has one door per wall. With an odd number of columns it is
                    // in the middle; with eight it is the fifth, just right of it.
                    const bool door = storey == 0 && i == columns / 2;
                    const Vec3 centre{middle_of(i, columns, width), door ? 1.1f : size.y * (storey + 0.58f) / storeys,
                                      0.04f};
                    mesh.panel(centre, door ? Vec2{1.2f, 2.2f} : Vec2{1.7f, 1.2f}, axis::forward,
                               door ? Paint(iron) : windows);
                }
        });
        // A floor and not a mere solid, so the flat roof can be stood on.
        scenery.floor({0, size.y / 2, 0}, size, Surface::concrete);
    };
}

Prop storage_tank(float radius, float height, Color color, Color band) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr int sides = 16;
        mesh.lathe({}, {{radius, 0}, {radius, height}, {radius * 0.15f, height + radius * 0.22f}}, color, sides);
        mesh.cylinder({0, height * 0.7f, 0}, {0, height * 0.82f, 0}, radius + 0.06f, band, sides);
        mesh.cylinder({}, {0, 0.5f, 0}, radius + 0.25f, plinth, sides);
        mesh.box({0, height / 2, -radius - 0.1f}, {0.5f, height, 0.25f}, grating);
        // Four crossed boxes make an eight-sided collider that approximates the round tank. For a
        // radius of 10 they are 18.5 by 7.7, and their corners reach 10.02 from the axis, close to
        // the drawn wall.
        for (float heading : {0.f, 45.f, 90.f, 135.f})
            scenery.solid({0, height / 2, 0}, {radius * 1.85f, height, radius * 0.77f}, Surface::metal,
                          {0, heading, 0});
    };
}

Prop floodlight_mast(float height) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        scenery.block({0, 0.4f, 0}, {1.1f, 0.8f, 1.1f}, plinth, Surface::concrete);
        mesh.cone({}, {0, height, 0}, 0.3f, 0.14f, rgb(0x9aa4ab), 6);
        mesh.box({0, height, 0}, {3, 0.14f, 0.2f}, iron);
        // The pitch of 20 degrees tips the lamps down towards +z, so the heading of the mast
        // decides what it lights.
        for (float x : {-1.1f, 0.f, 1.1f})
            mesh.placed({x, height + 0.35f, 0.15f}, {20, 0, 0}, [&] {
                mesh.box({}, {0.8f, 0.6f, 0.35f}, iron);
                mesh.panel({0, 0, 0.19f}, {0.66f, 0.46f}, axis::forward, glowing(rgb(0xfff2cf)));
            });
    };
}

Prop hill(float radius, float height, Color color, Color cap, float cap_from) {
    return [=](Scenery& scenery) {
        constexpr int sides = 9;
        Random& chance = scenery.chance();
        // A ring at a share of the height, drawn in as it rises and made uneven by chance. The 3
        // taken off sinks the foot below the ground and also below the water, so its edge does not
        // show.
        const auto ring = [&](float share) {
            MeshBuilder::Ring points;
            for (int i = 0; i < sides; ++i) {
                const float angle = 2 * pi * i / sides, reach = radius * (1.1f - share) * chance.real(0.8f, 1.1f);
                points.push_back(
                    {std::cos(angle) * reach, height * share * chance.real(0.88f, 1.08f) - 3, std::sin(angle) * reach});
            }
            return points;
        };
        // Both rings have the same number of points at the same angles, so index i matches in
        // each. Chance leaves the four corners out of one plane, hence two triangles. The
        // remainder joins the last side to the first.
        const auto skin = [&](const MeshBuilder::Ring& low, const MeshBuilder::Ring& high, Color paint) {
            for (int i = 0; i < sides; ++i) {
                const int next = (i + 1) % sides;
                scenery.mesh().face_towards(axis::up, {low[i], low[next], high[i]}, paint);
                scenery.mesh().face_towards(axis::up, {low[next], high[next], high[i]}, paint);
            }
        };
        // The rings are drawn once and kept, because calling ring again would give other random
        // points and open a seam between slope and cap.
        const auto foot = ring(0), shoulder = ring(cap_from);
        skin(foot, shoulder, color);
        for (int i = 0; i < sides; ++i)
            scenery.mesh().face_towards(axis::up, {shoulder[i], shoulder[(i + 1) % sides], {0, height - 3, 0}}, cap);
    };
}

Prop cloud(float width, Color color) {
    return [=](Scenery& scenery) {
        Random& chance = scenery.chance();
        for (float x : {-0.32f, -0.1f, 0.12f, 0.34f}) {
            // Puffs shrink away from the middle: for a width of 100, the one at -0.1 starts from
            // 22.5 and the one at 0.34 from 16.5, before chance varies them.
            const float size = width * (0.25f - std::abs(x) * 0.25f) * chance.real(0.85f, 1.2f);
            scenery.mesh().ball({x * width, size * 0.2f, chance.real(-0.08f, 0.08f) * width},
                                {size, size * 0.42f, size * 0.8f}, Paint(color, 0.8f), 7);
        }
    };
}

}  // namespace props
