#include "presentation/finishinganim.h"

#include "flow/uicontrol.h"
#include "platform/anim/animator.h"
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
