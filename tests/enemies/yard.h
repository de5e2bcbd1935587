#pragma once

#include "content/enemies/soldiers.h"
#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "support/support.h"

/// Counts the shots of the soldier that it is put on.
struct ShotCounter : Behaviour {
    int shots = 0;

    void count() { ++shots; }
    const MessageTable& messages() const override {
        static const MessageTable table{{"Shootanim", &ShotCounter::count}};
        return table;
    }
};

/// Flat ground with a dummy where the player would stand. The player and the mission controller lie on an inactive
/// object, so the soldiers read their fields but neither acts.
class Yard : public testing::Test {
protected:
    Yard() {
        ground.add<BoxCollider>(Vec3{60, 1, 60}, Vec3{0, -0.5f, 0});
        ground.add<NavMesh>();
        dummy.tag = "Player";
        dummy.add<CharacterShape>(0.4f, 1.8f);

        Object& offstage = dummy.add_child("Offstage");
        offstage.set_active(false);
        Player::Mee = offstage.add<Player>();
        Player::Mee->Tagetshootai = dummy.add_child("Aim", {0, 0.4f, 0});
        Player::Mee->Fpssetup = offstage;
        Leveltarget::Mee = offstage.add<Leveltarget>();
        Leveltarget::Mee->Noofenemiestokill = 99;
    }

    /// He faces +z, away from the dummy, unless he is turned.
    MoveAI& soldier(Vec3 ground_point, float heading = 0) {
        Object& root =
            scenes::spawn(soldier_template(Outfit::rifleman), ground_point + axis::up, rotation_of({0, heading, 0}));
        root.add<ShotCounter>();
        MoveAI& made = *root.get<MoveAI>();
        made.Stayhere = true;
        return made;
    }

    Object& wall(Vec3 centre, Vec3 size, std::string surface = "concrete") {
        Object& made = ground.add_child("Wall", centre);
        made.tag = std::move(surface);
        made.add<BoxCollider>(size);
        return made;
    }

    static int shots_of(MoveAI& soldier) { return soldier.object().get<ShotCounter>()->shots; }

    template <class Condition>
    static testing::AssertionResult within(float limit, Condition holds) {
        for (int frame = 0; frame < limit * 60 && !holds(); ++frame) run_frames(1);
        return holds() ? testing::AssertionSuccess() : testing::AssertionFailure() << "not within " << limit << " s";
    }

    Object& ground = scenes::create("Ground");
    Object& points = scenes::create("Waypoints");
    Object& dummy = scenes::create("Dummy", {0, 1, -15});
};
