/*
 * Runs the objective of a cover point: planting a bomb, defusing one, or extraction. The object's
 * name and the state of its bomb choose the path when the player enters, and each path is a chain
 * of delayed calls and routines. The chains meet in Makelevelcomplete or Makelevelfail. A bomb
 * already shown at the start has a countdown to Bombblast running against the player, which
 * Bombdiffused cancels.
 */
#include "flow/leveltarget.h"
#include "flow/pausescreen.h"
#include "flow/uicontrol.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/game_time.h"
#include "platform/tween/tween.h"
#include "player/aimove.h"
#include "player/disablecollider.h"
#include "player/player.h"
#include "presentation/finishinganim.h"

namespace {

/// Between entering an objective point and getting to work.
constexpr float settling_time = 1;
constexpr float beep_period = 1.25f;

bool is_shown(Ref<Object> object) { return object && object->active(); }

void show(Ref<Object> object, bool shown) {
    if (object) object->set_active(shown);
}

/// The object's sound source, if it has one and the game is not muted.
Ref<SoundSource> audible_source(const Object& object) {
    // Null stands for both a muted game and a missing source, so callers need a single test.
    return Pausescreen::Ismute ? nullptr : object.get<SoundSource>();
}

void throw_about(Object& camera) {
    // Read before any tween moves the camera, so that the second move returns to it: from 5 up to
    // 8 in the first second, back to 5 in the next. The delays keep the two moves apart, as a
    // tween that begins replaces the running one of its kind.
    const float height = camera.position().y;
    tween::shake_position(camera, {.x = 1, .y = 0.5f, .time = 0.75f});
    tween::shake_position(camera, {.x = 0.25f, .y = 0.25f, .time = 0.75f, .delay = 1});
    tween::move(camera, {.y = height + 3, .time = 1, .ease = Ease::out_bounce});
    tween::move(camera, {.y = height, .time = 1, .delay = 1, .ease = Ease::out_bounce});
    tween::rotate_by(camera, {.z = 300, .time = 4, .delay = 0.5f, .ease = Ease::out_bounce});
}

}  // namespace

void Disablecollider::prepare_objective() {
    if (is_shown(Bombobj)) after(static_cast<float>(Leveltarget::Mee->Timeseconds), &Disablecollider::Bombblast);
    show(Cameraobj, false);
}

void Disablecollider::reach_objective() {
    // A reference, so assigning to it below renames the object itself. After that the planting
    // branch no longer matches, and entering again does not plant a second time.
    std::string& name = object().name;
    if (name == objective_name::plant && !Bombobj->active()) {
        after(settling_time, &Disablecollider::Placebomb);
        Player::Mee->Isbombplace = true;
        name = objective_name::planted;
    } else if (name == objective_name::defuse && Bombobj->active()) {
        after(settling_time, &Disablecollider::Diffuseit);
        Player::Mee->Isbombplace = true;
    } else if (name == objective_name::extraction) {
        if (is_shown(Nextpointtogo))
            run(Extractionpoint());
        else
            after(settling_time, &Disablecollider::Showfinishinganim);
    }
}

void Disablecollider::run_to_next_point() {
    Leveltarget::Mee->Stoptimer = true;
    const Vec3 goal = Nextpointtogo->position();
    AIMOVE::Mee->Movetopos(goal.x, goal.y, goal.z);
}

void Disablecollider::show_explosion() {
    Arrowobj->set_active(false);
    show(Bombobj, false);
    show(Explosionobj, true);
}

void Disablecollider::Placebomb() {
    Bombobj->set_active(true);
    Player::Mee->Bombplant();
    // The escape begins 6 seconds after the player entered: 1 to settle and 5 to plant. Changecam
    // then waits 1.65 and 1.25 seconds, 2.9 in all, before the blast.
    after(5, &Disablecollider::Escapefromthere);
    if (const auto source = object().get<SoundSource>()) {
        source->clip = Bombplantsound;
        source->play(0.8f);
    }
}

void Disablecollider::Escapefromthere() {
    run_to_next_point();
    run(Changecam());
}

Routine Disablecollider::Changecam() {
    co_await seconds(1.65f);
    game_time::set_scale(0.5f);
    Player::Mee->Iscamclose = true;

    co_await seconds(1.25f);
    show_explosion();
    if (Explosionobj)
        if (const auto source = audible_source(*Explosionobj)) source->play();

    co_await next_frame();
    Makelevelcomplete();

    co_await seconds(5);
    show(Explosionobj, false);
}

void Disablecollider::Diffuseit() {
    Showfinishinganim();
    // Defusing takes effect 4 seconds after entry, counting the settling time, and the level
    // completes 2 seconds later. The countdown runs on until then.
    after(3, &Disablecollider::Bombdiffused);
}

void Disablecollider::Showfinishinganim() {
    // Without a finishing animation the controls and sounds are left alone, but a defusal
    // scheduled by Diffuseit still goes ahead.
    if (!Finishinganim::Mee) return;
    Finishinganim::Mee->Showfinalanim();
    UIcontrol::Mee->Disablecontrols();
    if (const auto source = audible_source(object())) {
        source->loop = true;
        source->play();
    }
    after(4, &Disablecollider::Diffusedsoundnow);
}

void Disablecollider::Diffusedsoundnow() {
    // The source is asked for again because the game may have been muted during the 4 seconds
    // since.
    const auto source = audible_source(object());
    if (!source) return;
    source->play(Bombdiffuse, false);
}

void Disablecollider::Bombdiffused() {
    // If the player has died meanwhile, the countdown is not cancelled and the blast still comes.
    if (Player::Mee->Isplayerdead) return;
    Leveltarget::Mee->Stoptimer = true;
    cancel(&Disablecollider::Bombblast);
    after(2, &Disablecollider::Makelevelcomplete);
}

void Disablecollider::Bombtimer() {
    after(Leveltarget::Mee->targetseconds, &Disablecollider::Bombblast);
    // The bullet camera that calls this has cancelled every call of the point, its check of the player too.
    watch_player();
}

void Disablecollider::Playbombtimersound() {
    // Each beep schedules the next, with or without a sound source, so the chain lasts until the
    // point's calls are cancelled.
    after(beep_period, &Disablecollider::Playbombtimersound);
    if (const auto source = object().get<SoundSource>()) {
        source->clip = Bombtimersound;
        source->play();
    }
}

void Disablecollider::Bombblast() {
    show_explosion();
    if (Cameraobj) {
        // The camera must be active before it is thrown about, since tweens pause while their
        // object is inactive.
        Cameraobj->set_active(true);
        throw_about(*Cameraobj);
    }
    after(3, &Disablecollider::Makelevelfail);
    UIcontrol::Mee->Disablecontrols();
    UIcontrol::Mee->Crosshairimage->set_active(false);
}

Routine Disablecollider::Extractionpoint() {
    co_await seconds(settling_time);
    run_to_next_point();
    // Completion follows a second after the run starts and does not wait for the arrival.
    co_await seconds(1);
    Makelevelcomplete();
}

void Disablecollider::Makelevelfail() { UIcontrol::Mee->Showlevelfail(); }

void Disablecollider::Makelevelcomplete() { UIcontrol::Mee->Showlevelcompleted(); }
