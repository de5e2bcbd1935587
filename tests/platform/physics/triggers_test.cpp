/*
 * Checks which callbacks reach the behaviours on trigger volumes and on their visitors. A test
 * makes a trigger, usually with `zone`, then moves or switches other props between calls to
 * `run_frames`, and finally compares the ordered log in the `Witness`. The place of each
 * `run_frames` matters: two changes with no frame between them are seen as one.
 */
#include <gmock/gmock.h>

#include "platform/physics/flat_collider.h"
#include "props.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Witness& zone(Vec3 size = Vec3{2}) {
    auto& collider = prop<BoxCollider>("zone", {}, size);
    collider.set_trigger(true);
    return collider.object().add<Witness>();
}

TEST(Triggers, SeeABodyCarriedInAndOutAndTellBothSides) {
    Witness& trigger = zone();
    Object& carrier = scenes::create("carrier", {5, 0, 0});
    carrier.add<Body>().set_kinematic(true);
    Object& load = carrier.add_child("load");
    load.add<CapsuleCollider>(0.2f, 2.0f);
    Witness &on_body = carrier.add<Witness>(), &on_collider = load.add<Witness>();

    // The capsule's radius is 0.2 and the zone ends at x 1. At 1.25 there is a gap of 0.05, at
    // 1.15 it enters, the two frames at the origin are the stays, and -5 is the exit.
    for (Vec3 place : {Vec3{1.25f, 1.5f, 0}, Vec3{1.15f, 1.5f, 0}, Vec3{0}, Vec3{0}, Vec3{-5, 0, 0}}) {
        carrier.set_position(place);
        run_frames(1);
    }
    EXPECT_THAT(trigger.seen, ElementsAre("enter load", "exit load"));
    EXPECT_EQ(trigger.stays, 2);
    EXPECT_THAT(on_collider.seen, ElementsAre("enter zone", "exit zone"));
    // The collider belongs to the child, yet the parent that holds the body hears the same events.
    EXPECT_EQ(on_body.seen, on_collider.seen);
}

TEST(Triggers, IgnoreSceneryAndLayersThatPassThrough) {
    Witness& trigger = zone();
    // It overlaps the zone from the start, but has no body and never moves, so no event is
    // expected.
    prop<BoxCollider>("scenery", {}, Vec3{1});
    prop<CharacterShape>("character", {}, 0.3f, 2.0f);
    prop<CharacterShape>("ghost", {}, 0.3f, 2.0f).object().layer = 8;
    physics::set_layers_collide(8, 0, false);
    // It has no body either, but it is moved between frames, and that is enough to be reported.
    Object& placed = prop<SphereCollider>("placed", {9, 0, 0}, 0.5f).object();
    run_frames(1);
    placed.set_position({});
    run_frames(1);
    EXPECT_THAT(trigger.seen, ElementsAre("enter character", "enter placed"));
}

TEST(Triggers, WhatIsSwitchedOffLeavesSilentlyAndEntersAnew) {
    Witness& trigger = zone();
    Object& visitor = prop<CharacterShape>("visitor", {}, 0.3f, 2.0f).object();
    run_frames(1);
    visitor.set_active(false);
    // Off and on again with no frame between still breaks the contact: a second enter follows,
    // without an exit. The later removal is silent too.
    visitor.set_active(true);
    run_frames(1);
    visitor.remove();
    run_frames(3);
    EXPECT_THAT(trigger.seen, ElementsAre("enter visitor", "enter visitor"));
}

TEST(Triggers, WhatTakesThePlaceOfOneSwitchedOffIsNotTakenForIt) {
    Witness& trigger = zone();
    Object& visitor = prop<CharacterShape>("visitor", {}, 0.3f, 2.0f).object();
    run_frames(1);
    visitor.set_active(false);
    // Created right after the visitor goes, and far from the zone. If it inherited the visitor's
    // contact, the log would gain an exit or a stay.
    prop<CharacterShape>("newcomer", {9, 0, 0}, 0.3f, 2.0f);
    run_frames(2);
    EXPECT_THAT(trigger.seen, ElementsAre("enter visitor"));
    EXPECT_EQ(trigger.stays, 0);
}

/// Hears only what leaves, as a behaviour that does nothing with the rest.
class Farewells : public Behaviour {
public:
    std::vector<std::string> seen;

private:
    void on_trigger_exit(Collider& other) override { seen.push_back(other.object().name); }
};

TEST(Triggers, TellEachBehaviourWhatItListensToWhateverTheOthersIgnore) {
    Witness& trigger = zone();
    Farewells& farewells = trigger.object().add<Farewells>();
    Object& visitor = prop<CharacterShape>("visitor", {}, 0.3f, 2.0f).object();
    // The frame runs before each move, so the visitor is first seen at the origin, where it was
    // made. The last place needs the extra frame after the loop to produce the third exit.
    for (Vec3 place : {Vec3{9, 0, 0}, Vec3{0}, Vec3{9, 0, 0}, Vec3{0}, Vec3{9, 0, 0}}) {
        run_frames(1);
        visitor.set_position(place);
    }
    run_frames(1);
    EXPECT_THAT(trigger.seen, ElementsAre("enter visitor", "exit visitor", "enter visitor", "exit visitor",
                                          "enter visitor", "exit visitor"));
    EXPECT_THAT(farewells.seen, ElementsAre("visitor", "visitor", "visitor"));
}

