/*
 * Swaps the player's camera for one of several staged sets and reports the level as completed once
 * Duration has passed. Settoshow ties the two classes together: Showfinalanim uses it to pick the
 * set and its animation, and Finishcam reads it through Mee when switched on. It therefore has to
 * be set before the scene is shown.
 */
#include "presentation/finishinganim.h"

#include <algorithm>

#include "flow/uicontrol.h"
#include "platform/anim/animator.h"
#include "platform/scene/game_time.h"
#include "platform/tween/tween.h"
#include "player/player.h"

void Finishinganim::on_start() {
    Mee = this;
    if (!Objecttoshow || !Objecttoshow->active()) return;
    Objecttoshow->set_active(false);
    for (const auto& set : Sets) set->set_active(false);
}

void Finishinganim::Showfinalanim() {
    if (Player::Mee) Player::Mee->Maincam->set_active(false);
    if (UIcontrol::Mee) UIcontrol::Mee->Alphascreen->set_active(true);
    Objecttoshow->set_active(true);
    for (int i = 0; i < Sets.count(); ++i) {
        // A Settoshow outside the list leaves all the sets hidden.
        Sets[i]->set_active(i == Settoshow);
        if (i == Settoshow) Sets[i]->child("Player")->get<Animator>()->set_int("Animcount", Settoshow);
    }
    after(Duration, &Finishinganim::Showcomplete);
    Isshown = true;
}

void Finishinganim::Showcomplete() {
    if (!UIcontrol::Mee) return;
    UIcontrol::Mee->Disablecontrols();
    UIcontrol::Mee->Showlevelcompleted();
}

void Finishcam::on_enable() {
    if (!Finishinganim::Mee) return;
    switch (Finishinganim::Mee->Settoshow) {
        case 1: return Lookcd();
        case 2: return Looklap();
        case 3: return Lookserver();
        default: return;
    }
}

void Finishcam::Lookcd() {
    // on_late_frame glides only while Camtoreach is active, so switching it off holds the camera
    // in place for two seconds.
    Objecttolook->set_active(false);
    Camtoreach->set_active(false);
    after(2, &Finishcam::Enablecd);
}

void Finishcam::Enablecd() {
    Objecttolook->set_active(true);
    Camtoreach->set_active(true);
}

void Finishcam::Looklap() {
    tween::rotate(Lapobj, {.x = 85, .time = 0.75f, .ease = Ease::linear, .local = true});
    // The bar fills from second 3 to second 5, well after the lid has stopped at 0.75.
    tween::scale(Bar, {.x = 1, .time = 2, .delay = 3, .ease = Ease::linear});
}

void Finishcam::Lookserver() {
    // The tray moves from 0.8 to 1.1 seconds, the lid from 1.25 to 1.75 and the bar from 4 to 6,
    // so no step overlaps the one before.
    tween::move(Serverlap, {.z = 1.04f, .time = 0.3f, .delay = 0.8f, .ease = Ease::linear, .local = true});
    tween::rotate(Serverlaptop, {.x = -80, .time = 0.5f, .delay = 1.25f, .ease = Ease::linear, .local = true});
    tween::scale(Bar, {.x = 1, .time = 2, .delay = 4, .ease = Ease::linear});
}

void Finishcam::on_late_frame() {
    Object& eye = object();
    // At 60 frames a second each frame covers 1/120 of the distance left, so the glide slows as it
    // nears. The cap at 1 keeps a very long frame from overshooting.
    if (Camtoreach && Camtoreach->active())
        eye.set_position(glm::mix(eye.position(), Camtoreach->position(), std::min(speed * game_time::delta(), 1.f)));
    if (Objecttolook) eye.look_at(Objecttolook->position());
}
