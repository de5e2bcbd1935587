/*
 * Puts the real player rig, cameras and HUD on a bare strip of ground and drives them with
 * touches. A touch goes in through the input feed, frames run, and the tests read the player's
 * flags, the camera's pose or the state of an objective. Most tests first let the intro finish,
 * because taps don't make the player run before that. Times are in game seconds, so the waits must
 * cover the runs and glides they stand for.
 */
#include "content/hud/hud.h"
#include "content/player/rig.h"
#include "flow/leveltarget.h"
#include "flow/uicontrol.h"
#include "platform/input/feed.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "platform/tween/path.h"
#include "player/aimove.h"
#include "player/checkwaypoints.h"
#include "player/disablecollider.h"
#include "player/player.h"
#include "presentation/camfollow.h"
#include "presentation/camrotate.h"
#include "presentation/initialcam.h"
#include "support/support.h"

namespace {

/// The real rig and HUD on bare ground, with cover points 15, 30 and 60 ahead. The intro is about to begin.
class Course : public testing::Test {
protected:
    Course() {
        scenes::assemble([&] {
            build_hud();
            auto& controller = scenes::create("Controller").add<Leveltarget>();
            controller.Leveltext1 = " ";
            controller.Timeseconds = countdown;
            controller.Spawnpointscontainer = scenes::create("Spawnpoints");

            Object& level = scenes::create("Level", origin);
            level.add<NavMesh>();
            // The box is centred half a unit down and is one high, so its top lies at y = 0. It
            // reaches from 20 behind the origin to 80 ahead, past the farthest cover point.
            level.add_child("Ground", {0, -0.5f, 30}).add<BoxCollider>(Vec3{20, 1, 100});
            level.add<Path>("Path1", List<Vec3>{origin + Vec3{3, 3, -4}, origin + Vec3{0, 2, -3}});
            camera = add_main_camera(level, origin + Vec3{4, 4, -4}, level);
            camera->get<Initialcam>()->Timetofinish = 1;

            Object& course = scenes::create("Course");
            course.add<Checkwaypoints>();
            for (float z : {15.f, 30.f, 60.f}) points.push_back(add_cover_point(course, origin + Vec3{2, 0, z}, false));
            // The rig is spawned last because the player is then handed the camera made above.
            player = scenes::spawn(player_rig_template(), origin + axis::up).child("Player_backup")->get<Player>();
            player->Maincam = camera;
        });
    }

    // Adds a bomb site 12 ahead and slightly to the left. An armed site shows its bomb from the
    // start, an unarmed one hides it until it is planted. The exit lies 40 beyond the site, which
    // gives the player somewhere to flee to.
    Disablecollider& add_objective(const char* name, bool armed) {
        Ref<Disablecollider> objective;
        scenes::assemble([&] {
            Object& point = add_cover_point(scenes::create("Objectives"), origin + Vec3{-3, 0, 12}, true);
            point.name = name;
            objective = point.get<Disablecollider>();
            objective->Bombobj = point.add_child("Bomb");
            objective->Bombobj->set_active(armed);
            objective->Explosionobj = point.add_child("Explosion");
            objective->Explosionobj->set_active(false);
            objective->Nextpointtogo = point.add_child("Exit", {0, 0, 40});
        });
        return *objective;
    }

    // Longer than the intro's Timetofinish of 1, to leave time for what follows it.
    static void finish_intro() { run_seconds(2.2f); }

    // Feeds six touches, one per frame, evenly spaced from start to end, then lifts the finger.
    // The two frames after that let the lift take effect.
    static void drag(Vec2 from, Vec2 to) {
        for (int step = 0; step <= 5; ++step) {
            input::feed_touch(0, glm::mix(from, to, static_cast<float>(step) / 5));
            run_frames(1);
        }
        input::feed_lift(0);
        run_frames(2);
    }

    // Goes through the level's camera, so the result holds only until that camera moves; call it
    // right before the touch.
    Vec2 on_screen(const Object& object) const { return camera->get<Camera>()->world_to_screen(object.position()); }
    // A drag whose ends are the same: the finger rests for six frames without moving.
    void tap(const Object& object) { drag(on_screen(object), on_screen(object)); }

