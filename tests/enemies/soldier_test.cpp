/*
 * Tests the ordinary soldier in the yard, from patrol and sighting through cover and fire to his
 * death. The tests place him, call his methods or send him messages, and then run time forward.
 * The flags for sighting, attack and level end are static in MoveAI and shared by all soldiers,
 * while kills are counted in Leveltarget. Several checks fall just before and just after a delay,
 * so a change to his timings will show up here.
 */
#include <set>

#include "enemies/aishoot.h"
#include "enemies/disableplayerai.h"
#include "enemies/playershooting.h"
#include "enemies/yard.h"
#include "platform/anim/animator.h"
#include "platform/device/settings.h"

namespace {

using Soldier = Yard;

// Height is left out, as his root does not lie at the height of the points.
float distance_along_ground(MoveAI& soldier, Object& point) {
    Vec3 way = point.position() - soldier.object().position();
    return glm::length(Vec2{way.x, way.z});
}

TEST_F(Soldier, PatrolsBetweenHisPostAndAPoint) {
    Object& point = points.add_child("Cube", {-4, 0, 10});
    Object& post = scenes::create("Post", {4, 0, 10});
    MoveAI& guard = soldier({0, 0, 10});
    guard.Stayhere = false;
    guard.Movepoint = post;
    // The post comes first and again last, so he must make the round trip and not merely reach
    // both places.
    for (Object* goal : {&post, &point, &post})
        ASSERT_TRUE(within(25, [&] { return distance_along_ground(guard, *goal) < 0.3f; })) << goal->name;
    EXPECT_FALSE(MoveAI::Isenemyseen);
}

TEST_F(Soldier, SpotsOnlyWhatIsAheadInRangeAndInTheOpen) {
    wall({0, 1.5f, -20}, {6, 3, 0.5f});
    MoveAI& walled_off = soldier({0, 0, -25});
    MoveAI& too_far = soldier({-22, 0, -15}, 90);
    MoveAI& turned_away = soldier({0, 0, -5});
    // 8 s is longer than the 7 or so in which a watcher with a clear view raises the alert, so
    // these three had time enough.
    run_seconds(8);
    for (MoveAI* blind : {&walled_off, &too_far, &turned_away}) EXPECT_FALSE(blind->Isseen);

    MoveAI& watcher = soldier({12, 0, -15}, 270);
    // Seeing and alerting are separate steps: at 6.9 s he has seen the player but is still
    // identifying him, and by 7.2 s the attack is on.
    run_seconds(6.9f);
    EXPECT_TRUE(watcher.Isseen);
    EXPECT_FALSE(MoveAI::Isattacking);
    run_seconds(0.3f);
    EXPECT_TRUE(MoveAI::Isattacking);
}

TEST_F(Soldier, KilledWhileIdentifyingRaisesNoAlert) {
    MoveAI& watcher = soldier({0, 0, -5}, 180);
    // After 3 s he has noticed the player but has not raised the alert, so his death falls between
    // the two.
    run_seconds(3);
    ASSERT_TRUE(MoveAI::Isenemyseen);
    watcher.object().send("Headshot");
    run_seconds(8);
    EXPECT_FALSE(MoveAI::Isattacking);
    // His death also takes back the shared sighting flag.
    EXPECT_FALSE(MoveAI::Isenemyseen);
}

TEST_F(Soldier, WalkingUpToABodyRaisesTheAlert) {
    MoveAI& victim = soldier({0, 0, 10});
    MoveAI& walker = soldier({0, 0, 5});
    walker.Stayhere = false;
    // The post lies beyond the victim, so the walk from z = 5 to 15 leads him straight to the body
    // at 10.
    walker.Movepoint = scenes::create("Post", {0, 0, 15});
    run_frames(5);
    victim.Die();
    EXPECT_TRUE(within(4.5f, [&] { return walker.Isseen; }));
}

TEST_F(Soldier, PicksAmongThePointsOfHisKindAndHeightButNeverTheLast) {
    MoveAI& guard = soldier({0, 0, 0});
    run_frames(1);
    // With no points to choose from, the call must still leave him a valid place, his own.
    guard.Changepoint();
    EXPECT_TRUE(is_near(guard.Initialpos, guard.object().position())) << "with no point he stays";

    float height = guard.object().position().y;
    // Heights are relative to his: up to about 3 above and 2 below will do, so 2.99 and -1.99 pass
    // where 3.01 and -2.01 fail. "Cube last" would fit in every other way, but is left out as the
    // last child.
    for (auto [name, rise] : {std::pair{"Cube high", 2.99f},
                              {"Cube too high", 3.01f},
                              {"Cube low", -1.99f},
                              {"Cube too low", -2.01f},
                              {"Nearpoint", 0},
                              {"Nearpoint2", 0},
                              {"Newstandpoint", 0},
                              {"Cube off", 0},
                              {"Cube last", 0}})
        points.add_child(name, {0, height + rise, 5});
    points.child("Cube off")->set_active(false);
    // The choice is random, so fifty draws are gathered into a set to show each point that can
    // come up.
    auto picks = [&] {
        std::set<std::string> names;
        for (int i = 0; i < 50; ++i) {
            guard.Changepoint();
            names.insert(guard.Newmovepoint->name);
        }
        return names;
    };
    EXPECT_EQ(picks(), (std::set<std::string>{"Cube high", "Cube low"}));
    // With Alwaysfire he takes Nearpoint instead of the cubes, and a similar name such as
    // Nearpoint2 will not do.
    guard.Alwaysfire = true;
    EXPECT_EQ(picks(), std::set<std::string>{"Nearpoint"});
}

TEST_F(Soldier, HidesBehindCoverThenFiresOverIt) {
    Object& point = points.add_child("Cube", {5, 0, 8});
    // Centred at 0.55 and 1.1 high, the wall has its top at 1.1, which his head must stay below in
    // hiding and rise above to fire.
    wall({5, 0.55f, 7}, {3, 1.1f, 0.5f});
    MoveAI& guard = soldier({0, 0, 10});
    MoveAI::Isattacking = true;
    ASSERT_TRUE(within(12, [&] { return guard.Playeranim->state() == "AI_Sit"; }));
    run_seconds(1.5f);
    EXPECT_LT(distance_along_ground(guard, point), 0.5f);
    EXPECT_LT(guard.Headobj->position().y, 1.1f);

    int shots = shots_of(guard);
    ASSERT_TRUE(within(15, [&] { return guard.Playerstate == "Unhide"; }));
    // Getting up comes before firing: no shot has been added by the time he enters Unhide.
    EXPECT_EQ(shots_of(guard), shots);
    ASSERT_TRUE(within(4, [&] { return shots_of(guard) > shots + 2; }));
    EXPECT_GT(guard.Headobj->position().y, 1.1f);
}

TEST_F(Soldier, FireStopsAtCoverAndShowsTracers) {
    wall({0, 1, -13}, {3, 2, 0.5f}, "metal");
    MoveAI& guard = soldier({0, 0, 0}, 180);
    AIshoot& gun = *guard.object().get<AIshoot>();
    gun.Timetoshoot = 0.25f;
    run_frames(2);
    guard.Standfire();
    // The wall is 0.5 thick around z = -13, so its near face, where the mark must sit, is at
    // -12.75.
    EXPECT_NEAR(gun.Metalclone->position().z, -12.75f, 0.05f);
    EXPECT_TRUE(gun.Metalclone->active());
    // The first shot leaves with the order and the others follow at 0.25, 0.5 and 0.75 s, which
    // makes four.
    run_seconds(0.9f);
    EXPECT_EQ(shots_of(guard), 4);
    ASSERT_TRUE(scenes::find("Tracer"));
    EXPECT_LT(angle_between(scenes::find("Tracer")->forward(), -axis::forward), 3);

    guard.Stopshootcall();
    // Long enough for the last tracer to vanish as well as to show that no shot follows.
    run_seconds(4);
    EXPECT_EQ(shots_of(guard), 4);
    EXPECT_FALSE(scenes::find("Tracer"));
}

TEST_F(Soldier, ShowsTheGunOfHisStanceAimedAtThePlayerWhileHeFiresAndCarriesItOtherwise) {
    MoveAI& guard = soldier({0, 0, 0}, 180);
    run_frames(2);
    PlayerShooting& shown = *guard.object().descendant("Standbullet")->get<PlayerShooting>();
    // Of the three gun models, exactly the given one may be showing.
    auto only = [&](Ref<Object> model) {
        for (Ref<Object> each : {shown.Gunstand, shown.Gunsit, shown.Defaultgun})
            EXPECT_EQ(each->active(), each == model) << each->name;
    };

    guard.Standfire();
    run_frames(1);
    only(shown.Gunstand);
    EXPECT_EQ(shown.Gunstand->local_position(), Vec3(10.7f, 3.7f, 3));
    const Vec3 aim = Player::Mee->Tagetshootai->position();
    EXPECT_LT(angle_between(shown.Gunstand->forward(), aim - shown.Gunstand->position()), 3);

    guard.Sitfire();
    run_seconds(0.15f);
    only(shown.Gunsit);

    // Sniper mode changes where the standing gun is held, so the same stance gives a different
    // local position.
    Leveltarget::Mee->Issnipermode = true;
    guard.Standfire();
    run_seconds(0.15f);
    EXPECT_EQ(shown.Gunstand->local_position(), Vec3(10.4f, 1.4f, 3.5f));

    guard.Stopshootcall();
    run_frames(1);
    only(shown.Defaultgun);
}

TEST_F(Soldier, FrozenByTheFinaleHeHoldsHisFireWhenPlayGoesOn) {
    MoveAI& guard = soldier({0, 0, 0}, 180);
    run_frames(2);
    guard.Standfire();
    run_seconds(1);
    ASSERT_GT(shots_of(guard), 0);
    MoveAI::Islevelcomplete = true;
    run_seconds(1);
    // Lifting the flag must not bring his fire back: the stop it caused is lasting, as Stopnow
    // shows.
    MoveAI::Islevelcomplete = false;
    const int shots = shots_of(guard);
    run_seconds(5);
    EXPECT_TRUE(guard.Stopnow);
    EXPECT_EQ(shots_of(guard), shots);
}

TEST_F(Soldier, PostHolderReservesHisPointUntilHeDies) {
    Object& point = points.add_child("Cube7", {5, 0, 8});
    MoveAI& guard = soldier({0, 0, 10});
    MoveAI::Isattacking = true;
    run_frames(2);
    guard.Checkfornewmovepoint();
    // Renaming is the reservation. Changepoint passes over a point called Newstandpoint, so no
    // other soldier will pick it until his death gives back the old name.
    EXPECT_EQ(point.name, "Newstandpoint");
    run_seconds(30);
    EXPECT_LT(distance_along_ground(guard, point), 0.5f);
    EXPECT_GT(shots_of(guard), 10);
    guard.Die();
    EXPECT_EQ(point.name, "Cube7");
}

TEST_F(Soldier, IsHurtThenFallsIsCountedOnceAndLeavesNothingBehind) {
    // Counted before he is made, so the last check covers him and whatever he spawned or dropped.
    int objects = scenes::object_count();
    MoveAI& guard = soldier({0, 0, 0}, 180);
    run_frames(2);
    guard.Standfire();
    run_seconds(1);
    Object& bar = *guard._DisableplayerAI->Healthbar;
    // The hit lands on the head and travels up to him. 4 of 10 health gone leaves the bar at 0.6.
    guard.Headobj->send_up({"Checkhealth", 4.0f});
    EXPECT_FLOAT_EQ(bar.local_scale().x, 0.6f);
    EXPECT_FALSE(guard.Stopnow);

    // The first of these is more than the 6 he has left, so the bar stops at 0; the second finds
    // him dead and must not count again.
    for (int hit = 0; hit < 2; ++hit) guard.object().send({"Checkhealth", 15.0f});
    EXPECT_EQ(bar.local_scale().x, 0);
    EXPECT_EQ(Leveltarget::Mee->Enemieskilled, 1);
    EXPECT_EQ(settings::get_int("Totalkills"), 1);

    run_seconds(3);
    // Head and gun must come to rest on the ground close to where he stood, neither sunk into it
    // nor flung away.
    for (Ref<Object> fallen : {guard.Headobj, guard.Gunobject}) {
        EXPECT_GT(fallen->position().y, -0.05f) << fallen->name;
        EXPECT_LT(fallen->position().y, 0.6f) << fallen->name;
        EXPECT_LT(glm::length(fallen->position()), 3) << fallen->name;
    }
    run_seconds(2.5f);
    EXPECT_EQ(scenes::object_count(), objects);
}

TEST_F(Soldier, NamedTargetsAreClearedInAnyOrder) {
    Leveltarget::Mee->Enemytarget_Name = {"Viper", "Ox"};
    Leveltarget::Mee->Helicopterenemy = scenes::create("Bombplace");  // so that the kill itself wins nothing
    MoveAI& ox = soldier({0, 0, 5});
    MoveAI& viper = soldier({8, 0, 5});
    ox.object().name = "Ox";
    viper.object().name = "Viper";
    run_frames(2);
    // Ox falls first though he is listed second. Only the kill that leaves no named target
    // standing finishes the level.
    ox.Die();
    EXPECT_FALSE(ox.Isfinishedlevel);
    viper.Die();
    EXPECT_TRUE(viper.Isfinishedlevel);

    // Refs are taken now because the soldiers may be gone after the wait, and a Ref to a removed
    // object reads as false.
    Ref<Object> first = ox.object(), last = viper.object();
    run_seconds(6);
    EXPECT_FALSE(first);
    EXPECT_TRUE(last) << "the last body stays";
}

}  // namespace
