/*
 * Plays the hostage's death, shows it through a separate camera and fails the level 3 s later. The
 * message "Death" starts it all, and the blood effect is spawned inactive beforehand so that it
 * only needs placing and switching on.
 */
#include "enemies/hostagehit.h"

#include "enemies/soldiering.h"
#include "flow/uicontrol.h"
#include "platform/anim/animator.h"
#include "platform/scene/scenes.h"
#include "player/player.h"

const MessageTable& Hostagehit::messages() const {
    static const MessageTable table{{"Death", &Hostagehit::Death}};
    return table;
}

void Hostagehit::on_start() {
    object().set_parent(nullptr);
    Hostageanim = object().get<Animator>();
    Cameraobj->set_active(false);
    if (!blood_template) return;
    Bloodpar = scenes::spawn(blood_template);
    Bloodpar->set_active(false);
}

void Hostagehit::Death() {
    // Health serves as the flag here: a second message finds 0 and does nothing.
    if (Health <= 0) return;
    Health = 0;
    Hostageanim->cross_fade("Hostage_Death", 0.15f);
    // Makelevelfail uses UIcontrol without a test, so it is scheduled only past this point.
    if (!UIcontrol::Mee) return;

    Cameraobj->set_active(true);
    if (Bloodpar) {
        Bloodpar->set_position(object().position() + axis::up * 0.5f);
        Bloodpar->set_active(true);
    }
    if (Player::Mee) Player::Mee->Maincam->set_active(false);
    UIcontrol::Mee->Disablecontrols();
    UIcontrol::Mee->Crosshairimage->set_active(false);
    hide_weapon_view();
    after(3, &Hostagehit::Makelevelfail);
}

void Hostagehit::Makelevelfail() { UIcontrol::Mee->Showlevelfail(); }
