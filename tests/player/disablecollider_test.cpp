/*
 * Moves a player and a blocker around a cover point and checks when the point offers itself. The
 * fixture builds the scene, place() moves a character and gives the point 0.6 seconds to react,
 * and usable() reads the result. The marker's visibility is taken as the answer, and the point's
 * tag and layer have to agree with it.
 */
#include "player/disablecollider.h"

#include "flow/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

/// A point with two uses at the origin, the player 10 before it, and a blocker off to the side.
class CoverPoint : public testing::Test {
protected:
    CoverPoint() {
        scenes::assemble([&] {
            player = scenes::create("Walker", {0, 0, -10});
            player->tag = "Player";
            player->add<CharacterShape>(0.5f, 2.0f);
            blocker = scenes::create("Canmovechecker", {50, 0, 5});
            blocker->add<CharacterShape>(0.5f, 2.0f);

            point = scenes::create("Point");
            point->tag = cover_tag::right;
            point->add<BoxCollider>(Vec3{2}).set_trigger(true);
            auto& availability = point->add<Disablecollider>();
            availability.Times = 2;
            availability.Arrowobj = marker = point->add_child("Marker");
            Object& volume = point->add_child("Volume", {0, 0, 5});
            volume.add<BoxCollider>(Vec3{2}).set_trigger(true);
            volume.add<Checkcanmoveobject>();
        });
        run_frames(2);
    }

    static void place(Ref<Object> object, Vec3 position) {
        object->set_position(position);
        run_seconds(0.6f);
    }

    bool usable() const {
        const bool shown = marker->active();
        EXPECT_EQ(point->tag, shown ? cover_tag::right : cover_tag::idle);
        EXPECT_EQ(point->layer, shown ? layer::markers : layer::blocked);
        return shown;
    }

    Ref<Object> player, blocker, point, marker;
};

TEST_F(CoverPoint, IsUsableFromNearbyUntilItsUsesAreSpent) {
    // Each step starts where the last one left the player. At a distance of 30 the point is out of
    // reach, at 29.9 within it, and standing on it at 0 takes it out of use. The second visit to 0
    // spends the last of the two uses, so -5, which worked before, no longer does.
    const std::pair<float, bool> walk[] = {{-30, false}, {-29.9f, true}, {0, false},
                                           {-5, true},   {0, false},     {-5, false}};
    for (const auto& [z, expected] : walk) {
        place(player, {0, 0, z});
        EXPECT_EQ(usable(), expected) << z;
    }
}

TEST_F(CoverPoint, IsBlockedWhileSomeoneStandsInItsVolume) {
    place(blocker, {0, 0, 5});
    EXPECT_FALSE(usable());
    // The player has stayed within reach all along, so the blocker alone decides both results.
    place(blocker, {0, 200, 5});
    EXPECT_TRUE(usable());
}

TEST_F(CoverPoint, KeepsItsCoverTagWhenSwitchedOnWhileUnusable) {
    place(player, {0, 0, -40});
    // The point's tag is idle at this moment. If switching on took the current tag for the point's
    // own, the tag check in usable() would fail once the player is back.
    point->set_active(false);
    point->set_active(true);
    place(player, {0, 0, -10});
    EXPECT_TRUE(usable());
}

}  // namespace
