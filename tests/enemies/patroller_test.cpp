/*
 * Tests the patrolling soldier at two levels. The first fixture puts single patrollers into the
 * yard and drives them by messages and direct calls, checking their legs, states, deaths and rate
 * of fire. The second plays a whole scene through the Driver, touching the screen as a player
 * would. Both rest on Moveaiplayers::Isattack, a flag that all patrollers share: one hit raises
 * it, each patroller answers on the next frame, and Restrictcount then stands at 1.
 */
#include "content/enemies/patroller.h"
#include "enemies/aishoot.h"
#include "enemies/moveaiplayers.h"
#include "enemies/soldiering.h"
#include "enemies/yard.h"
#include "flow/game_layers.h"
#include "platform/input/feed.h"
#include "platform/nav/agent.h"
#include "platform/render/camera.h"
#include "playtest/autoplayer/aim.h"
#include "playtest/driver.h"

namespace {

// Yard with patrollers made from the game's own template. Each carries a ShotCounter, so a test
// can tell shots fired from the mere order to fire.
class Patroller : public Yard {
protected:
    /// Unstarted until the next frame. He faces +z, away from the dummy.
    Moveaiplayers& patroller(Vec3 ground_point) {
        Object& root = scenes::spawn(patroller_template(), ground_point + axis::up);
        root.add<ShotCounter>();
        return *root.get<Moveaiplayers>();
    }
    static Agent& agent_of(Moveaiplayers& one) { return *one.object().get<Agent>(); }
    static int shots_of(Moveaiplayers& one) { return one.object().get<ShotCounter>()->shots; }
    // Judged by the gun's effect being shown, which tells at once whether he is firing, without
    // waiting for another shot.
    static bool fires(Moveaiplayers& one) { return one.object().get<AIshoot>()->Bulletefftct->active(); }
};

// Leaves out height, because a patroller's root stands one unit above the points he walks to: from
// (0, 1, 10) to (10, 0, 10) is 10.
float along_ground(Vec3 from, Vec3 to) { return glm::length(Vec2{to.x - from.x, to.z - from.z}); }

TEST_F(Patroller, WalksOutAfterTwoSecondsAtAQuarterOfHisSpeedWaitsAndComesHome) {
    Object& far_point = points.add_child("Far", {10, 0, 10});
    Moveaiplayers& walker = patroller({0, 0, 10});
    // Sampled at 1.9 s and again at 2.1 s, on both sides of the 2 s start.
    run_seconds(1.9f);
    Agent& agent = agent_of(walker);
    EXPECT_LT(glm::length(agent.velocity()), 0.01f) << "the first leg begins after 2 s";
    run_seconds(0.2f);
    EXPECT_FLOAT_EQ(agent.speed, walker.speed * 0.25f);
    EXPECT_TRUE(is_near(agent.destination(), far_point.position(), 0.01f));

    // He slows into the point, stands there until the leg's 8 s are over, and then turns for home.
    bool slowed = false;
    // The limit ends at 9.6 s, before the first leg is over at 10 s, so he must arrive early and
    // stand. The pace is looked at on every frame because the slow stretch before the stop is
    // brief.
    ASSERT_TRUE(within(7.5f, [&] {
        const float pace = glm::length(agent.velocity());
        slowed |= pace >= 0.085f && pace <= 0.1f;
        return along_ground(walker.object().position(), far_point.position()) < 0.3f && pace == 0;
    }));
    EXPECT_TRUE(slowed);
    // Home is his first waypoint and not the spot where he was placed; it may be up to 5 units off
    // along each axis, about 7.07 in all.
    const Vec3 home = walker.waypoint[0]->position();
    EXPECT_LE(along_ground(home, {0, 0, 10}), glm::length(Vec2{5, 5}));
    // Still at the far point shortly after arriving: reaching it does not turn him round, only the
    // end of the leg does.
    run_seconds(0.2f);
    EXPECT_LT(along_ground(walker.object().position(), far_point.position()), 0.3f);
    ASSERT_TRUE(within(12, [&] { return along_ground(walker.object().position(), home) < 0.3f; }));
    EXPECT_EQ(walker.State, "Walk");
    EXPECT_EQ(shots_of(walker), 0);
}

TEST_F(Patroller, DiesAtTheHitThatTakesHisLastHealthAndIsCountedOnce) {
    points.add_child("Far", {10, 0, 10});
    Moveaiplayers& target = patroller({0, 0, 10});
    Moveaiplayers& crack_shot = patroller({4, 0, 10});
    run_frames(2);
    target.Health = 100;
    crack_shot.Health = 1000;
    target.Firenow();
    run_seconds(1);
    ASSERT_TRUE(fires(target));

    // Of 100 health, 40 is left after the first hit of 60, and the second takes the rest.
    target.object().send({"Checkhealth", 60.0f});
    EXPECT_FALSE(target.is_dead());
    target.object().send({"Checkhealth", 60.0f});
    EXPECT_TRUE(target.is_dead());
    EXPECT_FALSE(fires(target));
    const int shots = shots_of(target);
    // A hit on a dead man must change nothing. The headshot kills the other outright in spite of
    // his 1000 health, so the count is 2, one for each.
    target.object().send({"Checkhealth", 60.0f});
    crack_shot.object().send("Headshot");
    EXPECT_TRUE(crack_shot.is_dead());
    EXPECT_EQ(Leveltarget::Mee->Enemieskilled, 2);

    run_seconds(3);
    EXPECT_EQ(shots_of(target), shots) << "the dead fire no more";
    EXPECT_FALSE(agent_of(target).enabled());
    // The message that ends his death animation takes him out of the scene.
    target.object().send("Dieanim");
    EXPECT_FALSE(target.object().active());
}

TEST_F(Patroller, FirstHitOnAnyOneSetsEveryOneAttackingOnTheNextFrame) {
    points.add_child("Far", {10, 0, 10});
    Moveaiplayers& hit = patroller({0, 0, 10});
    Moveaiplayers& other = patroller({4, 0, 10});
    hit.Health = 100;
    run_frames(2);
    hit.object().send({"Checkhealth", 10.0f});
    EXPECT_TRUE(Moveaiplayers::Isattack);
    // The shared flag is up at once, but the other patroller has not acted on it yet; he does so
    // in his own update on the next frame.
    EXPECT_EQ(other.Restrictcount, 0);
    run_frames(1);
    for (Moveaiplayers* one : {&hit, &other}) {
        EXPECT_EQ(one->Restrictcount, 1);
        EXPECT_FALSE(one->is_pending(&Moveaiplayers::Dopatrol)) << "the patrol is over for good";
    }
}

TEST_F(Patroller, SpaceKeyRaisesTheAlarm) {
    points.add_child("Far", {10, 0, 10});
    Moveaiplayers& one = patroller({0, 0, 10});
    run_frames(2);
    // The developer keys have to be switched on before Space is fed.
    input::enable_developer_keys();
    input::feed_key("Space", true);
    run_frames(2);
    EXPECT_TRUE(Moveaiplayers::Isattack);
    EXPECT_EQ(one.Restrictcount, 1);
}

TEST_F(Patroller, EachActionLeavesHimInItsState) {
    Object& far_point = points.add_child("Far", {10, 0, 10});
    struct Case {
        std::string action, state;
        float speed_share;
        bool stands;
    };
    // Each row gives the state he ends in, his share of full speed, and whether he stops where he
    // is or keeps Far as his goal. Hide alone runs at full speed; Unhide ends in Fire, standing.
    const Case cases[] = {
        {"Die", "Walk", 0.25f, false}, {"Walk", "Walk", 0.25f, false},  {"Run", "Run", 0.25f, false},
        {"Hide", "Hide", 1, false},    {"Unhide", "Fire", 0.25f, true}, {"Fire", "Fire", 0.25f, true},
    };
    for (const Case& c : cases) {
        Moveaiplayers& one = patroller({0, 0, 10});
        // Past the 2 s start, so he already has Far as his destination when the action comes.
        run_seconds(2.2f);  // out on his first leg
        one.Actions(c.action);
        EXPECT_EQ(one.State, c.state) << c.action;
        EXPECT_FLOAT_EQ(agent_of(one).speed, one.speed * c.speed_share) << c.action;
        EXPECT_FALSE(one.is_pending(&Moveaiplayers::Dopatrol)) << c.action;
        const Vec3 goal = c.stands ? one.object().position() : far_point.position();
        EXPECT_TRUE(is_near(agent_of(one).destination(), goal, 0.01f)) << c.action;
        one.object().remove();
        // The counter is static and outlives the removed patroller, so it is set back for the next
        // case.
        Moveaiplayers::ChangeNumber = 0;
    }
}

TEST_F(Patroller, FiresOnlyOnEnteringFireAndEachTurnFacesThePlayer) {
    points.add_child("Far", {10, 0, 10});
    Moveaiplayers& one = patroller({0, 0, 10});
    run_frames(2);
    one.Firenow();
    run_seconds(1);
    const Vec3 facing = one.object().forward();
    // A dot product above 0.99 allows about 8 degrees either side of straight towards -z.
    EXPECT_GT(glm::dot(glm::normalize(Vec2{facing.x, facing.z}), Vec2{0, -1}), 0.99f) << "he faces the dummy";
    EXPECT_GT(shots_of(one), 0);

    // Turned a quarter away by hand, he must face the dummy again within the call itself, as no
    // frame runs before the check.
    one.object().set_angles({0, 90, 0});
    one.Firenow();
    EXPECT_GT(glm::dot(glm::normalize(Vec2{one.object().forward().x, one.object().forward().z}), Vec2{0, -1}), 0.99f);
}

TEST_F(Patroller, RepeatedOrdersToFireKeepOneRateOfFire) {
    points.add_child("Far", {10, 0, 10});
    Moveaiplayers& once = patroller({-2, 0, 10});
    Moveaiplayers& thrice = patroller({2, 0, 10});
    run_frames(2);
    once.Firenow();
    for (int order = 0; order < 3; ++order) {
        thrice.Unhide();  // enters "Fire" anew each time, and sends another order
        run_seconds(0.1f);
    }
    run_seconds(6);
    // One shot per Timetoshoot: at 0.5 s, say, 12 shots in 6 s. Were each order to start a timer
    // of its own, the second patroller would fire about three times as many, far beyond the margin
    // of 2.
    const int interval_shots = static_cast<int>(6 / once.object().get<AIshoot>()->Timetoshoot);
    EXPECT_NEAR(shots_of(once), interval_shots, 2);
    EXPECT_NEAR(shots_of(thrice), shots_of(once), 2);
}

/// The tool scene: the container lanes, the player in his first cover, and five patrollers walking the yard.
class PatrolledLanes : public testing::Test {
protected:
    void SetUp() override {
        game.open("Patrollers");
        game.until_touchable("Dock", 30);
    }

