/*
 * A tagged collider that enters a zone starts a cutaway: another camera comes on and the controls
 * are locked. A delayed call then ends it. Showscene gives the view back and switches itself off,
 * while Enablecam goes on to the failed level.
 */
#include "presentation/cutaways.h"

#include "enemies/soldiering.h"
#include "enemies/vehicle.h"
#include "flow/uicontrol.h"
#include "platform/physics/collider.h"
#include "player/player.h"

void Showscene::on_trigger_enter(Collider& other) {
    if (other.object().tag != "Player") return;
    // The hostage's camera is on from second 1 to second 4, so for three seconds.
    after(4, &Showscene::Disablenow);
    after(1, &Showscene::Shownow);
}

void Showscene::Shownow() {
    Hostagecam->set_active(true);
    if (Player::Mee) Player::Mee->Maincam->set_active(false);
    if (UIcontrol::Mee) UIcontrol::Mee->Disablecontrols();
}

void Showscene::Disablenow() {
    Hostagecam->set_active(false);
    if (UIcontrol::Mee) UIcontrol::Mee->Enablecontrols();
    if (Player::Mee) Player::Mee->resume_view();
    object().set_active(false);
}

void Enablecam::on_start() {
    if (Frontwheel) Vehicle::Isstop = true;
    if (Camerobj) Camerobj->set_active(false);
}

void Enablecam::on_trigger_enter(Collider& other) {
    if (other.object().tag != "Enemy" || !Camerobj) return;
    other.object().root().set_active(false);
    Camerobj->set_active(true);
    UIcontrol::Mee->Disablecontrols();
    UIcontrol::Mee->Crosshairimage->set_active(false);
    after(4, &Enablecam::Makelevelfail);
    if (Frontwheel) Vehicle::Isstop = false;
    // With the collider off, a second enemy can't start the ending again.
    object().get<Collider>()->set_enabled(false);
    hide_weapon_view();
}

void Enablecam::Makelevelfail() {
    if (UIcontrol::Mee) UIcontrol::Mee->Showlevelfail();
}
