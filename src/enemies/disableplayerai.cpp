/*
 * Keeps a soldier's health bar and target icons placed on the HUD, decides when the melee prompt
 * may show, and carries out what follows his death. The widgets are spawned at the start, but the
 * links to the player and the UI are fetched 0.2 s later, and the per-frame update does nothing
 * until both exist. Death arrives as the message "Disableplayer": it counts the kill, asks the
 * mission whether the level is over, and sets timers for the body and the health bar. The melee
 * prompt is one object shared by the soldiers, so each must take care whose offer he withdraws.
 */
#include "enemies/disableplayerai.h"

#include <algorithm>

#include "enemies/moveai.h"
#include "enemies/soldiering.h"
#include "flow/game_layers.h"
#include "flow/leveltarget.h"
#include "flow/uicontrol.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "platform/texts.h"
#include "platform/tween/tween.h"
#include "player/enablebombset.h"
#include "player/opponentmelee.h"
#include "player/player.h"
#include "presentation/finishinganim.h"
#include "presentation/level2help.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float bar_height = 1.5f;
constexpr float icon_z = -100;
constexpr float throwing_range = 20, room_for_throw = 5;
constexpr float melee_range = 5, room_for_melee = 2;
/// High enough to be out of every cover point's blocking volume.
constexpr float out_of_the_way = 200;

void remove_present(std::initializer_list<Ref<Object>> objects) {
    for (Ref<Object> object : objects)
        if (object) object->remove();
}

}  // namespace

const MessageTable& DisableplayerAI::messages() const {
    static const MessageTable table{{"Disableplayer", &DisableplayerAI::Disableplayer}};
    return table;
}

void DisableplayerAI::on_enable() {
    if (contains(health_bar_template.name, "Text")) Assignitsname();
}

void DisableplayerAI::on_start() {
    Vec3 here = object().position();
    Healthbar = scenes::spawn(health_bar_template, here);
    Bombicon = scenes::spawn(bomb_icon_template, here);
    Knifeicon = scenes::spawn(knife_icon_template, here);
    Bombicon->set_active(false);
    Knifeicon->set_active(false);

    Headshottext = Healthbar->child("Headshottext");
    tween::fade(Headshottext, {.alpha = 0, .time = 0.01f});
    tween::scale(Headshottext, {.x = 0.15f, .y = 0.15f, .time = 0.01f});
    for (Ref<Object> sensor : {Enemycheckerobj, Checkcanmoveobj})
        if (sensor) sensor->layer = layer::markers;
    after(0.2f, &DisableplayerAI::Getnow);
}

void DisableplayerAI::on_remove() { remove_present({Healthbar, Bombicon, Knifeicon}); }

void DisableplayerAI::Assignitsname() { after(2, &DisableplayerAI::Nownameit); }

void DisableplayerAI::Nownameit() {
    if (Ref<Object> label = Healthbar ? Healthbar->child("Text") : nullptr) label->get<Text>()->text = object().name;
}

void DisableplayerAI::Getnow() {
    _player = Player::Mee;
    _UIcontrol = UIcontrol::Mee;
}

// The overlay

Vec3 DisableplayerAI::on_hud(const Camera& view, Vec3 point) const {
    // Goes through normalized viewport coordinates: the viewing camera projects the point, then
    // the UI camera turns that screen place back into a world position for the widget.
    return UIcontrol::NormalizedViewportToWorldPoint(*_UIcontrol->Cam,
                                                     UIcontrol::WorldToNormalizedViewportPoint(view, point));
}

// Casts a ray backwards from the soldier. Any hit within the length counts as blocked, except on
// the layer hostage_shield, which the mask leaves out.
bool DisableplayerAI::is_clear_behind(float length) const {
    return !cast_past(object(), {object().position(), -object().forward()}, length, ~mask_of(layer::hostage_shield));
}

void DisableplayerAI::LateUpdateMe() {
    if (!_player || !_UIcontrol) return;
    Vec3 here = object().position();
    bool aiming = _player->Fpssetup->active();
    const Camera& view = *(aiming ? _player->Cameraweapon : _player->Maincam)->get<Camera>();
    // The signed pitch is subtracted from the height, so a pitch of -0.5 puts the bar 2 above him
    // instead of 1.5.
    Vec3 overhead = on_hud(view, here + axis::up * (bar_height - signed_angle(object().angles().x)));
    if (Healthbar) Healthbar->set_position(overhead);

    float distance = glm::distance(here, _player->object().position());
    if (Bombicon || Knifeicon) {
        Vec3 place = aiming ? overhead : on_hud(view, here);
        // The ray is cast only when the range test passes. A soldier 18 away with a wall 4 behind
        // him shows no icons, because a throw needs 5 clear.
        bool in_reach = distance <= throwing_range && is_clear_behind(room_for_throw);
        if (Bombicon) place_icon(*Bombicon, place, in_reach);
        if (Knifeicon) place_icon(*Knifeicon, place, in_reach);
    }
    check_melee(distance);
}

