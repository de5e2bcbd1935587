/*
 * Sweeps the view around at the start of a level and at its cover points, and fails if the camera
 * ever comes within 0.2 units of solid scenery. A frame hook does the measuring while the drags,
 * taps and waits below run the game, so the walks between covers are checked too.
 */
#include "flow/game_layers.h"
#include "missions/begin_mission.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/checkwaypoints.h"
#include "player/player.h"
#include "support/support.h"

namespace {

/// Drags the view to each of its limits, and back to the middle.
void look_all_round(Driver& game) {
    const Vec2 thumb{0.5f, 0.6f};
    // Three strokes of 0.4 ask for 1.2 screen widths, meant to overrun the limit so that the view
    // ends there wherever it began.
    for (const Vec2& way : {Vec2{0, 0.3f}, {-0.4f, 0}, {0.4f, 0}, {0, -0.3f}, {-0.4f, 0}})
        for (int stroke = 0; stroke < 3; ++stroke) game.drag(thumb, thumb + way, 0.2f);
    game.drag(thumb, thumb + Vec2{0.33f, 0}, 0.5f);
    for (int stroke = 0; stroke < 2; ++stroke) game.drag(thumb, thumb + Vec2{0, 0.3f}, 0.3f);
}

void turn_to(Driver& game, Object& point) {
    // Stops once the point has a place on screen to tap, and gives up after 40 strokes without
    // failing.
    for (int stroke = 0; stroke < 40 && !sight::touch_place_of(point); ++stroke) {
        const Vec3 seen = Player::Mee->Maincam->to_local(point.position());
        game.drag({0.5f, 0.6f}, Vec2{0.5f, 0.6f} + Vec2(unit(seen)) * 0.1f, 0.3f);
    }
}

TEST(Orbit, TheCameraIsNeverInsideTheScenery) {
    Driver game;
    Player::Availableinitialhealth = 1e4;
    int frames_inside = 0;
    game.on_frame = [&] {
        const Ref<Camera> view = Player::Mee ? Player::Mee->Maincam->get<Camera>() : nullptr;
        if (!view) return;
        // Triggers, moving bodies and the player don't count; a frame that overlaps two walls adds
        // two.
        for (const auto& near : physics::overlap_sphere(view->object().position(), 0.2f, mask_of(layer::world)))
            if (!near->is_trigger() && !near->body() && near->object().tag != "Player") ++frames_inside;
    };

    for (const int level : {1, 2}) {
        begin_mission(game, level);
        look_all_round(game);
        EXPECT_EQ(std::exchange(frames_inside, 0), 0) << "level " << level << " up to its first cover";
        for (const auto& point : Checkwaypoints::Mee->object().children()) {
            if (point->name != "Coverpoint") continue;
            turn_to(game, *point);
            game.tap(*point);
            game.wait(4);
            look_all_round(game);
            EXPECT_EQ(std::exchange(frames_inside, 0), 0) << "level " << level << " at z " << point->position().z;
        }
    }
}

}  // namespace
