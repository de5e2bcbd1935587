// The landing zone: won by reaching the gate and running out to the pad, lost by death or by the clock.

#include <fmt/core.h>

#include "flow/leveltarget.h"
#include "missions/begin_mission.h"
#include "platform/scene/scenes.h"
#include "player/disablecollider.h"
#include "player/player.h"
#include "playtest/autoplayer/autoplayer.h"
#include "playtest/sight.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

namespace {

constexpr int landing_zone = 12;

/// How close to the pad the player got before the result.
struct RunOut {
    // Starts far above real distances, so the first measurement replaces it. If the pad and the
    // player are never found together it stays at 1e9 and the check on the run fails.
    float nearest = 1e9f;

    void look() {
        // Looked up anew on each frame, since the hook also runs in frames where the pad or the
        // player may not exist; those frames leave the distance as it was.
        const Ref<Object> pad = sight::find("Landing pad");
        if (pad && Player::Mee)
            nearest = std::min(nearest, glm::distance(pad->position(), Player::Mee->object().position()));
    }
};

using LandingZoneWon = testing::TestWithParam<int>;

TEST_P(LandingZoneWon, ByTheAutoplayerRunningOutToThePad) {
    Driver game({.seed = GetParam()});
    RunOut run;
    game.on_frame = [&] { run.look(); };
    open_level(game, landing_zone);
    // Measured before the mission is played, because both objects belong to the mission's scene
    // and the play ends in another one.
    const float gate_to_pad =
        glm::distance(game.object("Landing pad").position(), game.object(objective_name::extraction).position());
    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelcomplete");
    // With a gate 20 units from the pad, the player must have come nearer than 18; stopping at the
    // gate would leave about 20 and fail.
    EXPECT_LT(run.nearest, gate_to_pad - 2) << "he ran on from the gate towards the pad";
}

INSTANTIATE_TEST_SUITE_P(, LandingZoneWon, testing::Values(1, 2, 3),
                         [](const auto& each) { return fmt::format("Seed{}", each.param); });

TEST(LandingZone, IsLostOnTimeByAPlayerWhoStaysInCover) {
    Driver game;
    begin_mission(game, landing_zone);
    game.until_scene("Levelcomplete", 200);
    // The player may be gone once the result scene is up, and a missing player counts as one who
    // did not die.
    EXPECT_FALSE(Player::Mee && Player::Mee->Isplayerdead);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

TEST(LandingZone, IsLostByDeathInTheOpen) {
    Driver game;
    begin_mission(game, landing_zone);
    expect_death_in_the_open(game);
}

}  // namespace
