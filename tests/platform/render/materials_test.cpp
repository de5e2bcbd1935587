/*
 * Checks how models and trails are coloured: texture placement, blending, lighting and fading. It
 * uses the `Drawing` fixture, whose camera looks along +z at squares that face it. Tests about
 * plain colour switch `lit` off, so that the expected values follow from the colours alone.
 */
#include "drawing.h"
#include "platform/render/light.h"
#include "platform/render/line.h"
#include "platform/render/model.h"
#include "platform/render/picture.h"

namespace {

/// Red in its top left quarter, blue elsewhere.
const char* const corner_art =
    R"(<svg viewBox="0 0 2 2"><path d="M0 0H2V2H0z" fill="blue"/><path d="M0 0H1V1H0z" fill="red"/></svg>)";

Model& add_square(Vec3 place, float size, Mesh mesh = square()) {
    Object& object = scenes::create("Square", place);
    object.set_local_scale(Vec3{size});
    return object.add<Model>(std::move(mesh));
}

TEST_F(Drawing, ATextureRepeatsUprightAndItsOffsetSlidesIt) {
    Model& model = add_square({}, 2);
    model.lit = false;
    model.texture = pictures::from_svg(corner_art);
    // Centres of three quarters of the square, which reaches 2 each way, so each point lies well
    // inside one colour.
    const Vec3 top_left{-1, 1, 0}, top_right{1, 1, 0}, bottom_left{-1, -1, 0};
    EXPECT_TRUE(shows(top_left, {1, 0, 0}));
    EXPECT_TRUE(shows(top_right, {0, 0, 1}));
    EXPECT_TRUE(shows(bottom_left, {0, 0, 1}));

    // Half the picture's width along, and then half its height: it wraps round.
    model.texture_offset = {0.5f, 0};
    EXPECT_TRUE(shows(top_left, {0, 0, 1}));
    EXPECT_TRUE(shows(top_right, {1, 0, 0}));
    model.texture_offset = {0, 0.5f};
    EXPECT_TRUE(shows(top_left, {0, 0, 1}));
    EXPECT_TRUE(shows(bottom_left, {1, 0, 0}));
}

TEST_F(Drawing, SeeThroughModelsBlendAndAdditiveOnesAddTheirLight) {
    Model& solid = add_square({0, 0, 1}, 6);
    solid.color = green;
    solid.lit = false;
    struct Case {
        const char* what;
        Blend blend;
        float alpha;
        float z;
        Vec3 seen;
    };
    // Over green, red at alpha 0.5 blends to (0.5, 1 - 0.5, 0), while adding keeps all the green:
    // (0.5, 1, 0). An alpha below 1 makes even the opaque blend mix. The last case sits at z 2,
    // behind the solid at z 1.
    const Case cases[]{
        {"faded", Blend::opaque, 0.5f, 0, {0.5f, 0.5f, 0}},
        {"see-through", Blend::alpha, 0.5f, 0, {0.5f, 0.5f, 0}},
        {"additive", Blend::additive, 0.5f, 0, {0.5f, 1, 0}},
        {"hidden behind the solid", Blend::alpha, 1, 2, {0, 1, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Model& model = add_square({0, 0, each.z}, 1);
        model.lit = false;
        model.blend = each.blend;
        model.color = red.with_alpha(each.alpha);
        EXPECT_TRUE(shows({}, each.seen));
        // Otherwise it would still be drawn when the next case is checked.
        model.object().set_active(false);
    }
}

TEST_F(Drawing, GlowingVerticesKeepTheirColourInAnyLight) {
    const Color grey = rgb(0x808080);
    const Vec3 unchanged{grey.r, grey.g, grey.b};
    Model& plain = add_square({-2, 0, 0}, 1, square(grey));
    add_square({2, 0, 0}, 1, square(grey, 1));
    const Vec3 plain_place{-2, 0, 0}, glowing_place{2, 0, 0};
    // The sun is behind them.
    scenes::create("Daylight").add<Daylight>().sun_direction = {0, 0, -1};
    const Vec3 in_the_shade = color_at(plain_place);
    EXPECT_LT(in_the_shade.r, unchanged.r - 0.05f);
    EXPECT_TRUE(shows(glowing_place, unchanged));

    // In front of the squares and about 2.2 from each, within its range. It brightens the plain
    // one, but the glowing one must not change.
    auto& lamp = scenes::create("Lamp", {0, 0, -1}).add<Light>();
    lamp.range = 6;
    EXPECT_GT(color_at(plain_place).r, in_the_shade.r + 0.05f);
    EXPECT_TRUE(shows(glowing_place, unchanged));
    // Without lighting, the plain square shows its own colour despite the sun and lamp.
    plain.lit = false;
    EXPECT_TRUE(shows(plain_place, unchanged));
}

TEST_F(Drawing, ATrailFollowsItsObjectAndFadesAway) {
    Object& runner = scenes::create("Runner", {-3, 0, 0});
    auto& trail = runner.add<Trail>();
    trail.width = 0.5f;
    trail.life = 2;
    trail.color = red;
    run_frames(1);
    // Small steps with a frame after each lay the trail down gradually, so the part at x -2 is
    // older than the part at x 2 and has faded more.
    while (runner.position().x < 3) {
        runner.move_by({0.1f, 0, 0});
        run_frames(1);
    }
    const Vec3 newer = color_at({2, 0, 0}), older = color_at({-2, 0, 0});
    EXPECT_GT(older.r, 0.1f);
    EXPECT_GT(newer.r, older.r + 0.1f);
    EXPECT_LT(newer.g + older.g, 0.02f);
    // The trail is 0.5 wide and reaches only 0.25 from its line.
    EXPECT_TRUE(shows({0, 1, 0}, {0, 0, 0}));

    // Just over the life of 2 with the runner standing still, so even the newest part has to be
    // gone.
    run_seconds(2.1f);
    EXPECT_TRUE(shows({0, 0, 0}, {0, 0, 0}));
    EXPECT_TRUE(shows({2, 0, 0}, {0, 0, 0}));
}

}  // namespace
