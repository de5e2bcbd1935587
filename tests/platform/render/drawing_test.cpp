/*
 * Draws small scenes and checks pixels of the result. The fixture supplies an orthographic camera
 * at z -10 that looks along +z; a test adds sprites, models or lights, then `shows` or `color_at`
 * captures the display and reads the pixel where the camera projects a world position. Each such
 * call captures anew, so a change made just before it has to appear in the picture.
 */
#include "drawing.h"
#include "platform/render/light.h"
#include "platform/render/overlay.h"
#include "platform/render/photo.h"
#include "platform/render/screen.h"
#include "platform/render/text.h"

namespace {

TEST_F(Drawing, ConversionsAgreeWithWhatIsDrawn) {
    // The third number is the distance in front of the camera, from z -10 to 0. Screen y grows
    // upwards, which is why pixel reads flip it.
    EXPECT_TRUE(is_near(camera.world_to_screen({5, 2.5f, 0}), {1000, 540, 10}, 0.01f));
    camera.orthographic = false;
    camera.object().set_angles({10, 20, 30});
    const Vec3 place{5, 1, 2};
    const Vec3 point = camera.world_to_screen(place);
    EXPECT_TRUE(is_near(camera.screen_to_world(point), place));
    EXPECT_TRUE(is_near(camera.screen_ray(point).direction, unit(place - camera.object().position())));
    // Small enough that the pixel turns red only if drawing and conversion agree closely on the
    // place.
    add_sprite(place, red).size = Vec2{0.2f};
    EXPECT_TRUE(shows(place, {1, 0, 0}));
}

TEST_F(Drawing, CameraDepthThenOrderThenDistanceDecideWhatIsOnTop) {
    add_sprite({0, 0, 0}, red);
    Sprite& behind = add_sprite({0, 0, 1}, green);
    EXPECT_TRUE(shows({}, {1, 0, 0}));
    // A higher order beats distance, so the farther sprite now covers the nearer one.
    behind.order = 1;
    EXPECT_TRUE(shows({}, {0, 1, 0}));

    add_sprite({0, 0, 2}, blue.with_alpha(0.5f)).object().layer = 5;
    camera.mask = mask_of(0);
    Camera& top = add_camera();
    top.mask = mask_of(5);
    // Clearing only depth keeps the first camera's picture, so half-transparent blue mixes with
    // its green to (0, 0.5, 0.5) even though the blue sprite lies farther away than both others.
    top.clear = Camera::Clear::depth;
    top.depth = 1;
    EXPECT_TRUE(shows({}, {0, 0.5f, 0.5f}));
    // The blue sprite is 12 from the camera, so a limit of 11 cuts it off.
    top.far_clip = 11;
    EXPECT_TRUE(shows({}, {0, 1, 0}));
}

TEST_F(Drawing, PicturesStandUprightAndStaySharpAsTheyGrow) {
    const Picture art = pictures::from_svg(R"(<svg viewBox="0 0 2 2"><path d="M0 0H1V1H0z" fill="red"/></svg>)");
    Sprite& sprite = add_sprite({}, {}, art);
    camera.background = blue;
    // The points checked are 0.04 from the centre, where the red ends. A picture merely stretched
    // to the larger scale would blur there.
    for (float scale : {0.2f, 5.0f}) {
        sprite.object().set_local_scale(Vec3{scale});
        EXPECT_TRUE(shows({-0.04f, 0.04f, 0}, {1, 0, 0}));
        EXPECT_TRUE(shows({0.04f, 0.04f, 0}, {0, 0, 1}));
        EXPECT_TRUE(shows({-0.04f, -0.04f, 0}, {0, 0, 1}));
    }
}

TEST_F(Drawing, TextWrapsShrinksAndKeepsItsInkInItsBounds) {
    auto& text = scenes::create("Text").add<Text>();
    text.text = "HOLD THE LINE";
    text.size = 1;
    // Slightly narrower than the text on one line, which forces a second line.
    text.wrap_width = text.local_bounds().size().x - 0.1f;
    EXPECT_NEAR(text.local_bounds().size().y, 2.2f, 1e-3f);
    text.max_width = 3;
    const Bounds bounds = text.local_bounds();
    EXPECT_NEAR(bounds.size().x, 3, 1e-3f);

    const Image image = display::capture();
    // Grows to hold each pixel whose first channel is above 200. Image rows count from the top and
    // screen y from the bottom, hence the flip in the conversion.
    Bounds ink;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (*image.at(x, y) > 200) ink.include(camera.screen_to_world(Vec3(x, image.height - y, 10)));
    EXPECT_TRUE(is_near(ink.centre(), {}, 0.05f));
    EXPECT_TRUE(is_near(ink.size(), bounds.size(), 0.3f));
    EXPECT_LT(ink.size().x, 3);
}

TEST_F(Drawing, TheScreenKeepsItsShapeUntilItIsFittedAgain) {
    add_sprite({4, 4, 0}, red);
    EXPECT_TRUE(shows({4, 4, 0}, {1, 0, 0}));
    screen::set_window_size({640, 640});
    // The picture keeps its 16:9 shape: 640 wide gives 360 high, leaving (640 - 360) / 2 = 140
    // free on each side.
    EXPECT_EQ(screen::area().y, 140);
    EXPECT_EQ(display::capture().height, 360);
    screen::fit_to_window();
    EXPECT_EQ(display::capture().height, 480);
    EXPECT_TRUE(shows({4, 4, 0}, {1, 0, 0}));
    // This rectangle counts y from the top, so it covers the upper right quarter and leaves the
    // lower right alone.
    overlay::draw({320, 0, 320, 240}, {}, green);
    EXPECT_TRUE(shows({4, 4, 0}, {0, 1, 0}));
    EXPECT_TRUE(shows({4, -4, 0}, {0, 0, 0}));
}

TEST_F(Drawing, ShadowsFollowMovingModelsAndGoWithFixedOnes) {
    auto& daylight = scenes::create("Daylight").add<Daylight>();
    // Slanted so that a slab 3 up throws its shadow 3 along +x. The slabs at x -3 shade the ground
    // at x 0, where they don't block the camera's view from above.
    daylight.sun_direction = {1, -1, 0};
    daylight.shadow_area = {{-9, 0, -9}, {9, 4, 9}};
    camera.object().set_position({0, 10, 0});
    camera.object().set_angles({90, 0, 0});
    const auto add_slab = [](Vec3 place, float size, bool fixed) -> Object& {
        Object& slab = scenes::create("Slab", place);
        slab.set_angles({90, 0, 0});
        slab.set_local_scale(Vec3{size});
        slab.add<Model>(square()).fixed = fixed;
        return slab;
    };
    add_slab({}, 9, true);
    Object& roof = add_slab({-3, 3, 3}, 1, true);
    const auto shaded = [&](float z) { return color_at({0, 0, z}).r < 0.8f; };

    EXPECT_TRUE(shaded(3) && !shaded(-3) && !shaded(0));
    Object& bird = add_slab({-3, 3, -3}, 1, false);
    EXPECT_TRUE(shaded(3) && shaded(-3) && !shaded(0));
    // Only the bird's shadow may move; the fixed roof's has to stay at z 3.
    bird.move_by({0, 0, 3});
    EXPECT_TRUE(shaded(3) && !shaded(-3) && shaded(0));
    roof.set_active(false);
    EXPECT_TRUE(!shaded(3) && shaded(0));
    // New scenery with nothing moving in it is all that the map then shows.
    bird.set_active(false);
    roof.set_active(true);
    EXPECT_TRUE(shaded(3) && !shaded(0));
}

TEST_F(Drawing, ShadowEdgesSeenUpCloseAreSoftAndInPlace) {
    auto& daylight = scenes::create("Daylight").add<Daylight>();
    daylight.sun_direction = {0, -1, 0};
    daylight.shadow_area = {{-9, 0, -9}, {9, 4, 9}};
    Object& ground = scenes::create("Ground");
    ground.set_angles({90, 0, 0});
    ground.set_local_scale(Vec3{9});
    ground.add<Model>(square(rgb(0x505050))).fixed = true;  // never so bright that the sunny side is clipped
    // Its edge runs along x at z = 0, and the shade lies on the side towards +z.
    Object& roof = scenes::create("Roof", {0, 2, 2});
    roof.set_angles({90, 0, 0});
    roof.set_local_scale(Vec3{2});
    roof.add<Model>(square()).casts_shadow = true;
    // Below the roof, which is at height 2 and would otherwise hide the ground.
    camera.object().set_position({0, 1, 0});
    camera.object().set_angles({90, 0, 0});
    camera.size = 0.2f;  // a texel of the map covers several pixels

    // Where the ground turns from shaded to sunny, going towards -z: over two texels of the map, about the edge.
    const float shaded = color_at({0, 0, 0.1f}).r, sunny = color_at({0, 0, -0.1f}).r;
    // The thresholds below need a clear difference between shade and sun.
    ASSERT_LT(shaded, sunny - 0.1f);
    const Image image = display::capture();
    const auto brightness = [&](float z) {
        const Vec3 point = camera.world_to_screen({0, 0, z});
        return float(*image.at(int(point.x), image.height - 1 - int(point.y))) / 255;
    };
    constexpr float step = 0.001f, texel = 0.02f;
    // `ramp_start` becomes the largest z already brighter than full shade, `ramp_end` the smallest
    // z still darker than full sun. If neither is found the width is -1 - 1 = -2, and the check on
    // the width fails.
    float ramp_start = -1, ramp_end = 1, last = shaded;
    for (float z = 0.1f; z > -0.1f; z -= step) {
        const float here = brightness(z);
        // Brightness may only rise on the way into the sun, apart from a tolerance of 0.01, so
        // bands within the edge fail.
        EXPECT_GE(here, last - 0.01f) << "at " << z;
        last = here;
        if (here > shaded + 0.006f) ramp_start = std::max(ramp_start, z);
        if (here < sunny - 0.006f) ramp_end = std::min(ramp_end, z);
    }
    EXPECT_GT(ramp_start - ramp_end, 1.25f * texel);
    EXPECT_LT(ramp_start - ramp_end, 3 * texel);
    EXPECT_NEAR((ramp_start + ramp_end) / 2, 0, texel);
}

TEST_F(Drawing, APhotographIsTakenOnceOnAClearBackground) {
    int taken = 0;
    camera.background = blue;
    add_sprite({}, {}, pictures::photograph({64, 64}, [&] {
                   ++taken;
                   // Raised by 1, the square has its lower edge at y 0, so the lower half of the
                   // photograph stays empty and lets the blue background through.
                   return PhotoSet{.items = {{square(), placement_matrix({0, 1, 0}, no_rotation), red}}};
               }));
    // Making the sprite takes no photograph; the first drawing does, and the second reuses it.
    EXPECT_EQ(taken, 0);
    EXPECT_TRUE(is_near(color_at({0, 0.5f, 0}), {1, 0, 0}, 0.2f));
    EXPECT_TRUE(shows({0, -0.5f, 0}, {0, 0, 1}));
    EXPECT_EQ(taken, 1);
}

}  // namespace
