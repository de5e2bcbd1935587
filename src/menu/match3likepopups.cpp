/*
 * Loads a stored on/off setting at start and mirrors it in two objects, switching one on as the
 * other goes off.
 */
#include "menu/match3likepopups.h"

#include "platform/device/settings.h"

void Match3LikePopups::on_start() {
    obj = this;
    GetSaved_Notificationtatus();
    SetHintAndNotification();
}

bool Match3LikePopups::GetSaved_Notificationtatus() {
    Notification = settings::get_int(NotifKey, 1) == 1;
    return Notification;
}

void Match3LikePopups::saveNotifytKey() { settings::set_int(NotifKey, Notification ? 1 : 0); }

void Match3LikePopups::SetHintAndNotification() {
    // Applying the setting also saves it, so a first run stores 1, and a stored value other than 1
    // counts as off and is rewritten as 0.
    if (GetSaved_Notificationtatus())
        Notific_On();
    else
        Notific_Off();
}

void Match3LikePopups::Notific_On() {
    if (Notific_on) Notific_on->set_active(true);
    if (Notific_off) Notific_off->set_active(false);
    Notification = true;
    saveNotifytKey();
}

void Match3LikePopups::Notific_Off() {
    if (Notific_on) Notific_on->set_active(false);
    if (Notific_off) Notific_off->set_active(true);
    Notification = false;
    saveNotifytKey();
}
