// Each kind of objective, won by the autoplayer and lost in its own way, by touches in its real layouts.

#include <fmt/core.h>

#include <algorithm>

#include "content/missions/layout.h"
#include "enemies/barellblast.h"
#include "enemies/hostageai.h"
#include "enemies/hostagehit.h"
#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "missions/begin_mission.h"
#include "missions/marksman.h"
#include "platform/anim/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"
#include "player/disablecollider.h"
#include "player/player.h"
#include "playtest/autoplayer/autoplayer.h"
#include "presentation/cutaways.h"
#include "presentation/finishinganim.h"
#include "results/checklevelstatus.h"
#include "support/support.h"

namespace {

constexpr int helicopter_level = 8, hostage_level = 14, plant_level = 21, defuse_level = 23;
constexpr int target_level = 4, courtyard_level = 5, town_edge_level = 20;
constexpr int relay_station = 24;
/// From a layout's first record to its hardest.
constexpr int last_round = 75;

/// What a mission showed on its way to the result scene, looked at after every frame.
struct Witness {
    bool planted = false;  ///< the bomb point took its planted name
    bool finale = false;   ///< the last scene was shown
    bool hostage_died = false;
    bool hostage_scene = false;  ///< the cut to the hostage was shown
    bool blast_camera = false;   ///< the failed defuse's camera was on
    bool beeped = false;         ///< the bomb's point played its countdown beep
    bool target_down = false;    ///< an enemy whom the record named was killed
    bool gunner_down = false;    ///< the helicopter's gunner was killed
    bool player_died = false;
    bool time_ran_out = false;
    int most_kills = 0;

    void look() {
        if (!Leveltarget::Mee) return;
        most_kills = std::max(most_kills, Leveltarget::Mee->Enemieskilled);
        time_ran_out = time_ran_out || Leveltarget::Mee->roundedRestSeconds <= 0;
        player_died = player_died || (Player::Mee && Player::Mee->Isplayerdead);
        const List<std::string>& names = Leveltarget::Mee->Enemytarget_Name;
        for (const auto& enemy : scenes::all<MoveAI>()) {
            if (std::ranges::find(names, enemy->object().name) != names.end() &&
                std::ranges::find(targets, enemy) == targets.end())
                targets.push_back(enemy);
            gunner_down = gunner_down || (enemy->Isonhelicopter && enemy->Stopnow);
        }
        for (const auto& target : targets) target_down = target_down || (target && target->Stopnow);
        planted = planted || sight::find(objective_name::planted);
        finale = finale || (Finishinganim::Mee && Finishinganim::Mee->Isshown);
        for (const auto& hostage : scenes::all<Hostagehit>()) hostage_died = hostage_died || hostage->Health <= 0;
        for (const auto& cut : scenes::all<Showscene>()) hostage_scene = hostage_scene || cut->Hostagecam->active();
        const Ref<Object> camera = sight::find("Blast camera");
        blast_camera = blast_camera || (camera && camera->active());
        const Ref<Object> bomb = sight::find(objective_name::defuse);
        if (const auto speaker = bomb ? bomb->get<SoundSource>() : nullptr)
            beeped = beeped || (speaker->is_playing() && speaker->clip == bomb->get<Disablecollider>()->Bombtimersound);
    }

private:
    List<Ref<MoveAI>> targets;  ///< kept, since a target's name leaves the record's list when he dies
};

class Objective : public testing::Test {
protected:
    explicit Objective(int seed = 1) : game({.seed = seed}) {
        game.on_frame = [this] { seen.look(); };
    }

    /// Waits, crouched behind the first cover, for the mission to end.
    void sit_out(int level, float limit) {
        begin_mission(game, level);
        game.until_scene("Levelcomplete", limit);
    }

