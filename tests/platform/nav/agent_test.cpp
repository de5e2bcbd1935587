/*
 * Checks agents that walk over a navigation mesh built from the colliders of a small yard. The
 * fixture builds the yard, then each test places walkers, gives them destinations and runs frames
 * while it watches position, speed and path. Walkers stand with their centre 1 above the floor, so
 * expected heights are the floor's plus 1. The blocks and most walkers hang below the yard object,
 * and switching that off takes the mesh away too.
 */
#include "platform/nav/agent.h"

#include "platform/physics/collider.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

/// A yard with a wall across z 10, a shed at x -20, and a ramp at x 20 that leads up to a deck 2 high.
class Agents : public testing::Test {
protected:
    Agents() {
        yard.add<NavMesh>();
        // Centred at -0.5 and 1 thick, so the top of the ground is at y 0.
        block({0, -0.5f, 0}, {80, 1, 120});
        // Covers x from -5 to 5, so the straight way along z is blocked and a walker has to go
        // round an end.
        block({0, 1, 10}, {10, 2, 0.5f});
        block({-20, 1.5f, 0}, {8, 3, 8});
        block({20, 1, 15}, {8, 2, 10});
        // Tilted by 11.31 degrees, a length of 10.2 rises 2 over a run of 10, which joins the
        // ground at z 0 to the deck's edge at z 10.
        block({20, 0.9f, 5}, {3, 0.2f, 10.2f}).set_angles({-11.31f, 0, 0});
    }

    Object& block(Vec3 place, Vec3 size) { return yard.add_child("block", place).add<BoxCollider>(size).object(); }

    // The capsule is 2 high and centred on the object, so place is 1 above the feet.
    Agent& walker(Vec3 place) {
        Object& object = yard.add_child("walker", place);
        object.add<CapsuleCollider>(0.4f, 2.0f);
        return object.add<Agent>();
    }

    Object& yard = scenes::create("yard");
};

TEST_F(Agents, WalkRoundAWallAndPassTheSettlingSpeedOnceOnArrival) {
    const struct {
        float speed, stopping_distance, time_scale;
    } cases[] = {{1.25f, 0, 1}, {10, 0, 1}, {5, 1.5f, 1}, {1.25f, 0, 0.25f}, {10, 0.5f, 0.25f}};
    for (const auto& [speed, stopping_distance, time_scale] : cases) {
        SCOPED_TRACE(testing::Message() << speed << " " << stopping_distance << " " << time_scale);
        game_time::set_scale(time_scale);
        Agent& agent = walker({0, 1, 0});
        agent.speed = speed;
        agent.stopping_distance = stopping_distance;
        agent.set_destination({0, 1.5f, 20});

        int settling_frames = 0;
        float fastest = 0, walked = 0;
        // The way round takes about 22.4, so 23 / speed covers the walk and 2 more seconds the
        // arrival. Scaled time is counted, so slow motion runs more frames.
        for (float time = 0; time < 23 / speed + 2; time += game_time::delta()) {
            const Vec3 before = agent.object().position();
            run_frames(1);
            const Vec3 place = agent.object().position();
            const float pace = glm::length(agent.velocity());
            walked += glm::distance(before, place);
            fastest = std::max(fastest, pace);
            // The wall's box widened by most of the walker's radius: its centre may not enter it.
            ASSERT_FALSE(std::abs(place.z - 10) < 0.4f && std::abs(place.x) < 5.1f);
            ASSERT_NEAR(place.y, 1, 1e-3f);
            // Speeds between 0.085 and 0.1 mark the last of the braking. An agent must show one
            // for a single frame, at its stopping distance from the goal.
            if (pace <= 0.085f || pace >= 0.1f) continue;
            ++settling_frames;
            EXPECT_NEAR(glm::distance(place, {0, 1, 20}), stopping_distance, 0.05f);
        }
        EXPECT_EQ(settling_frames, 1);
        EXPECT_NEAR(fastest, speed, 1e-3f);
        // By way of the wall's end at x 5 the two legs are 2 * sqrt(125), about 22.4; 24 leaves
        // room for a small detour only.
        EXPECT_LT(walked, 24);
        EXPECT_EQ(agent.velocity(), Vec3(0));
        // Switched off so that the next walker, which uses the same start, does not have to avoid
        // this one.
        agent.object().set_active(false);
    }
}

