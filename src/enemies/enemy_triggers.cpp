#include "enemies/enemy_triggers.h"

#include "enemies/disableplayerai.h"
#include "enemies/moveai.h"
#include "enemies/soldiering.h"
#include "platform/physics/collider.h"
#include "platform/render/drawable.h"
#include "presentation/level2help.h"

void Aicheckpos::on_start() {
    if (is_sniper_mission()) object().set_active(false);
    if (auto look = object().get<Drawable>()) look->set_enabled(false);
}

void Aicheckpos::on_trigger_enter(Collider& other) {
    if (!MoveAI::Isattacking || !is_hit_zone(other.object())) return;
    if (auto soldier = other.object().root().get<MoveAI>()) soldier->Disablestayshoot();
}

/// The alert never ends, and under it there is nothing left to notice: the trigger would only catch taps and,
/// in a crowd, every limb around it.
void Enemychecker::on_frame() {
    if (MoveAI::Isattacking) object().set_active(false);
}

void Enemychecker::on_trigger_enter(Collider& other) {
    if (MoveAI::Isattacking) return;
    auto soldier = object().root().get<MoveAI>();
    if (!soldier || soldier->Health <= 0 || soldier->Stopnow) return;

    Object& noticed = other.object();
    if (noticed.tag == "Enemy" || noticed.tag == "AIcharacter") {
        auto comrade = noticed.root().get<DisableplayerAI>();
        if (comrade && comrade->Isdestroyed) soldier->Enemystatuscheck();
    } else if (noticed.tag == "Player") {
        if (!Level2help::Mee && object().parent()->tag == "Enemyhead" && !soldier->Isseen) soldier->Enemystatuscheck();
    }
}