    Driver game;
    Witness seen;
};

using ObjectiveWin = testing::TestWithParam<std::tuple<int, int>>;

TEST_P(ObjectiveWin, TheAutoplayerWinsItsWay) {
    const auto [level, seed] = GetParam();
    Driver game({.seed = seed});
    Witness seen;
    game.on_frame = [&] { seen.look(); };
    open_level(game, level);
    const int quota = Leveltarget::Mee->Noofenemiestokill;
    ASSERT_EQ(play_mission(game), "Levelcomplete");
    switch (layout_for_level(level)->objective) {
        case ::Objective::helicopter:
            EXPECT_TRUE(seen.gunner_down);
            EXPECT_EQ(seen.most_kills, quota) << "the gunner is one of them";
            break;
        case ::Objective::hostage:
            EXPECT_FALSE(seen.hostage_died);
            EXPECT_TRUE(seen.hostage_scene);
            break;
        case ::Objective::target: EXPECT_TRUE(seen.target_down); break;
        case ::Objective::plant: EXPECT_TRUE(seen.planted); break;
        case ::Objective::defuse: EXPECT_TRUE(seen.finale); break;
        default: FAIL() << "level " << level << " has no objective of its own";
    }
}

const auto objective_levels = testing::Values(helicopter_level, hostage_level, plant_level, defuse_level, target_level,
                                              courtyard_level, town_edge_level);
const auto name_of_win = [](const auto& each) {
    return fmt::format("Level{}Seed{}", std::get<0>(each.param), std::get<1>(each.param));
};
INSTANTIATE_TEST_SUITE_P(, ObjectiveWin, testing::Combine(objective_levels, testing::Values(1, 2)), name_of_win);
INSTANTIATE_TEST_SUITE_P(Hardest, ObjectiveWin,
                         testing::Combine(testing::Values(target_level + last_round, courtyard_level + last_round,
                                                          town_edge_level + last_round),
                                          testing::Values(3)),
                         name_of_win);

/// A mission of one kind, in each of its layouts.
class ObjectiveOfKind : public Objective, public testing::WithParamInterface<int> {};
using HelicopterMission = ObjectiveOfKind;
using HostageMission = ObjectiveOfKind;

TEST_P(HelicopterMission, IsLostByDeath) {
    begin_mission(game, GetParam());
    expect_death_in_the_open(game);
}

/// Only the captor and his hostage are wanted here: a run past all the captor's men unfought, as the walk to the end
/// is, would meet them first in a layout that holds many of them.
void leave_only_the_captor() {
    const Ref<HostageAI> captor = scenes::all<HostageAI>().at(0);
    for (const auto& enemy : scenes::all<MoveAI>())
        if (&enemy->object() != &captor->object()) enemy->object().set_active(false);
}

TEST_P(HostageMission, TheHostageDiesOfThePlayersOwnShot) {
    begin_mission(game, GetParam());
    leave_only_the_captor();
    advance_to_the_end(game);
    Object& hostage = game.object("Hostage");
    shoot_at(game, hostage, hostage);
    game.until_scene("Levelcomplete", 10);
    EXPECT_TRUE(seen.hostage_died);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

TEST_P(HostageMission, ACaptorWhoIsOnlyHurtShootsTheHostage) {
    begin_mission(game, GetParam());
    leave_only_the_captor();
    advance_to_the_end(game);
    const Ref<HostageAI> captor = scenes::all<HostageAI>().at(0);
    const Object& chest = *captor->Playeranim->object().descendant("Chest");
    shoot_at(game, captor->object(), chest);
    game.until([&] { return captor->Ischecking; }, 2, "the captor to be hurt");
    game.until_scene("Levelcomplete", 20);
    EXPECT_TRUE(seen.hostage_died);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

const auto name_of_level = [](const auto& each) { return fmt::format("Level{}", each.param); };
INSTANTIATE_TEST_SUITE_P(, HelicopterMission, testing::Values(helicopter_level, town_edge_level), name_of_level);
// At its first record a hit with the first rifle kills the courtyard's captor, so he can't be left only hurt.
INSTANTIATE_TEST_SUITE_P(, HostageMission, testing::Values(hostage_level, courtyard_level + last_round, relay_station),
                         name_of_level);

TEST_F(Objective, ANamedTargetWhoIsLeftAloneOutlastsTheClock) {
    sit_out(target_level, 200);
    EXPECT_TRUE(seen.time_ran_out);
    EXPECT_FALSE(seen.player_died);
    EXPECT_FALSE(seen.target_down);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

TEST_F(Objective, AShotBarrelBurstsRaisesTheAlarmAndRollsAway) {
    begin_mission(game, plant_level);
    Ref<Object> barrel;
    for (const auto& each : scenes::all<Barellblast>())
        if (!barrel || each->object().position().z < barrel->position().z) barrel = each->object();
    const Vec3 stood = barrel->position();
    shoot_at(game, *barrel, *barrel);
    game.wait(3);
    EXPECT_EQ(barrel->tag, "Normalbarell");
    EXPECT_TRUE(MoveAI::Isattacking);
    EXPECT_GT(glm::distance(barrel->position(), stood), 1);
    EXPECT_TRUE(barrel->child("Wreck")->active());
}

TEST_F(Objective, ABarrelThatBurstsBesideThePlayerHurtsHimForEachPartOfHimInReach) {
    begin_mission(game, plant_level);
    Object& barrel = scenes::all<Barellblast>()[0]->object();
    barrel.set_position(Player::Mee->object().position() + Vec3{1.5f, 0, 0});
    int parts = 0;
    for (const auto& collider : physics::overlap_sphere(barrel.position(), 10, all_layers))
        parts += collider->object().tag == "Player";
    ASSERT_GT(parts, 0);
    barrel.send("Blastnow");
    EXPECT_FLOAT_EQ(Player::Mee->Health, Player::Mee->Initialhealth - 20.f * static_cast<float>(parts));
}

TEST_F(Objective, ABombLeftUnplantedLosesOnTime) {
    sit_out(plant_level, 200);
    EXPECT_FALSE(seen.planted);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

TEST_F(Objective, ABombLeftTickingBeepsAndBlowsUpInItsCamera) {
    sit_out(defuse_level, 160);
    EXPECT_TRUE(seen.beeped);
    EXPECT_TRUE(seen.blast_camera);
    EXPECT_FALSE(seen.finale);
    EXPECT_EQ(Checklevelstatus::Showgroup, "Levelfail");
}

}  // namespace
