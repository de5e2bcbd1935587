/*
 * Watches for a released tap and sends the player to another cover. The frame check drops drags
 * and taps made while he is busy; Movemethod() casts a ray from the camera, stores the target in
 * `Pos` and its tag in the player's Movestring; Moveit() then turns `Pos` into a destination for
 * AIMOVE, at once or after the duck.
 */
#include "player/movetothis.h"

#include "flow/game_layers.h"
#include "flow/uicontrol.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/aimove.h"
#include "player/checkwaypoints.h"
#include "player/disablecollider.h"
#include "player/player.h"
#include "presentation/camfollow.h"
#include "presentation/camrotate.h"

namespace {

/// How long the player takes to duck out of the aiming view.
constexpr float ducking_time = 0.9f;

bool was_drag() { return Camfollow::Mee->Diff == Camfollow::dragged || Camrotate::Diff == Camfollow::dragged; }

bool free_to_move() {
    const Player& player = *Player::Mee;
    const UIcontrol& hud = *UIcontrol::Mee;
    return !(player.Isrunning || player.Isplayerdead || player.Isthrow || hud.Isreloading || hud.Isclicked ||
             hud.Isdocking || hud.Iscontrol || hud.Isswaping);
}

}  // namespace

void Movetothis::on_frame() {
    if (input::pointer_released() && free_to_move() && !was_drag()) Movemethod();
}

void Movetothis::Movemethod() {
    const auto hit = physics::cast(Cam->screen_ray(input::pointer()), physics::unlimited, ~mask_of(layer::blocked));
    if (!hit || !cover_tag::is_usable(hit->object->tag)) return;

    // Target and tag are stored first, because Moveit() and the player's cover poses read them
    // later.
    Player& player = *Player::Mee;
    Pos = hit->object->position();
    player.Movestring = hit->object->tag;
    if (player.Fpssetup->active()) {
        // Raised before the wait, so free_to_move() refuses a second tap that would overwrite
        // `Pos` before Moveit() fires.
        UIcontrol::Mee->Iscontrol = true;
        player.Dockmove();
        after(ducking_time, &Movetothis::Moveit);
    } else {
        Moveit();
        UIcontrol::Mee->Iscontrol = true;
    }
    player.Checkbombs(false);
    player.Checkknifes(false);
}

void Movetothis::Moveit() {
    const auto course = Checkwaypoints::Mee;
    if (!course) return;
    // With Pos.z at 10, a decreasing course runs to z 11 and an increasing one to z 9.
    if (course->Playercount == Checkwaypoints::course_decreasing) AIMOVE::Mee->Movetopos(Pos.x, Pos.y, Pos.z + 1);
    if (course->Playercount == Checkwaypoints::course_increasing) AIMOVE::Mee->Movetopos(Pos.x, Pos.y, Pos.z - 1);
}
