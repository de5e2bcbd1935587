/*
 * Makes the visible guns, scopes and silencer flags agree with the weapon number in use.
 * Changeweapon activates one first-person gun, and Checksilencervalue then reads the static
 * silencer figure of the kind of gun it finds active. The chosen number is static, so on_enable
 * can apply it again whenever the object is switched back on. Accuracy works apart from this and
 * polls the camera's field of view.
 */
#include "player/weaponmanager.h"

#include "flow/pausescreen.h"
#include "flow/uicontrol.h"
#include "platform/anim/animator.h"
#include "platform/anim/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "player/sniper.h"
#include "player/weaponscript.h"

void show_only(const List<Ref<Object>>& objects, int index) {
    for (int k = 0; k < objects.count(); ++k)
        if (objects[k]) objects[k]->set_active(k == index);
}

void Weaponmanager::on_enable() {
    if (auto source = object().get<SoundSource>(); source && !Pausescreen::Ismute) source->play();
    Changeweapon(Changedweaponnumber);
}

void Weaponmanager::on_start() {
    Animobject->cross_fade("Draw", 0.5f);
    Checksilencervalue();
    if (Changedweaponnumber == UIcontrol::Mee->Primaryweapon) UIcontrol::Issilentfire = Snipersilent == 1;
    if (Changedweaponnumber == UIcontrol::Mee->Secondaryweapon) UIcontrol::Issilentfire = Assaultsilent == 1;
}

void Weaponmanager::Changeweapon(int Number) {
    Animobject->cross_fade("Draw", 0.5f);
    // Activation must come before the silencer check, which skips inactive guns. A number without
    // an entry from 1 up leaves them all off.
    for (int k = 1; k < Weapons.count(); ++k) Weapons[k]->set_active(k == Number);
    Checksilencervalue();
}

void Weaponmanager::Checksilencervalue() {
    for (int k = 1; k < Weapons.count(); ++k) {
        if (!Weapons[k]->active()) continue;
        if (Weapons[k]->get<Sniper>()) {
            // The cast drops fractions, so only a figure from 1 up to just below 2 counts as
            // silenced.
            Snipersilent = static_cast<int>(Sniper::Silencevalue);
            UIcontrol::Issilentfire = Snipersilent == 1;
        }
        if (Weapons[k]->get<Weaponscript>()) {
            Assaultsilent = static_cast<int>(Weaponscript::Silencevalue);
            UIcontrol::Issilentfire = Assaultsilent == 1;
        }
    }
}

Routine Changeweapon::Changeweaponnow(int Number, int Number2, float timetochange) {
    co_await seconds(timetochange);
    // The two lists take different numbers: Number2 picks from the holding list and Number from
    // the spare one. Both change after the delay, in the same step.
    show_only(Holdingweapons, Number2);
    show_only(Spareweapons, Number);
}

void Checkscopes::on_enable() { show_only(Scopes, Weaponmanager::Changedweaponnumber); }

void Accuracy::on_enable() {
    cancel(&Accuracy::Checkaccuracyanim);  // the last enabling's call is still repeating
    every(0, 0.125f, &Accuracy::Checkaccuracyanim);
}

void Accuracy::Checkaccuracyanim() {
    constexpr float steady_view = 40;
    View = object().get<Camera>()->field_of_view;
    auto sway = object().get<Animator>();
    if (View < steady_view) {
        sway->set_enabled(true);
        // A view of 20 degrees plays the sway at 20 / 40 = 0.5 of its speed. At 40 or wider the
        // animator goes off and the position is zeroed, so no leftover sway shifts the camera.
        sway->speed = View / steady_view;
    } else {
        if (sway) sway->set_enabled(false);
        object().set_local_position({});
    }
}