    // Aims at the part tagged as head, or at the root if no part has the tag.
    static Vec3 head_of(const Moveaiplayers& one) {
        for (Ref<Object> part : one.object().tree())
            if (part->tag == "Enemyhead") return part->position();
        return one.object().position();
    }

    /// Rises, puts a patroller in the cross by dragging and taps fire, as a player would, until one is hit.
    void hit_one() {
        game.tap("Dock");
        game.wait(2);
        Aim aim(game);
        const Ref<Moveaiplayers> target = scenes::all<Moveaiplayers>().front();
        const Camera& view = *Player::Mee->Cameraweapon->get<Camera>();
        game.until(
            [&] {
                // The line follows the weapon camera, passing over the player himself and ignoring
                // markers, so it meets what his bullet would.
                const Ray line{view.object().position(), view.object().forward()};
                const auto hit = cast_past(Player::Mee->object(), line, physics::unlimited, ~mask_of(layer::markers));
                // Roots are compared because the ray may strike a limb or the head, which are
                // children of the patroller.
                if (hit && &hit->object->root() == &target->object()) {
                    // The drag must end before the tap on Fire. If the shot misses, the next pass
                    // steers again, until the alert shows that somebody was hit.
                    aim.let_go();
                    game.tap("Fire");
                } else {
                    aim.steer(view, head_of(*target));
                }
                return Moveaiplayers::Isattack;
            },
            30, "a hit on a patroller");
        aim.let_go();
    }