    static constexpr int countdown = 20;
    const Vec3 origin{200, 0, 0};  // clear of the HUD's colliders
    Ref<Object> camera;
    Ref<Player> player;
    List<Ref<Object>> points;
};

TEST_F(Course, ATapRunsToThePointAndLeavesOnlyThoseAheadAndInReach) {
    run_frames(10);
    tap(*points[0]);
    EXPECT_FALSE(player->Isrunning) << "during the intro";
    finish_intro();
    // Ten pixels of movement are enough to make it a drag, even though it ends on the point.
    drag(on_screen(*points[0]) - Vec2{10, 0}, on_screen(*points[0]));
    EXPECT_FALSE(player->Isrunning) << "after a drag";

    tap(*points[0]);
    EXPECT_TRUE(player->Isrunning && UIcontrol::Mee->Iscontrol);
    EXPECT_EQ(player->Movestring, cover_tag::right);
    run_seconds(4);
    EXPECT_FALSE(player->Isrunning || UIcontrol::Mee->Iscontrol);
    // The height is 1 because the player's origin stays one above the ground, as it was when
    // spawned.
    EXPECT_TRUE(is_near(player->object().position(), origin + Vec3{2, 1, 15}, 0.1f));
    // From z = 15 the point at 30 is within reach and the one at 60 is not. The point he stands on
    // goes off as well.
    for (int i = 0; i < points.count(); ++i) EXPECT_EQ(points[i]->active(), i == 1) << i;
}

// Places one point at an offset from the player and asks whether it stays on. With direction 1 it
// must be more than 8 behind: exactly 8 is off, 8.1 is on. With direction 0 it must lie ahead. The
// name matters too, as "Nearpoint" is off at 22 where "Point" is on, and the offset is measured
// along the named axis alone.
TEST_F(Course, TheMarkerUpdateFollowsTheAxisAndTheDirection) {
    const struct {
        const char* axis;
        int direction;
        const char* name;
        Vec3 way;
        bool on;
    } cases[] = {
        {"z", 1, "Point", {0, 0, -8}, false},     {"z", 1, "Point", {0, 0, -8.1f}, true},
        {"z", 0, "Point", {0, 0, -12}, false},    {"z", 0, "Point", {0, 0, 22}, true},
        {"z", 0, "Nearpoint", {0, 0, 22}, false}, {"x", 0, "Point", {12, 0, 0}, true},
        {"x", 0, "Point", {0, 0, 12}, false},
    };
    for (const auto& c : cases) {
        Checkwaypoints::Mee->Positionvalue = c.axis;
        Checkwaypoints::Mee->Playercount = c.direction;
        points[0]->name = c.name;
        points[0]->set_position(player->object().position() + c.way);
        Checkwaypoints::Mee->Checkwaypointsfunc();
        EXPECT_EQ(points[0]->active(), c.on) << "case " << &c - cases;
    }
    run_seconds(1);  // the points that went off before their first frame must not fault
}

TEST_F(Course, TheFirstDragGoesOnFromWhereTheIntroLeftTheCamera) {
    Camfollow::Mee->x = -2;
    Camfollow::Mee->y = -10;
    finish_intro();
    // A touch that doesn't move adds no turn of its own, so any change in x or y would be a jump
    // at the start of the drag.
    drag(screen::size() * 0.5f, screen::size() * 0.5f);
    EXPECT_NEAR(Camfollow::Mee->x, -2, 0.1f);
    EXPECT_NEAR(Camfollow::Mee->y, -10, 0.1f);
}

TEST_F(Course, ADragTurnsTheCoverViewUpToItsLimitsAroundThePlayer) {
    finish_intro();
    const float heading = player->object().angles().y;
    const Vec2 middle = screen::size() * 0.5f;
    // Far more than a screen's width, so both angles must stop at their limits: 90 degrees from
    // the player's heading and the lower end in y.
    drag(middle, middle + Vec2{20000, 20000});
    EXPECT_EQ(Camfollow::Mee->Diff, Camfollow::dragged);
    EXPECT_NEAR(Camfollow::Mee->x, heading + 90, 1e-3f);
    EXPECT_NEAR(Camfollow::Mee->y, Camfollow::Mee->yMinLimit, 1e-3f);
    // The camera swings round towards the new heading as the finger moves.
    EXPECT_GT(signed_angle(camera->angles().y - heading), 45);

    // Twice the distance, because this drag starts at one limit and has to cross the whole range
    // to reach the other.
    drag(middle, middle - Vec2{40000, 40000});
    EXPECT_NEAR(Camfollow::Mee->x, heading - 90, 1e-3f);
    EXPECT_NEAR(Camfollow::Mee->y, Camfollow::Mee->yMaxLimit, 1e-3f);
}

TEST_F(Course, TheAimingViewTurnsWithTheFingerUpToItsLimits) {
    finish_intro();
    player->Dockmove();
    run_seconds(1.5f);
    ASSERT_TRUE(player->Fpssetup->active());
    const Vec2 middle = screen::size() * 0.5f;
    drag(middle, middle + Vec2{5000, 5000});
    // The view keeps gliding after the finger lifts, so it gets time to settle.
    run_seconds(1.1f);
    EXPECT_FALSE(player->Fpssetup->get<Camrotate>()->Ishold);
    EXPECT_NEAR(player->Fpssetup->angles().y, 100, 8);
    // Looking up by 50 degrees reads as 310, which signed_angle turns back into -50.
    EXPECT_NEAR(signed_angle(player->Fpssetup->angles().x), -50, 5);
}

TEST_F(Course, APlantedBombGoesOffOnceThePlayerHasFled) {
    Disablecollider& site = add_objective(objective_name::plant, false);
    finish_intro();
    tap(site.object());
    run_seconds(4);
    EXPECT_TRUE(site.Bombobj->active());
    // The bomb is in place, but the level's clock runs on while the player flees.
    EXPECT_FALSE(Leveltarget::Mee->Stoptimer);
    run_seconds(8.5f);
    EXPECT_TRUE(site.Explosionobj->active() && Leveltarget::Mee->Stoptimer);
    EXPECT_EQ(game_time::scale(), 0.5f);
    // The site is at z = 12 and the exit at 52, so anything past 30 shows that he was well on his
    // way.
    EXPECT_GT(player->object().position().z, 30);
}

TEST_F(Course, AnArmedBombGoesOffAtTheEndOfTheCountdown) {
    Disablecollider& site = add_objective(objective_name::defuse, true);
    // The countdown includes the intro. At 19.9 s nothing has happened yet, at 20.1 s the bomb has
    // gone off and the failure is waiting to be shown.
    run_seconds(countdown - 0.1f);
    EXPECT_FALSE(site.Explosionobj->active());
    run_seconds(0.2f);
    EXPECT_TRUE(site.Explosionobj->active());
    EXPECT_TRUE(site.is_pending(&Disablecollider::Makelevelfail));
}

TEST_F(Course, ADefusedBombStaysQuiet) {
    Disablecollider& site = add_objective(objective_name::defuse, true);
    finish_intro();
    tap(site.object());
    run_seconds(6.5f);
    // The blast must have been cancelled, not merely be late, so the pending call itself is
    // checked.
    EXPECT_FALSE(site.is_pending(&Disablecollider::Bombblast));
    EXPECT_TRUE(site.is_pending(&Disablecollider::Makelevelcomplete));
}

}  // namespace

