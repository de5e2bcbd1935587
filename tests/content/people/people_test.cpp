/*
 * Builds soldier and player figures, puts them into animation states and measures the outcome by
 * rays, bone positions and mesh bounds. The soldier tests share one spawn helper and one root
 * place, at whose x the rays aim unless told otherwise. The pose test instead samples each clip of
 * three machines as statues. Elsewhere, time has to run between a change of state and its
 * measurement, or the old pose would be measured.
 */
#include "content/people/people.h"

#include <algorithm>

#include "content/people/figure.h"
#include "content/people/machines.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

const Vec3 root_place{500, 1, 0};

SoldierFigure spawn_soldier() {
    SoldierFigure soldier;
    scenes::assemble([&] { soldier = add_soldier_figure(scenes::create("Soldier", root_place), Outfit::rifleman); });
    return soldier;
}

// The ray starts at z 10 and runs back towards the figure at z 0, so it meets the frontmost thing
// at that world height. A miss gives an empty string, just as an untagged object does.
std::string tag_hit_at(float height, float x = root_place.x) {
    const auto hit = physics::cast({{x, height, 10}, -axis::forward});
    return hit ? hit->object->tag : "";
}

TEST(People, NoPoseFloatsOrSinksIntoTheGround) {
    const std::pair<Machine, Outfit> casts[] = {{player_machine(), Outfit::player},
                                                {soldier_machine(), Outfit::rifleman},
                                                {hostage_machine(), Outfit::hostage}};
    for (const auto& [machine, outfit] : casts) {
        for (const auto& state : machine->states) {
            // Each sample is the lowest point of the whole mesh: the smallest of them shows how
            // far a clip sinks, the largest how far it leaves the ground, as a run does between
            // steps.
            float lowest = 1, highest = -1;
            for (float time = 0; time < state.clip->length; time += 0.07f) {
                const float bottom = statue(outfit, state.clip, time)->bounds.min.y;
                lowest = std::min(lowest, bottom);
                highest = std::max(highest, bottom);
            }
            EXPECT_GT(lowest, state.name.ends_with("Death") ? -0.15f : -0.06f) << state.name;
            EXPECT_LT(highest, state.name.ends_with("Run") ? 0.25f : 0.05f) << state.name;
        }
    }
}

TEST(People, ASoldierIsHitWhereHeIsSeenAndHidesBelowLowCover) {
    const SoldierFigure soldier = spawn_soldier();
    run_frames(2);
    EXPECT_EQ(tag_hit_at(1.73f), "Enemyhead");
    EXPECT_EQ(tag_hit_at(1.3f), "Enemy");
    // The head bone's right axis, not its forward one, points where the soldier faces.
    EXPECT_LT(angle_between(soldier.head->right(), axis::forward), 5);
    EXPECT_EQ(soldier.head->parent()->parent()->parent()->parent()->name, "Chest");

    // The value left by his last run must not pull him out of the crouch.
    soldier.body->set_int("Animcount", 1);
    soldier.body->cross_fade("AI_Sit", 0);
    // With the root at height 1 this puts the body's origin at -0.4, yet the foot must still end
    // at ankle height above 0.
    soldier.body->object().set_local_position({0, -1.4f, 0});
    run_seconds(0.5f);
    for (float x = -0.4f; x < 0.4f; x += 0.05f) EXPECT_EQ(tag_hit_at(1.12f, root_place.x + x), "");
    EXPECT_NEAR(soldier.body->object().descendant("Left foot")->position().y, skeleton::ankle_height, 0.02f);
}

class PeopleRagdoll : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(From, PeopleRagdoll,
                         testing::Values("AI_Standshoot", "AI_Sitshoot", "AI_Sit", "AI_Run", "AI_Idle_Stand1"));

TEST_P(PeopleRagdoll, FallsInOnePieceAndComesToRest) {
    // Centred at -0.5 and 1 thick, the box has its top at 0, so the heights below are heights
    // above the ground.
    scenes::create("Ground", {500, -0.5f, 0}).add<BoxCollider>(Vec3{40, 1, 40});
    const SoldierFigure soldier = spawn_soldier();
    soldier.body->cross_fade(GetParam(), 0);
    run_seconds(0.5f);

    // The animation stops first; otherwise it would go on posing the bones that physics is to
    // move.
    soldier.body->set_enabled(false);
    soldier.head->parent()->get<Body>()->set_enabled(false);
    soldier.body->object().get<Body>()->set_kinematic(false);
    for (const auto& part : soldier.ragdoll) part->get<Body>()->set_kinematic(false);
    run_seconds(4);

    for (const auto& part : soldier.ragdoll) {
        SCOPED_TRACE(part->name);
        EXPECT_GT(part->position().y, 0);
        EXPECT_LT(part->position().y, 0.6f);
        EXPECT_LT(glm::length(part->get<Body>()->velocity()), 0.05f);
        if (part->name == "Pelvis") continue;
        // A joint that has stretched shows as a drift from the link's offset to its parent. Every
        // part but the pelvis needs a link under its own name.
        const auto link = std::ranges::find(skeleton::links, part->name, &skeleton::Link::name);
        EXPECT_TRUE(is_near(part->local_position(), link->offset, 0.04f));
    }
}

TEST(People, ThePlayerKeepsHisFootingAndHisGunHoweverTheGamePlacesThem) {
    PlayerFigure player;
    scenes::assemble([&] { player = add_player_figure(scenes::create("Rig", root_place)); });
    for (const auto& animator : {player.body, player.gun_arms}) {
        // Both animators get the same shift and quarter turn, while the expected hand position and
        // direction below stay fixed in the world.
        animator->object().set_local_position({-0.6f, 0, 0});
        animator->object().set_local_angles({0, 90, 0});
    }
    player.gun_group->set_local_angles({350, 296, 231});
    player.body->set_int("Animcount", 11);
    run_seconds(0.8f);

    EXPECT_TRUE(is_near(player.gun_hand->position(), player.item_hand->position(), 0.01f));
    EXPECT_TRUE(is_near(player.gun_hand->position(), {500.12f, 1.43f, 0.32f}, 0.03f));
    EXPECT_LT(angle_between(player.gun_hand->forward(), axis::forward), 2);
    const Vec3 left_hand = player.body->object().descendant("Left grip")->position();
    EXPECT_TRUE(is_near(player.gun_hand->to_local(left_hand), {0, 0.01f, 0.26f}, 0.03f));
}

}  // namespace