    Driver game;
};

TEST_F(PatrolledLanes, PatrollersWalkTheirLegsUntilOneIsHitThenAllFireAtThePlayer) {
    const float unhurt = Player::Mee->Health;
    const auto patrollers = scenes::all<Moveaiplayers>();
    ASSERT_EQ(patrollers.size(), 5u);
    // Each man's greatest distance is kept frame by frame, since after two legs he may be back
    // where he began.
    List<Vec3> placed;
    List<float> farthest(patrollers.size(), 0.0f);
    for (const auto& one : patrollers) placed.push_back(one->object().position());
    game.on_frame = [&] {
        for (std::size_t i = 0; i < patrollers.size(); ++i)
            farthest[i] = std::max(farthest[i], along_ground(patrollers[i]->object().position(), placed[i]));
    };
    game.wait(18);  // two legs each
    // Stops the recording, which would otherwise go on following the patrollers through the
    // gunfight.
    game.on_frame = nullptr;
    for (std::size_t i = 0; i < patrollers.size(); ++i) {
        EXPECT_GT(farthest[i], 3) << "patroller " << i << " walks out to a waypoint";
        EXPECT_EQ(patrollers[i]->State, "Walk");
    }
    EXPECT_EQ(Player::Mee->Health, unhurt) << "nobody fires before the alert";

    hit_one();
    // Read afresh after the player's own shot, so that only a loss from here on counts as their
    // hit.
    const float health = Player::Mee->Health;
    game.until([&] { return Player::Mee->Health < health; }, 40, "a patroller's hit on the player");
    for (const auto& one : scenes::all<Moveaiplayers>()) EXPECT_EQ(one->Restrictcount, 1);
}

}  // namespace
