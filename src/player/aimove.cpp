/*
 * Sends the character to a world position through its navigation agent and follows what is left of
 * the run on late frames. Movetopos sets the marker, the arrival radius and the run length that
 * on_late_frame then reads, so a run has to begin there. On the way in the length picks the skid,
 * and inside the arrival radius arrive() ends the run.
 */
#include "player/aimove.h"

#include <cmath>

#include "flow/uicontrol.h"
#include "platform/nav/agent.h"
#include "platform/physics/collider.h"
#include "player/checkwaypoints.h"
#include "player/movetothis.h"
#include "player/player.h"
#include "player/playersounds.h"
#include "presentation/level2help.h"

namespace {

constexpr float run_speed = 10;
constexpr float body_radius = 0.5f;
constexpr float body_height = 2;
/// A run of this length along z counts as both long and short.
constexpr float long_run = 2;
/// The step of the second tutorial that asks for a move.
constexpr int move_lesson = 4;

}  // namespace

void AIMOVE::on_create() {
    Mee = this;
    if (object().get<CharacterShape>()) return;
    object().add<CharacterShape>(body_radius, body_height);
    Meshagent = object().get<Agent>();
}

void AIMOVE::Movetopos(float x, float y, float z) {
    if (const auto course = Checkwaypoints::Mee)
        Difftocompare = course->Playercount == Checkwaypoints::course_decreasing ? 1.5f : 1.25f;
    waypoint = Player::Mee->Maincam->get<Movetothis>()->Destobj;
    waypoint->set_position({x, y, z});
    Meshagent->set_destination(waypoint->position());
    Meshagent->speed = run_speed;
    // Only z counts: from z 3.2 to 9.6 gives 6, while a purely sideways run gives 0 and so counts
    // as short.
    diff = static_cast<float>(round_to_int(std::abs(object().position().z - z)));
    Player::Mee->Run();
}

void AIMOVE::on_late_frame() {
    dist = glm::distance(object().position(), waypoint->position());
    if (dist < Difftocompare) {
        // Arrival is tested first, so it wins over a skid. A run of length 2 fits both bands: the
        // short skid at a distance of 5.5, then the long one at 4.5. The calls repeat on each late
        // frame spent inside a band.
        arrive();
    } else if (dist > 4 && dist < 5 && diff >= long_run) {
        Player::Mee->Skidnow();
        Playersounds::Mee->Slidesound();
    } else if (dist > 5 && dist < 6 && diff <= long_run) {
        Player::Mee->Skidtosmalldistance();
        Playersounds::Mee->Slidesound();
    }
}

void AIMOVE::arrive() {
    Player& player = *Player::Mee;
    player.Checkbombs(false);
    player.Checkknifes(false);
    player.Idle();

    UIcontrol& hud = *UIcontrol::Mee;
    hud.Isknifes = hud.Isbombs = hud.Iscontrol = false;
    if (Level2help::Mee && Level2help::Mee->Helpcount == move_lesson) Level2help::Mee->Checkhelp(move_lesson + 1);
}

void AIMOVE::Makesmallskid() { Player::Mee->Skidtosmalldistance(); }

void AIMOVE::Leftmove() {
    Isleft = true;
    after(0.5f, &AIMOVE::Makefalse);
}

void AIMOVE::Rightmove() {
    Isright = true;
    after(0.5f, &AIMOVE::Makefalse);
}

void AIMOVE::Makefalse() { Isleft = Isright = false; }
