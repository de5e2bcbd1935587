#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class Player;
class UIcontrol;

/// What a bomb or knife target icon points at.
class Checktargetposition : public Behaviour {
public:
    Vec3 Targetpos{};
    Ref<Object> Targetobj;  ///< the enemy; knife icons only
};

/// A soldier's health bar and target icons on the HUD, his take-down offer, and the bookkeeping of his death.
class DisableplayerAI : public Behaviour {
public:
    float Timetodisable = 5;   ///< how long the body lies
    bool Isdestroyed = false;  ///< his death has been counted
    /// Objective markers: while the level has one of them, the last kill does not win it.
    List<std::string> Str{"Extractionpoint", "Bombdiffuse", "Bombplace"};

    Template health_bar_template;  ///< with a child "Headshottext", and "Text" if he is to be named
    Template bomb_icon_template;   ///< an icon carries a Sprite, a collider and a Checktargetposition
    Template knife_icon_template;
    Ref<Object> Checkcanmoveobj;  ///< keeps the cover point that he stands in from being tapped
    Ref<Object> Enemycheckerobj;

    Ref<Object> Healthbar, Bombicon, Knifeicon;
    Ref<Object> Headshottext;
    Ref<Player> _player;
    Ref<UIcontrol> _UIcontrol;

    /// Writes his object's name on the health bar, 2 s from now.
    void Assignitsname();
    void Nownameit();
    void Getnow();
    /// Places the overlay and offers or withdraws the take-down. The soldier calls it every frame.
    void LateUpdateMe();
    void Checkenemies();

    void Disableplayer();
    void Shownanim();
    void Destroyenemy();
    void Donow();

private:
    void on_enable() override;
    void on_start() override;
    void on_remove() override;
    const MessageTable& messages() const override;

    Vec3 on_hud(const Camera& view, Vec3 point) const;
    bool is_clear_behind(float length) const;
    void place_icon(Object& icon, Vec3 place, bool in_reach);
    void check_melee(float distance);
    void finish_level();
};
