/*
 * Shows the gun model that fits an enemy's stance and points it at the player. Creation finds the
 * soldier's behaviours on the root object, and each enabling places the gun again. Placing either
 * lowers it, once he has turned on the hostage, or picks the model, moves the parent to the muzzle
 * and then aims, in that order. Disabling brings the carried gun back, except on a helicopter,
 * where the gun of his stance stays in view.
 */
#include "enemies/playershooting.h"

#include "enemies/hostageai2.h"
#include "enemies/moveai.h"
#include "enemies/soldiering.h"
#include "flow/leveltarget.h"
#include "platform/render/emitter.h"
#include "platform/render/light.h"
#include "platform/render/line.h"
#include "player/player.h"

const MessageTable& PlayerShooting::messages() const {
    static const MessageTable table{{"Gunpos", &PlayerShooting::Gunpos}};
    return table;
}

void PlayerShooting::on_create() {
    gunParticles = object().get<Emitter>();
    gunLine = object().get<Line>();
    if (Ref<Object> lamp = object().child("FaceLight")) gunLight = lamp->get<Light>();
    if (gunLight) gunLight->set_enabled(false);
    Shootingpar = object().parent();
    if (gunParticles) gunParticles->start_size = 1.5f;
    Rootmoveai = object().root().get<MoveAI>();
    Roothostageai = object().root().get<HostageAI2>();
}

void PlayerShooting::on_enable() { Gunpos(); }

void PlayerShooting::on_disable() {
    if (!Rootmoveai) return;
    if (Rootmoveai->Isonhelicopter)
        show_only(Rootmoveai->Shootingstatus == "Sit" ? Gunsit : Gunstand);
    else
        show_only(Defaultgun);
}

// A null gun hides all three models.
void PlayerShooting::show_only(Ref<Object> gun) {
    for (Ref<Object> model : {Gunsit, Gunstand, Defaultgun})
        if (model) model->set_active(model == gun);
}

void PlayerShooting::Gunpos() {
    // Stopbullets is only ever set here, so the gun stays lowered even if the condition passes.
    if ((Roothostageai && Roothostageai->Activenow) || (Rootmoveai && Rootmoveai->Hostagenow)) Stopbullets = true;
    if (Stopbullets) return lower();
    if (Leveltarget::Mee && Rootmoveai) {
        take_stance();
    } else {
        for (Ref<Object> model : {Gunsit, Gunstand})
            if (model) model->set_active(false);
    }
    aim();
}

void PlayerShooting::take_stance() {
    bool crouched = Rootmoveai->Shootingstatus == "Sit";
    show_only(crouched ? Gunsit : Gunstand);
    if (!crouched && Gunstand)
        Gunstand->set_local_position(is_sniper_mission() ? Vec3{10.4f, 1.4f, 3.5f} : Vec3{10.7f, 3.7f, 3});
    // The muzzle's place is expressed in the space of Defaultgun's parent, so Shootingpar has to
    // sit in that same space.
    if (Ref<Object> muzzle = crouched ? Sitgunpos : Standgunpos)
        Shootingpar->set_local_position(Defaultgun->parent()->to_local(muzzle->position()));
}

// Comes after the stance is taken, because the direction depends on where the gun and its muzzle
// now are.
void PlayerShooting::aim() {
    if (!Player::Mee) return;
    Vec3 target = Player::Mee->Tagetshootai->position();
    object().look_at(target);
    for (Ref<Object> model : {Gunsit, Gunstand})
        if (model && model->active()) model->look_at(target);
}

void PlayerShooting::lower() {
    show_only(Defaultgun);
    if (!Defaultgun) return;
    Defaultgun->set_local_position({11.3f, 1.5f, 2.17f});
    Defaultgun->set_local_angles(lowered_gun_angles);
    object().set_local_position({-0.26f, -0.17f, -0.075f});
}

void PlayerShooting::Bulleteffect() {
    if (gunParticles) {
        // Stopped first, so that a quick second shot starts the effect afresh.
        gunParticles->stop();
        gunParticles->play();
    }
    if (gunLine) gunLine->set_enabled(true);
}

void PlayerShooting::DisableEffects() {
    if (gunLine) gunLine->set_enabled(false);
}

// Sets only the line's widths. Bulleteffect() makes it visible and DisableEffects() hides it.
void PlayerShooting::Shoot() {
    if (!gunLine) return;
    gunLine->start_width = is_sniper_mission() ? 0.025f : 0.015f;
    gunLine->end_width = 0.001f;
}
