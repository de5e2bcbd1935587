/*
 * Puts presentation behaviours on bare objects, runs the game for a set number of frames or
 * seconds, and checks the angles, positions, colours and texts that result. One helper makes the
 * behaviours and fills in their fields before they wake; some tests add a Text, Model or Sprite
 * afterwards. Run times add up within a test, so changing one wait shifts the checks after it.
 */
#include "platform/anim/animator.h"
#include "platform/render/model.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "presentation/introanim.h"
#include "presentation/lifetimes.h"
#include "presentation/motion_effects.h"
#include "presentation/text_effects.h"
#include "presentation/texture_scrollers.h"
#include "presentation/type3script.h"
#include "support/support.h"

namespace {

/// A behaviour on a new object, which comes to life once `wire` has set its fields.
template <class T>
T& placed(const std::function<void(T&)>& wire = [](T&) {}) {
    // The lambda has run by the time assemble returns, so the pointer can be dereferenced below.
    // It is set before wire is called, as wire takes the behaviour itself.
    T* behaviour = nullptr;
    scenes::assemble([&] { wire(*(behaviour = &scenes::create("effect").add<T>())); });
    return *behaviour;
}

TEST(MotionEffects, TurnAndDriftAtTheirRates) {
    auto& spin = placed<Pingpong>();
    auto& turn = placed<rotateobject>();
    Object& mount = scenes::create("mount", {1, 2, -41.2f});
    placed<camera>([&](camera& drift) { drift.camPostion = mount; });
    run_frames(9);
    EXPECT_NEAR(turn.object().angles().y, 45, 0.01f);
    // With the 9 frames above this makes 120, in which z turns 240 degrees, about 2 a frame, and
    // the mount moves from -41.2 to -40.2.
    run_frames(111);
    EXPECT_NEAR(spin.object().angles().z, 240, 5);
    EXPECT_TRUE(is_near(mount.position(), {1, 2, -40.2f}, 0.02f));
}

TEST(MotionEffects, ASwingGoesThereAndBackAndStartsAnewWhenEnabled) {
    auto& swing = placed<Rotateobj>([](Rotateobj& s) {
        s.Value1 = 40;
        s.Value2 = -40;
        s.Timevalue = 1;
        s.Delayvalue = 0.5f;
    });
    run_seconds(1.9f);
    EXPECT_NEAR(swing.object().angles().y, 40, 0.01f);
    // Enabling starts the swing from the angle the object has by then: 40 and another 40 make 80,
    // and two seconds later Value2 has taken 40 off again.
    swing.object().set_active(false);
    swing.object().set_active(true);
    run_seconds(1.9f);
    EXPECT_NEAR(swing.object().angles().y, 80, 0.01f);
    run_seconds(2);
    EXPECT_NEAR(swing.object().angles().y, 40, 0.01f);
}

TEST(MotionEffects, RoadSegmentsWrapToTheFarEndAndRestInAPause) {
    auto& road = placed<LoopingPath>([](LoopingPath& path) {
        // A frame moves a segment by about 0.05, so 0.04 falls below zero in the first one and z
        // becomes 1636, while path4 only goes from 400 to 399.95.
        path.object().set_position({3, 1, 0.04f});
        for (auto* segment : {&path.path2, &path.path3, &path.path4}) *segment = scenes::create("segment", {0, 0, 400});
    });
    run_frames(1);
    game_time::set_scale(0);
    run_frames(5);
    EXPECT_EQ(road.object().position(), Vec3(3, 1, 1636));
    EXPECT_TRUE(is_near(road.path4->position(), {0, 0, 399.95f}));
}

TEST(MotionEffects, TexturesScrollWithGameTime) {
    // The Model is added after the behaviour has woken, so the behaviour has to find it later than
    // that.
    auto& clouds = placed<cloudrun>().object().add<Model>(nullptr);
    auto& falls = placed<runimage>().object().add<Model>(nullptr);
    run_seconds(2);
    EXPECT_TRUE(is_near({clouds.texture_offset, 0}, {10, 0, 0}));
    EXPECT_TRUE(is_near({falls.texture_offset, 0}, {0, 10, 0}));
}

TEST(MotionEffects, SparksRunRoundAPulsingIconAtTheirOwnSpeed) {
    auto& highlight = placed<type3Script>([](type3Script& script) {
        script.sparkMoveSpeed = 9;
        for (auto* part : {&script.type3Spark1, &script.type3Spark2, &script.MGIcon}) *part = scenes::create("part");
    });
    run_seconds(1.5f);
    EXPECT_TRUE(is_near(highlight.type3Spark1->position(), {-1.18f, -0.42f, 0}, 0.05f));
    EXPECT_TRUE(is_near(highlight.MGIcon->local_scale(), {0.7f, 0.7f, 1}, 0.03f));
    run_seconds(1.5f);
    EXPECT_TRUE(is_near(highlight.type3Spark1->position(), {1.13f, 0.35f, 0}, 0.1f));
    EXPECT_TRUE(is_near(highlight.type3Spark2->position(), {-1.18f, 0.35f, 0}, 0.1f));
}

TEST(TextEffects, TheSpinnerCyclesThreeDotsAndFadesItsBackdropIn) {
    placed<loadRotater>();  // needs neither part
    auto& text = scenes::create("text").add<Text>();
    auto& backdrop = scenes::create("backdrop").add<Sprite>(nullptr, Vec2{1});
    backdrop.color.a = 0.8f;
    placed<loadRotater>([&](loadRotater& spinner) {
        spinner.loadingTxt = text;
        spinner.bg = backdrop.object();
    });
    run_seconds(0.25f);
    EXPECT_EQ(backdrop.color.a, 0);
    // The looks come at 0.75, 1.25 and so on to 3.25 seconds. Two rounds are read to show that one
    // dot follows three.
    for (const char* expected : {"Loading.", "Loading..", "Loading...", "Loading.", "Loading..", "Loading..."}) {
        run_seconds(0.5f);
        EXPECT_EQ(text.text, expected);
    }
    EXPECT_FLOAT_EQ(backdrop.color.a, 0.8f);
}

TEST(TextEffects, TheTypewriterTypesWholeLettersOnce) {
    auto& typist = placed<OnStartText>([](OnStartText& t) {
        // The é takes two bytes in UTF-8, so typing byte by byte would show half a letter for a
        // moment.
        t.mytext = "Café 9";
        t.Startdelay = 1;
    });
    auto& text = typist.object().add<Text>();
    text.text = "old";
    run_seconds(1.05f);
    EXPECT_EQ(text.text, "");
    run_seconds(0.4f);
    EXPECT_EQ(text.text, "Café");
    run_seconds(2);
    EXPECT_EQ(text.text, "Café 9");
}

TEST(Lifetimes, AFlashHoldsFadesAndSwitchesOffEachTime) {
    auto& sprite = placed<Makealpha>().object().add<Sprite>(nullptr, Vec2{1});
    for (int flash = 0; flash < 2; ++flash) {
        // The second round needs this to start the flash anew, with the alpha back at 1 after it
        // has faded to 0.
        sprite.object().set_active(true);
        run_seconds(0.4f);
        EXPECT_EQ(sprite.color.a, 1);
        run_seconds(0.5f);
        EXPECT_EQ(sprite.color.a, 0);
        EXPECT_TRUE(sprite.live());
        run_seconds(0.15f);
        EXPECT_FALSE(sprite.live());
    }
}

TEST(Lifetimes, CountdownsSwitchOffAfterEveryEnabling) {
    // Both objects are made before the loop starts, so the second countdown also runs during the
    // first round. The 0.15 seconds lie between the looks at 0.1 and 0.2.
    for (Object* object : {&placed<DestroyAfter>().object(),
                           &placed<DisableScript>([](DisableScript& s) { s.DisableTime = 0.15f; }).object()}) {
        run_seconds(0.2f);
        EXPECT_FALSE(object->active());
        object->set_active(true);
        run_seconds(0.1f);
        EXPECT_TRUE(object->active());
        run_seconds(0.1f);
        EXPECT_FALSE(object->active());
    }
}

TEST(Lifetimes, DetachedChildrenKeepTheirPlaceAndOrder) {
    Object& parent = scenes::create("parent", {1, 0, 0});
    Object& group = parent.add_child("group", {0, 2, 0});
    const List<Ref<Object>> children{group.add_child("a", {0, 0, 3}), group.add_child("b")};
    group.add<DetachChildrenAndDestroy>();
    run_frames(1);
    EXPECT_EQ(parent.children(), children);
    parent.add<DetachChildrenAndDestroy>();
    run_frames(1);
    // Equality also means that the parent is no longer a root. The place of a is the sum of the
    // three offsets {1, 0, 0}, {0, 2, 0} and {0, 0, 3}.
    EXPECT_EQ(scenes::roots(), children);
    EXPECT_TRUE(is_near(children[0]->position(), {1, 2, 3}));
}

TEST(Introanim, LoopsOrRestsOnTheFirstStateWithNoDelay) {
    const auto machine = std::make_shared<StateMachine>();
    for (const char* name : {"rest", "a", "b", "c"}) machine->states.push_back({name, make_clip({})});
    const auto actor = [&](List<std::string> states, List<float> delays) -> Animator& {
        auto& animator = scenes::create("actor").add<Animator>(machine);
        auto& sequence = placed<Introanim>();
        sequence.Playanim = animator.object();
        sequence.Clipname = std::move(states);
        sequence.Delay = std::move(delays);
        return animator;
    };
    Animator &resting = actor({"a", "b", "c"}, {2, 3, 0}), &looping = actor({"a", "b"}, {2, 3}), &idle = actor({}, {});
    // The looks come at 1.9, 3.8, 5.7 and 7.6 seconds. Both sequences play a until 2 and b until
    // 5; then the first rests on c, while the second plays a until 7 and b again.
    for (const char* expected : {"aa", "bb", "ca", "cb"}) {
        run_seconds(1.9f);
        EXPECT_EQ(resting.state() + looping.state(), expected);
    }
    EXPECT_EQ(idle.state(), "rest");
}

}  // namespace
