// What stands in the market street: stalls, palms, carts, jars, and the low walls and sacks that give cover.

#include <cmath>

#include "content/places/desert/desert.h"

namespace desert {

namespace {

// Builds the street's small props, drawing each in detail into the scenery's mesh and then giving
// it a single rough collision box. Random draws from the scenery vary colours, and in some props
// shape or position too, so repeated props differ; an added draw shifts the values that later ones
// receive. The two cover props share one height, which keeps them equal as shelter.
constexpr float cover_height = 1.1f;
constexpr Color burlap = rgb(0xc7ab7c);
constexpr Color frond = rgb(0x5f7f3a);
constexpr Color bark = rgb(0x8b6a48);
constexpr Color goods[] = {rgb(0xe0a42e), rgb(0x8fae3c), rgb(0xcf6a2c), rgb(0xefe2c0), rgb(0x9c5a3c)};

// The lengths are half extents: a sack is 0.84 long and 0.4 high, which the stacking distances
// below rely on.
void draw_sack(MeshBuilder& mesh, Vec3 centre, Color color) { mesh.ball(centre, {0.42f, 0.2f, 0.3f}, color, 6); }

}  // namespace

Prop market_stall(Color awning) {
    return [=](Scenery& scenery) {
        MeshBuilder& mesh = scenery.mesh();
        constexpr float width = 3, depth = 2, front = 2.5f, back = 2.9f;
        mesh.box({0, 0.45f, 0.3f}, {width, 0.9f, 0.9f}, timber.shaded(1.15f));
        mesh.box({0, 0.93f, 0.3f}, {width + 0.1f, 0.06f, 1}, timber);
        for (int i = 0; i < 5; ++i) {
            const Color color = scenery.any_of(goods);
            const float x = -1.15f + 0.58f * i;
            // Every second heap sits in a tray, and is raised by 0.06 to show above its rim.
            if (i % 2) mesh.cylinder({x, 0.96f, 0.3f}, {x, 1.1f, 0.3f}, 0.26f, timber.shaded(1.3f), 7);
            // The counter's top is at 0.96, so a heap centred at 1.06 with a half height of 0.1
            // just rests on it.
            mesh.ball({x, 1.06f + 0.06f * (i % 2), 0.3f}, {0.24f, 0.1f, 0.3f}, color, 6);
        }
        for (float x : {-width / 2, width / 2}) {
            mesh.box({x, front / 2, depth / 2}, {0.08f, front, 0.08f}, timber);
            mesh.box({x, back / 2, -depth / 2}, {0.08f, back, 0.08f}, timber);
        }
        constexpr int stripes = 6;
        for (int i = 0; i < stripes; ++i) {
            // Stripes are 0.54 wide but only 0.5 apart; the overlap of 0.04 keeps gaps from
            // opening between them.
            const float left = width * (float(i) / stripes - 0.5f) - 0.1f, right = left + width / stripes + 0.04f;
            const Color color = i % 2 ? whitewash : awning;
            mesh.face_towards(axis::up,
                              {{left, front, depth / 2 + 0.3f},
                               {right, front, depth / 2 + 0.3f},
                               {right, back, -depth / 2 - 0.1f},
                               {left, back, -depth / 2 - 0.1f}},
                              color);
            // The underside is a second face, darker and 0.01 lower so that the two do not share a
            // plane.
            mesh.face_towards(-axis::up,
                              {{left, front - 0.01f, depth / 2 + 0.3f},
                               {right, front - 0.01f, depth / 2 + 0.3f},
                               {right, back - 0.01f, -depth / 2 - 0.1f},
                               {left, back - 0.01f, -depth / 2 - 0.1f}},
                              color.shaded(0.7f));
            // The hanging edge swaps the two colours, so each flap contrasts with the stripe above
            // it.
            mesh.panel({(left + right) / 2, front - 0.2f, depth / 2 + 0.31f}, {right - left, 0.4f}, axis::forward,
                       i % 2 ? awning : whitewash);
        }
        mesh.panel({0, 1.5f, -depth / 2}, {width, 3}, -axis::forward, burlap.shaded(0.85f));
        // Only the counter is solid; the posts, awning and back cloth are just drawn.
        scenery.solid({0, 0.5f, 0.3f}, {width, 1, 0.9f}, Surface::wood);
    };
}

void palm(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    Random& chance = scenery.chance();
    const float lean = chance.real(-0.9f, 0.9f), height = chance.real(7, 9);
    Vec3 low{};
    constexpr int rings = 6;
    for (int i = 1; i <= rings; ++i) {
        const float share = float(i) / rings;
        // Squaring the share bends the trunk more the higher it gets: halfway up it has moved by
        // only a quarter of its lean.
        const Vec3 high{lean * share * share, height * share, lean * 0.4f * share * share};
        // Each ring starts 0.01 wider than the one below ended, for example 0.22 on 0.21, which
        // leaves a small ledge in the bark.
        mesh.cone(low, high, 0.26f - 0.02f * i, 0.23f - 0.02f * i, bark.shaded(i % 2 ? 1 : 0.88f), 6);
        // The next ring starts where this one ended. After the loop, low is the trunk's top, and
        // the fronds grow from it.
        low = high;
    }
    for (int i = 0; i < 9; ++i) {
        // Fronds are 40 degrees apart and each strays by at most about 11.5, so neighbours cannot
        // swap places or coincide.
        const float angle = 2 * pi * i / 9 + chance.real(-0.2f, 0.2f), reach = chance.real(2.8f, 3.6f);
        // The cross product is level and at right angles to the frond, giving it a half width of
        // 0.45.
        const Vec3 out{std::cos(angle), 0, std::sin(angle)}, side = glm::cross(out, axis::up) * 0.45f;
        const Vec3 middle = low + out * (reach * 0.5f) + Vec3{0, 0.5f, 0}, tip = low + out * reach - Vec3{0, 1.3f, 0};
        const Color color = frond.shaded(chance.real(0.85f, 1.15f));
        mesh.face_towards(axis::up, {low, middle - side, tip, middle + side}, color);
        mesh.face_towards(-axis::up, {low, middle - side, tip, middle + side}, color.shaded(0.7f));
    }
    // The box stays upright and stops at 4, since the trunk has moved at most about 0.3 sideways
    // there, even at the lowest height and strongest lean.
    scenery.solid({0, 2, 0}, {0.4f, 4, 0.4f}, Surface::wood);
}

void hand_cart(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    mesh.box({0, 0.7f, 0}, {1.3f, 0.1f, 2}, timber);
    mesh.mirrored([&] {
        mesh.box({0.62f, 0.9f, 0}, {0.06f, 0.35f, 2}, timber.shaded(0.85f));
        mesh.cylinder({0.72f, 0.5f, 0.1f}, {0.8f, 0.5f, 0.1f}, 0.5f, timber.shaded(0.7f), 10);
        // The shafts slope down from the bed to 0.25 above the ground, as on a cart that has been
        // set down.
        mesh.beam({0.45f, 0.7f, 1}, {0.45f, 0.25f, 2.2f}, {0.07f, 0.07f}, timber);
    });
    // The first three sacks rest on the bed, whose top is at 0.75; the fourth lies on the rear
    // pair. The first entry must name Vec3, because the list's type is deduced from it.
    for (Vec3 at : {Vec3{-0.3f, 0.95f, -0.5f}, {0.3f, 0.95f, -0.4f}, {0, 0.95f, 0.4f}, {0, 1.3f, -0.4f}})
        draw_sack(mesh, at, burlap.shaded(scenery.chance().real(0.9f, 1.1f)));
    scenery.solid({0, 0.7f, 0}, {1.4f, 1.4f, 2}, Surface::wood);
}

void jars(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    for (Vec3 at : {Vec3{-0.4f, 0, 0}, {0.35f, 0, 0.15f}, {0, 0, -0.5f}}) {
        const float height = scenery.chance().real(0.8f, 1.1f);
        // Foot, belly and neck keep fixed radii, and only the heights stretch with the jar; the
        // lip adds another 0.06.
        mesh.lathe(
            at, {{0.16f, 0}, {0.3f, height * 0.3f}, {0.32f, height * 0.55f}, {0.14f, height}, {0.16f, height + 0.06f}},
            clay.shaded(scenery.chance().real(0.85f, 1.1f)), 9);
    }
    // A single box for the group, so the gaps between the jars are closed too.
    scenery.solid({0, 0.5f, -0.1f}, {1.2f, 1, 1.1f}, Surface::dirt);
}

void mud_wall(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    const Color color = ochre.shaded(scenery.chance().real(0.9f, 1.02f));
    mesh.extrude_x({{-0.32f, 0},
                    {-0.26f, cover_height - 0.08f},
                    {-0.12f, cover_height},
                    {0.12f, cover_height},
                    {0.26f, cover_height - 0.08f},
                    {0.32f, 0}},
                   -1.35f, 1.35f, color, 0.05f);
    // Bricks where the plaster has fallen away.
    for (Vec2 at : {Vec2{-0.8f, 0.5f}, {-0.45f, 0.7f}, {0.6f, 0.35f}, {0.9f, 0.8f}})
        for (float side : {-1.f, 1.f}) mesh.panel({at.x * side, at.y, side * 0.3f}, {0.34f, 0.13f}, {0, 0, side}, clay);
    scenery.solid({0, cover_height / 2, 0}, {2.7f, cover_height, 0.6f}, Surface::dirt);
}

void grain_sacks(Scenery& scenery) {
    MeshBuilder& mesh = scenery.mesh();
    mesh.box({0, 0.07f, 0}, {2.7f, 0.14f, 0.9f}, timber);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row % 2; ++i) {
            // Rows hold 3, 2 and 3 sacks, each centred: x is -0.86, 0 and 0.86, then -0.43 and
            // 0.43, so the middle row covers the joints. The division must be in floats, or the
            // middle row would slide to one side.
            const float x = (i - (2 - row % 2) / 2.f) * 0.86f;
            draw_sack(mesh, {x, 0.3f + row * 0.3f, scenery.chance().real(-0.05f, 0.05f)},
                      burlap.shaded(scenery.chance().real(0.85f, 1.08f)));
        }
    // The top row is centred at 0.9 and reaches 1.1, the same as cover_height. The rows do not
    // follow that constant, so changing it means restacking the sacks.
    scenery.solid({0, cover_height / 2, 0}, {2.6f, cover_height, 0.7f}, Surface::dirt);
}

}  // namespace desert
