// The relay roof, a defuse mission on the city rooftops: won by reaching the laptop on the penthouse, whose last scene
// opens its lid and fills its bar; lost when the countdown runs out, in the blast's own camera.

#include "flow/leveltarget.h"
#include "missions/begin_mission.h"
#include "missions/loadout.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "player/disablecollider.h"
#include "player/player.h"
#include "playtest/autoplayer/autoplayer.h"
#include "playtest/sight.h"
#include "presentation/finishinganim.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

namespace {

constexpr int relay_roof = 16, hardest = relay_roof + 75;
constexpr int laptop_scene = 2;

/// What the mission showed on its way to the result scene, looked at after every frame.
struct Witness {
    bool finale = false;  ///< the last scene was shown
    float lid = 0;        ///< how far the finale's laptop lid opened
    bool blast_camera = false;
    bool case_in_blast_view = false;  ///< the laptop's case was in front of the blast camera while it was on
    bool beeped = false;
    int finale_set = -1;

    void look() {
        if (const auto last = Finishinganim::Mee; last && last->Isshown) {
            finale = true;
            finale_set = last->Settoshow;
            if (const auto camera = last->Objecttoshow->all_in_tree<Finishcam>().at(0); camera->Lapobj)
                lid = std::max(lid, camera->Lapobj->local_angles().x);
        }
        const Ref<Object> camera = sight::find("Blast camera");
        const Ref<Object> stand = sight::find("Laptop case");
        if (camera && camera->active()) {
            blast_camera = true;
            const Vec3 seen = camera->to_local(stand->position());
            case_in_blast_view = case_in_blast_view || (seen.z > 0 && std::abs(seen.x) < seen.z);
        }
        const Ref<Object> point = sight::find(objective_name::defuse);
        if (const auto speaker = point ? point->get<SoundSource>() : nullptr)
            beeped =
                beeped || (speaker->is_playing() && speaker->clip == point->get<Disablecollider>()->Bombtimersound);
    }
};

struct Play {
    int level;
    int seed;
    Vec2 size;
    bool equipped = false;  ///< comes from the menu with a loadout for late in the campaign
};

class RelayRoofWon : public testing::TestWithParam<Play> {};

TEST_P(RelayRoofWon, ByTheAutoplayerAtTheLaptop) {
    const Play run = GetParam();
    Driver game({.size = run.size, .seed = static_cast<std::uint64_t>(run.seed)});
    Witness seen;
    game.on_frame = [&] { seen.look(); };
    run.equipped ? enter_with_loadout(game, run.level, late_savings) : open_level(game, run.level);
    EXPECT_EQ(play_mission(game), "Levelcomplete");
    EXPECT_TRUE(seen.finale);
    EXPECT_EQ(seen.finale_set, laptop_scene);
    EXPECT_NEAR(seen.lid, 85, 0.5f) << "the lid opened";
    EXPECT_FALSE(seen.blast_camera);
}

INSTANTIATE_TEST_SUITE_P(, RelayRoofWon,
                         testing::Values(Play{relay_roof, 1, {1024, 768}}, Play{relay_roof, 2, {1280, 720}},
                                         Play{relay_roof, 3, {1600, 720}}, Play{hardest, 4, {1280, 720}, true},
                                         Play{hardest, 5, {1600, 720}, true}, Play{hardest, 6, {1024, 768}, true}),
                         level_and_seed);

TEST(RelayRoof, IsLostByTheBlastAtTheLaptopWhenNobodyComes) {
    Driver game;
    Witness seen;
    game.on_frame = [&] { seen.look(); };
    begin_mission(game, relay_roof);
    const float countdown = Leveltarget::Mee->Timeseconds;
    game.until_scene("Levelcomplete", countdown + 40);
    EXPECT_FALSE(Player::Mee && Player::Mee->Isplayerdead) << "it was the bomb";
    EXPECT_TRUE(seen.beeped);
    EXPECT_TRUE(seen.blast_camera);
    EXPECT_TRUE(seen.case_in_blast_view);
    EXPECT_FALSE(seen.finale);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

}  // namespace