TEST_F(Agents, ClimbARampWithTheirFeetOnItAndFaceTheWayTheyGo) {
    Agent& agent = walker({20, 1, -5});
    // Starts facing almost backwards, so the later check on forward proves that it turned.
    agent.object().set_angles({0, 170, 0});
    agent.set_destination({20, 2, 17});
    while (agent.object().position().z < 5 && game_time::now() < 10) run_frames(1);
    // Halfway up the ramp the surface is at 1 and the centre 1 above it.
    EXPECT_NEAR(agent.object().position().y, 2, 0.03f);
    EXPECT_GT(agent.object().forward().z, 0.98f);
    run_seconds(5);
    EXPECT_TRUE(is_near(agent.object().position(), {20, 3, 17}, 0.02f));
}

TEST_F(Agents, StopResumeAndCarryOnFromWhereTheyArePut) {
    Agent& agent = walker({0, 1, -10});
    agent.set_destination({0, 0, -30});
    run_seconds(1);
    agent.stop();
    run_seconds(0.2f);
    const Vec3 halt = agent.object().position();
    run_seconds(1);
    EXPECT_EQ(agent.object().position(), halt);
    // The goal lies at z -30, so from a halt at -14 there are 16 left; stopping keeps the
    // destination.
    EXPECT_NEAR(agent.remaining_distance(), 30 + halt.z, 0.02f);

    agent.object().set_position({10, 1, -30});
    agent.resume();
    run_seconds(1);
    // From x 10 the agent heads for the old goal at x 0 and has gone about 3 in a second.
    EXPECT_TRUE(is_near(agent.object().position(), {7, 1, -30}, 0.2f));
    agent.speed = 0;
    run_frames(1);
    EXPECT_EQ(agent.velocity(), Vec3(0));
}

TEST_F(Agents, PassOneAnotherAtADistance) {
    Agent &one = walker({-5, 1, -20}), &other = walker({5, 1, -20});
    one.set_destination(other.object().position());
    // No frame has run yet, so both goals are starting places and the two have to swap head-on.
    other.set_destination(one.object().position());
    float closest = 10;
    for (int i = 0; i < 300; ++i) {
        run_frames(1);
        closest = std::min(closest, glm::distance(one.object().position(), other.object().position()));
    }
    EXPECT_GT(closest, 0.5f);
    EXPECT_TRUE(is_near(one.object().position(), {5, 1, -20}, 0.02f));
}

TEST_F(Agents, LeaveTheirObjectAloneWithNoMeshUnderIt) {
    Agent& flying = walker({0, 12, 0});
    // Not a child of the yard, so it stays active when the yard and its mesh are switched off.
    Agent& outliving = scenes::create("walker", {0, 1, 0}).add<Agent>();
    flying.set_destination({5, 0, 5});
    outliving.set_destination({5, 0, 5});
    run_seconds(0.5f);
    EXPECT_EQ(flying.object().position(), Vec3(0, 12, 0));

    yard.set_active(false);
    const Vec3 place = outliving.object().position();
    outliving.set_destination({9, 0, 9});
    run_seconds(0.5f);
    EXPECT_EQ(outliving.object().position(), place);
    EXPECT_TRUE(nav::find_path({}, {1, 0, 1}).empty());
}

TEST_F(Agents, FindNoFloorInsideABoxAndGetAsNearAsTheyCanToWhatIsOutOfReach) {
    EXPECT_FALSE(nav::nearest_point({-20, 0, 0}));
    EXPECT_TRUE(is_near(nav::nearest_point({3, 1, 3}).value(), {3, 0, 3}));
    const Vec3 end = nav::find_path({}, {-17, 3, 0}).back();
    EXPECT_NEAR(end.y, 0, 1e-3f);
    // The goal is on the shed's roof. The shed ends at x -16, so the path stops on the ground just
    // beside it, less than 2 from the point below the goal.
    EXPECT_LT(glm::distance(end, {-17, 0, 0}), 2);
}

}  // namespace
