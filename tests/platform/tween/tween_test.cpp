/*
 * Starts tweens on scene objects, advances the clock and compares positions, scales, angles and
 * colours with values worked out by hand. Linear easing and short times keep the sums simple;
 * where no time is given, the numbers rest on a default of one second.
 */
#include "platform/tween/tween.h"

#include "platform/render/sprite.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "platform/tween/path.h"
#include "support/support.h"

namespace {

TEST(Tween, ADelayedOneReadsItsStartAndReplacesItsKindWhenItBegins) {
    Object& box = scenes::create("box", {0, 0, 7});
    int completed = 0;
    tween::move(box, {.x = 10, .time = 2, .ease = Ease::linear, .on_complete = [&] { completed += 10; }});
    // Begins at 1 s, when x has reached 5, and ends the first move there. At 1.5 s y is halfway,
    // at 2. The scale is another kind and carries on. A replaced tween doesn't report completion,
    // so the count ends at 1, not 11.
    tween::move(box, {.y = 4, .delay = 1, .ease = Ease::linear, .on_complete = [&] { completed += 1; }});
    tween::scale(box, {.x = 3, .time = 2});
    run_seconds(1.5f);
    EXPECT_TRUE(is_near(box.position(), {5, 2, 7}, 0.1f));
    run_seconds(1);
    EXPECT_TRUE(is_near(box.position(), {5, 4, 7}, 0.1f));
    EXPECT_EQ(box.local_scale(), Vec3(3, 1, 1));
    EXPECT_EQ(completed, 1);
}

TEST(Tween, AnEqualOneIsDropped) {
    Object& box = scenes::create("box");
    for (int frame = 0; frame < 60; ++frame) {
        // Asked for again on each frame. If an equal request restarted the move, the box would
        // never reach 6.
        tween::move(box, {.x = 6, .ease = Ease::linear});
        run_frames(1);
    }
    EXPECT_EQ(box.position().x, 6);
}

TEST(Tween, ASnapLandsBeforeTheGlideAndAFadeReachesEvenHiddenChildren) {
    Object& page = scenes::create("page");
    auto& sprite = page.add_child("picture").add<Sprite>(nullptr, Vec2(1));
    sprite.object().set_active(false);
    game_time::set_scale(0);
    // Lands although game time stands still, so the next fade starts from 0 and in real time
    // reaches 0.25 after a quarter of a second.
    tween::fade(page, {.alpha = 0, .time = 0.001f});
    tween::fade(page, {.alpha = 1, .real_time = true});
    run_seconds(0.25f);
    EXPECT_NEAR(sprite.color.a, 0.25f, 1e-3f);
}

TEST(Tween, PausesWhileInactiveAndLoops) {
    Object& box = scenes::create("box");
    tween::move(box, {.x = 4, .ease = Ease::linear, .loop = Loop::back_and_forth});
    tween::rotate_by(box, {.y = 360, .ease = Ease::linear, .loop = Loop::restart});
    box.set_active(false);
    // This time must not count. The 1.25 s that follow take x to 4 and a quarter of the way back,
    // to 3, and turn the box 450 degrees, which reads as 90.
    run_seconds(0.4f);
    box.set_active(true);
    run_seconds(1.25f);
    EXPECT_NEAR(box.position().x, 3, 1e-3f);
    EXPECT_NEAR(box.angles().y, 90, 0.1f);
}

TEST(Tween, JoltsEndWhereTheyBeganEvenWhenReplaced) {
    Object& box = scenes::create("box", {1, 2, 3});
    // The second round interrupts the first in mid-swing. The rest pose must carry over, or the
    // box would settle where the first jolt happened to have it.
    for (const float amount : {0.5f, 0.25f}) {
        tween::punch_scale(box, {.x = amount});
        tween::shake_position(box, {.y = amount});
        run_frames(4);
        EXPECT_NE(box.local_scale().x, 1);
        EXPECT_NE(box.position().y, 2);
    }
    run_seconds(1);
    EXPECT_TRUE(is_near(box.local_scale(), Vec3(1)));
    EXPECT_TRUE(is_near(box.position(), {1, 2, 3}));
}

TEST(Tween, StoppingFadesDropsAWaitingFadeAndLeavesTheOtherKinds) {
    Object& button = scenes::create("button");
    auto& sprite = button.add<Sprite>(nullptr, Vec2(1));
    tween::punch_scale(button, {.x = 0.5f, .time = 0.5f});
    tween::fade(button, {.alpha = 0, .time = 0.1f, .delay = 0.3f});
    // The fade is still waiting out its delay here, while the punch is already under way.
    run_frames(4);
    tween::stop_fades(button);
    run_frames(2);
    EXPECT_NE(button.local_scale().x, 1);
    run_seconds(1);
    EXPECT_EQ(sprite.color.a, 1);
    EXPECT_TRUE(is_near(button.local_scale(), Vec3(1)));
}

TEST(Tween, FollowsANamedPathAndHandsOutNumbers) {
    Object& box = scenes::create("box");
    box.add<Path>("Path1", List<Vec3>{{0, 0, 0}, {4, 1, 0}, {4, 0, 8}});
    float number = 0;
    tween::move_along(box, Path::named("Path1"), {.time = 2, .ease = Ease::linear});
    tween::value(box, 3, 2, [&](float now) { number = now; }, {.time = 2, .ease = Ease::linear});
    run_seconds(1);
    // Half the time brings the box to the middle point although the second leg is about twice as
    // long, so the legs share the time equally.
    EXPECT_TRUE(is_near(box.position(), {4, 1, 0}));
    EXPECT_NEAR(number, 2.5f, 1e-3f);
    run_seconds(1);
    EXPECT_TRUE(is_near(box.position(), {4, 0, 8}));
}

TEST(Tween, NoEaseJumps) {
    // Expects out_elastic to be the last value of the enum; an ease added after it would not be
    // covered.
    for (int ease = 0; ease <= static_cast<int>(Ease::out_elastic); ++ease)
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(eased(Ease(ease), t), eased(Ease(ease), t + 0.001f), 0.02f) << "ease " << ease << " at " << t;
}

}  // namespace