void DisableplayerAI::place_icon(Object& icon, Vec3 place, bool in_reach) {
    icon.set_position({place.x, place.y, icon_z});
    if (auto target = icon.get<Checktargetposition>()) {
        target->Targetpos = object().position();
        if (Knifeicon == icon) target->Targetobj = object();
    }
    // Sprite and collider switch together, so that a hidden icon leaves no collider active on the
    // screen.
    icon.get<Sprite>()->set_enabled(in_reach);
    icon.get<Collider>()->set_enabled(in_reach);
}

void DisableplayerAI::check_melee(float distance) {
    Object& prompt = *_UIcontrol->Meleesetup;
    if (distance > melee_range || Isdestroyed) {
        // Only the soldier who is the current melee opponent may hide the prompt from here.
        // Otherwise every distant soldier would switch off the offer of a near one, frame after
        // frame.
        if (Opponentmelee::Meleeopponent == object()) prompt.set_active(false);
        return;
    }
    bool aware = MoveAI::Isattacking || MoveAI::Isenemyseen || object().get<MoveAI>()->Isseen;
    bool throwing = _UIcontrol->Isknifes || _UIcontrol->Isbombs || (Enablebombset::Mee && Enablebombset::Mee->Isthorwn);
    if (aware || throwing) return;
    // While Level2help exists the room behind him is not tested. Otherwise a wall 1.5 behind him
    // withdraws the offer, since 2 must be clear.
    if (Level2help::Mee || is_clear_behind(room_for_melee))
        Checkenemies();
    else
        prompt.set_active(false);
}

void DisableplayerAI::Checkenemies() { _player->Checkenemies(); }

// The bookkeeping of a death

void DisableplayerAI::Disableplayer() {
    // Must be tested before the flag is set below, so that a repeated message does not add to the
    // total again.
    if (!Isdestroyed) settings::add_int(Upgradepage::Totalkills, 1);
    Isdestroyed = true;
    // Scheduled before finish_level, which may cancel it to keep the body.
    after(Timetodisable, &DisableplayerAI::Destroyenemy);
    Getnow();  // he may have died before he was 0.2 s old

    if (Ref<Leveltarget> mission = Leveltarget::Mee) {
        if (mission->Noofenemiestokill == mission->Enemieskilled || object().get<MoveAI>()->Isfinishedlevel)
            finish_level();
        mission->Createenemies();
    }

    // Read after finish_level, which can set Timetodisable to 5; the bar then follows the new
    // value, while the body keeps the delay it was given above.
    after(Timetodisable, &DisableplayerAI::Donow);
    remove_present({Bombicon, Knifeicon, Enemycheckerobj});
    if (Checkcanmoveobj) {
        Vec3 place = Checkcanmoveobj->position();
        // Only the height changes, to 200; the object itself is kept.
        Checkcanmoveobj->set_position({place.x, out_of_the_way, place.z});
    }
    if (_UIcontrol) _UIcontrol->Checkkilledenemies();
}

void DisableplayerAI::finish_level() {
    if (!Finishinganim::Mee) {
        cancel(&DisableplayerAI::Destroyenemy);  // the last body stays
        Ref<Object> marker = Leveltarget::Mee->Helicopterenemy;
        // A marker named, say, "Bombplace" is found in Str, so the method returns before the level
        // is shown as completed.
        if (marker && std::ranges::count(Str, marker->name) > 0) return;
        _UIcontrol->Showlevelcompleted();
        if (marker) logs::debug("In not null");
    } else if (Finishinganim::Mee->Settoshow == 1) {
        _UIcontrol->Iscontrol = true;
        _UIcontrol->Disablecontrols();
        Timetodisable = 5;
        // With the default Timetodisable of 5, this fires half a second before Destroyenemy
        // removes the object.
        after(4.5f, &DisableplayerAI::Shownanim);
        logs::debug("Level cleared");
    }
}

void DisableplayerAI::Shownanim() {
    if (Finishinganim::Mee->Isshown) return;
    Finishinganim::Mee->Showfinalanim();
    _UIcontrol->Disablecontrols();
}

void DisableplayerAI::Destroyenemy() { object().remove(); }

void DisableplayerAI::Donow() { remove_present({Healthbar}); }