// The sheet is 0.02 thick. A sphere of radius 0.02 at speed 300 overlaps it for about 0.06 / 300 =
// 0.0002 seconds, so testing only the positions at the end of each step would miss it.
TEST(Triggers, AreNotSkippedByWhatIsFast) {
    Witness& sheet = zone({2, 2, 0.02f});
    for (const char* name : {"bullet", "stone"}) {
        auto& collider = prop<SphereCollider>(name, {name[0] == 'b' ? 0.5f : -0.5f, 0, -12}, 0.02f);
        collider.set_trigger(name[0] == 'b');
        auto& body = collider.object().add<Body>();
        body.feels_gravity = false;
        body.set_velocity({0, 0, 300});
    }
    // Moves 1 unit a frame and stands at z -0.5 and then 0.5, never in the sheet at a frame, yet
    // its enter and exit are expected.
    auto& knife = prop<BoxCollider>("knife", {0, 0, -10.5f}, Vec3{0.05f});
    // Jumps 20 units in one go, from one side of the sheet to the other. That counts as being
    // placed elsewhere, not as passing through, so it is missing from the expected log.
    auto& pooled = prop<BoxCollider>("pooled", {0, 0.5f, -10}, Vec3{0.05f});
    knife.set_trigger(true);
    pooled.set_trigger(true);
    for (int i = 0; i < 20; ++i) {
        run_frames(1);
        knife.object().move_by(axis::forward);
        pooled.object().set_position({0, 0.5f, 10});
    }
    EXPECT_THAT(sheet.seen,
                ElementsAre("enter bullet", "enter stone", "exit bullet", "exit stone", "enter knife", "exit knife"));
}

TEST(Triggers, InACrowdEachHearsOnlyItsOwn) {
    // Enough zones for the search to be shared out, each with a character of its own; one visitor walks through all.
    constexpr int zones = 48;
    std::vector<Witness*> witnesses;
    for (int i = 0; i < zones; ++i) {
        auto& collider = prop<SphereCollider>("zone", {3.0f * static_cast<float>(i), 0, 0}, 1.0f);
        collider.set_trigger(true);
        witnesses.push_back(&collider.object().add<Witness>());
        prop<CharacterShape>("resident " + std::to_string(i), {3.0f * static_cast<float>(i), 0, 0.5f}, 0.2f, 1.0f);
    }
    Object& visitor = prop<CharacterShape>("visitor", {-3, 0, 0}, 0.2f, 1.0f).object();
    // Six moves of 0.5 cover the 3 units between zones. The last frame sees the visitor at -3 +
    // 293 * 0.5 = 143.5, past the last zone, which ends at 142.
    for (int step = 0; step < 6 * (zones + 1); ++step) {
        run_frames(1);
        visitor.move_by({0.5f, 0, 0});
    }
    for (int i = 0; i < zones; ++i)
        EXPECT_THAT(witnesses[i]->seen,
                    ElementsAre("enter resident " + std::to_string(i), "enter visitor", "exit visitor"))
            << i;
}

TEST(FlatTriggers, ANeedleEntersAndLeavesASectorWhateverItsDepth) {
    prop<FlatCollider>("sector", {0, 0, 7}, List<Vec2>{{-0.5f, 1}, {0.5f, 1}, {0.5f, 2}, {-0.5f, 2}});
    Object& needle = prop<FlatCollider>("needle", {}, List<Vec2>{{-0.01f, 0}, {0.01f, 0}, {0, 3}}).object();
    Witness& witness = needle.add<Witness>();
    const auto turn_to = [&](float angle) {
        needle.set_angles({0, 0, angle});
        run_frames(2);
    };
    // At 40 degrees the needle is already 0.84 to the side at y 1, beyond the sector's 0.5; at 10
    // degrees it is only 0.18 and crosses.
    turn_to(40);
    EXPECT_THAT(witness.seen, IsEmpty());
    turn_to(10);
    needle.set_local_scale(Vec3{0.1f});
    // Now 0.3 long, from y 1.2 to 1.5, it lies wholly inside the sector and crosses no edge. It
    // must still count as touching, with no exit and no second enter.
    needle.set_position({0, 1.2f, 0});
    turn_to(0);
    EXPECT_THAT(witness.seen, ElementsAre("flat enter"));
    turn_to(180);
    needle.set_position({});
    turn_to(180);
    EXPECT_THAT(witness.seen, ElementsAre("flat enter", "flat exit"));
}

}  // namespace
