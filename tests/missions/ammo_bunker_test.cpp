// The ammunition bunker: won by planting a charge on its doors and running before the blast, which comes in slow
// motion; lost by death or by the clock.

#include "flow/leveltarget.h"
#include "missions/begin_mission.h"
#include "missions/loadout.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "player/disablecollider.h"
#include "player/player.h"
#include "playtest/autoplayer/autoplayer.h"
#include "playtest/sight.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

namespace {

constexpr int ammo_bunker = 7, hardest = ammo_bunker + 75;

/// The charge's course, looked at after every frame.
struct Charge {
    bool planted = false;
    bool slowed = false;  ///< the game ran at half speed once it was planted
    bool blown = false;   ///< its blast was shown
    Vec3 blast_at{};
    Vec3 player_at_blast{};

    void look() {
        const Ref<Object> point = sight::find(objective_name::planted);
        if (!point) return;
        planted = true;
        slowed = slowed || game_time::scale() == 0.5f;
        const Ref<Object> blast = point->get<Disablecollider>()->Explosionobj;
        if (!blown && blast && blast->active()) {
            blown = true;
            blast_at = blast->position();
            if (Player::Mee) player_at_blast = Player::Mee->object().position();
        }
    }
};

struct Play {
    int level;
    int seed;
    Vec2 size;
    int guns;  ///< owned of each kind
};

class AmmoBunkerWon : public testing::TestWithParam<Play> {};

TEST_P(AmmoBunkerWon, ByTheAutoplayerPlantingAndRunningBeforeTheBlast) {
    const Play run = GetParam();
    Driver game({.size = run.size, .seed = static_cast<std::uint64_t>(run.seed)});
    Charge charge;
    game.on_frame = [&] { charge.look(); };
    enter_with_loadout(game, run.level, {.guns = run.guns, .medikits = run.guns > 2 ? 3 : 1});
    const Vec3 doors = game.object(objective_name::plant).position();

    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_TRUE(charge.planted);
    EXPECT_TRUE(charge.slowed);
    ASSERT_TRUE(charge.blown);
    EXPECT_GT(glm::distance(charge.player_at_blast, charge.blast_at), glm::distance(doors, charge.blast_at) + 5)
        << "he had run from the doors";
}

// A player who comes back for the hardest record has the guns and the medikits that his winnings bought.
INSTANTIATE_TEST_SUITE_P(, AmmoBunkerWon,
                         testing::Values(Play{ammo_bunker, 1, {1024, 768}, 2}, Play{ammo_bunker, 2, {1280, 720}, 2},
                                         Play{ammo_bunker, 3, {1600, 720}, 2}, Play{hardest, 4, {1280, 720}, 5}),
                         level_and_seed);

TEST(AmmoBunker, IsLostOnTimeByAPlayerWhoNeverPlants) {
    Driver game;
    Charge charge;
    game.on_frame = [&] { charge.look(); };
    begin_mission(game, ammo_bunker);
    game.until_scene("Levelcomplete", 200);
    EXPECT_FALSE(charge.planted);
    EXPECT_FALSE(Player::Mee && Player::Mee->Isplayerdead);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

TEST(AmmoBunker, IsLostByDeathInTheOpen) {
    Driver game;
    begin_mission(game, ammo_bunker);
    expect_death_in_the_open(game);
}

}  // namespace
