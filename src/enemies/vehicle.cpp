/*
 * Drives the vans by torque on their wheels and turns the marked van's zone contacts into the
 * mission's result. Enemyvan sets Checkforthis on one wheel, which has to happen before on_start
 * reads it. That van alone starts the timer that clears the shared Isstop, and this releases every
 * van at once.
 */
#include "enemies/vehicle.h"

#include "flow/uicontrol.h"
#include "platform/log.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/scene/game_time.h"
#include "player/player.h"

void Vehicle::on_start() {
    if (!Checkforthis) return;
    // Isstop is static and may still be false from an earlier mission, so the marked van sets it
    // back before it starts the timer.
    Mee = this;
    Isstop = true;
    after(Timetostart, &Vehicle::Timetostartfunc);
}

void Vehicle::on_late_frame() {
    if (game_time::delta() == 0) return;  // or the braking of a whole pause would land at once
    Body& wheel = *object().get<Body>();
    auto turn = [&](float torque) { wheel.add_torque(object().right() * torque); };
    if (Isstop) {
        float speed = glm::length(wheel.velocity());
        // Braking has two stages: reverse torque above a speed of 1, then heavy drag between 0.5
        // and 1. Below that nothing more is applied.
        if (speed > 1)
            turn(-Power);
        else if (speed > 0.5f)
            wheel.drag = 50;
    } else if (Player::Mee && Player::Mee->Followbulletsetup->active()) {
        turn(10);
        wheel.drag = 100;
    } else {
        // Scaled by the frame time: with the default Power, a frame of 1/60 s gives a torque of
        // 5000 and one of 1/30 s gives 10000.
        turn(Power * 60 * game_time::delta());
        wheel.drag = 0;
    }
}

void Vehicle::on_trigger_enter(Collider& zone) {
    if (!Checkforthis) return;
    const std::string& name = zone.object().name;
    if (name == "Vanfall") {
        Status = name;
        logs::debug("Level Cleared");
        Checkstatus();
    } else if (name == "Vanreached") {
        Status = name;
        Checkstatus();
        logs::debug("Level failed");
    } else if (name == "Vanstay" || name == "Vansafe") {
        // These two zones only record the status; a later call of Checkstatus judges by it.
        Status = name;
    }
    logs::debug("Status {}", Status);
}

void Vehicle::Checkstatus() {
    if (!Checkforthis) return;
    if (Status == "Vanreached" || Status == "Vanstay") {
        logs::debug("Level failed");
        UIcontrol::Mee->Showlevelfail();
    } else {
        UIcontrol::Mee->Showlevelcompleted();
        logs::debug("Level Cleared");
    }
    logs::debug("Exists");
}

void Enemyvan::on_create() {
    int marked = dice().integer(0, Mainwheels.count());
    logs::debug("Number {}", marked);
    for (int i = 0; i < Mainwheels.count(); ++i) {
        auto van = Mainwheels[i]->get<Vehicle>();
        if (!van) continue;
        // Written for both outcomes, so exactly the drawn index carries the mark.
        van->Checkforthis = i == marked;
        Flags[i]->set_active(i == marked);
    }
}