TEST_F(Course, TheTapThatClosesTheBriefingDoesNotRunToTheCoverPointBehindItsButton) {
    finish_intro();
    const Ref<Object> briefing = UIcontrol::Mee->Initialtext;
    Object& ok = *briefing->child("Okbtn");
    const auto show_briefing = [&] {
        briefing->set_active(true);
        ok.set_active(true);
        // Game time stands still while the briefing is up, so the touches below must work without
        // it.
        game_time::set_scale(0);
        run_frames(1);
    };
    show_briefing();
    const Vec2 button = UIcontrol::Mee->Cam->world_to_screen(ok.position());
    const Ray behind = camera->get<Camera>()->screen_ray(button);
    // Puts the point on the ray through the button's pixel at its former distance from the camera,
    // so one touch covers both the button and the point.
    points[0]->set_position(behind.at(glm::length(points[0]->position() - behind.origin)));

    // In a short touch the finger lifts after one frame; in a long one it may still be down once
    // the briefing has closed. Neither may reach the point behind.
    for (const int frames_held : {1, 4}) {
        for (int frame = 0; frame < frames_held; ++frame) {
            input::feed_touch(0, button);
            run_frames(1);
        }
        input::feed_lift(0);
        run_frames(2);
        EXPECT_FALSE(briefing->active());
        EXPECT_FALSE(player->Isrunning) << "held for " << frames_held << " frames";
        show_briefing();
    }

    // With the briefing gone, the same place on the screen is the cover point.
    briefing->set_active(false);
    // show_briefing stopped the clock, and closing the briefing by hand doesn't start it again.
    game_time::set_scale(1);
    tap(*points[0]);
    // Proves that the point could be tapped all along, so the checks above didn't pass for want of
    // a target.
    EXPECT_TRUE(player->Isrunning);
}

TEST_F(Course, TheCoverViewFliesToThePlayersSpotsAndFacesWhatTheLastOneWatches) {
    finish_intro();
    Player& p = *player;
    const Vec3 up = axis::up, forward = axis::forward;
    // Both spots pull while he runs dead, so the camera settles between them, facing as the dead spot has it.
    const struct {
        const char* what;
        bool running, planting, dead, timed_out;
        Ref<Object> spot;
        Vec3 look_offset;
        bool reached;
        float seconds;  // the spotted view glides slowest
    } cases[] = {
        {"running", true, false, false, false, p.Campos[p.Randomcamval], {}, true, 2},
        {"planting while running", true, true, false, false, p.Bombcampos, -up, true, 2},
        {"dead while running", true, false, true, false, p.Deadcampos, -2.0f * forward, false, 2},
        {"dead", false, false, true, false, p.Deadcampos, -2.0f * forward, true, 2},
        {"spotted", false, false, false, true, p.Spotcampos, {}, true, 4.5f},
    };
    for (const auto& c : cases) {
        // All four flags are set again for each case, while the camera flies on from wherever the
        // last case left it.
        p.Isrunning = c.running;
        p.Isbombplanting = c.planting;
        p.Isplayerdead = c.dead;
        p.Istimeout = c.timed_out;
        run_seconds(c.seconds);
        if (c.reached) {
            EXPECT_TRUE(is_near(camera->position(), c.spot->position(), 0.1f)) << c.what;
        }
        const Vec3 to_target = unit(p.object().position() + c.look_offset - camera->position());
        // A dot product above 0.9999 means that the camera faces the target to within about 0.8
        // degrees.
        EXPECT_GT(glm::dot(camera->forward(), to_target), 0.9999f) << c.what;
    }
}
