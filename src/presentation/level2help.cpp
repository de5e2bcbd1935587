/*
 * Runs the second tutorial, from healing to a close-range kill, with Checkhelp staging each
 * numbered step. Steps 1 and 2 have their own set-up, steps 3 to 5 share next_prompt, and step 6
 * brings in the rest of the HUD. Helpcount also tells on_late_frame which arrow has to follow
 * something in the world. Timers drive the medikit's pulse and a routine drives the knife's glow,
 * so each is ended in its own way when its step is over.
 */
#include "presentation/level2help.h"

#include "flow/hud_places.h"
#include "flow/uicontrol.h"
#include "platform/device/settings.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "player/opponentmelee.h"
#include "player/player.h"
#include "presentation/tutorial_prompts.h"
#include "upgrades/upgradepage.h"

using namespace prompts;

namespace {

constexpr int reward_bg = 6;

void slide_to(Ref<Object> object, float design_x, float time, float delay) {
    tween::move(
        object,
        {.x = UIResolutionSet::newPosX(design_x), .time = time, .delay = delay, .ease = Ease::linear, .local = true});
}

void track(Ref<Object> arrow, Ref<Object> target, Vec2 offset) {
    // If the target is gone, the arrow stays where it was last put.
    if (!arrow || !target) return;
    const Vec2 over = UIcontrol::Mee->over_world_point(target->local_position());
    arrow->set_position({over + offset, 0});
}

}  // namespace

void Level2help::on_create() {
    Mee = this;
    Player::Availableinitialhealth = 30;
    // Whatever counts were stored before are overwritten, so the knife and healing steps have
    // something to use.
    settings::set_int(Upgradepage::Knifesavailable, 3);
    settings::set_int(Upgradepage::Medikitavailable, 1);
}

void Level2help::on_start() {
    // With the far plane at 0 the camera shows no scenery until Makefieldview restores the
    // distance a second later.
    UIcontrol::Mee->Cam->far_clip = 0;
    after(1, &Level2help::Makefieldview);
    for (auto caption : {Healtext, Knifetext, Checkknifetext, Movetext, Meleetext, Rewardtext}) fade(caption, 0, 0.01f);
    Tap->set_active(false);
    set_touchable(Pausebtn, false);
    play_own_sound(object());
}

void Level2help::Makefieldview() { UIcontrol::Mee->Cam->far_clip = 1000; }

void Level2help::Checkhelp(int Countofhelp) {
    Helpcount = Countofhelp;
    switch (Countofhelp) {
        case 1: return ask_to_heal();
        case 2: return ask_for_knife();
        case 3:
            // next_prompt handles arrows, captions and backgrounds only, so the glow and the knife
            // button of step 2 are dealt with here.
            stop_routines();
            resize(Glow1, 0, 0.15f);
            set_touchable(Knife, false);
            return next_prompt(3, 0.5f);
        case 4: return next_prompt(4, 1);
        case 5: return next_prompt(5, 0.5f);
        case 6: return hand_over();
    }
}

void Level2help::ask_to_heal() {
    fade(Healtext, 1, 0.5f, 1);
    resize(Arrow0, arrow_size, 0.15f, 1);
    Player::Mee->Checkhealth(60);
    widen(Bgs[0], 0.5f, 0.35f, 0.75f);
    after(1, &Level2help::Scalemedikitmin);
}

void Level2help::ask_for_knife() {
    // This has to come first: it ends the medikit's pulse, whose next Scalemedikitmin would make
    // the button touchable and shrink it again.
    cancel_all();
    resize(Arrow0, 0, 0.15f);
    fade(Healtext, 0, 0.15f);
    resize(Medikit, 1, 0.15f);
    set_touchable(Medikit, false);

    slide_to(Knife, hud_x::knife, 0.15f, 0.5f);
    fade(Knifetext, 1, 0.5f, 0.5f);
    resize(Arrow1, arrow_size, 0.15f, 0.5f);
    slide_to(Glow1, 1.14f, 0.015f, 1);
    resize(Glow1, 0.4f, 0.5f, 0.5f);
    widen(Bgs[1], 0.5f, 0.45f);
    widen(Bgs[0], 0);
    Scalevalue = 0.4f;
    Scalemin = 0.3f;
    run(Scaleglowmin(Glow1));
}

void Level2help::next_prompt(int step, float arrow_delay) {
    const List<Ref<Object>> arrows{Arrow0, Arrow1, Arrow2, Arrow3, Arrow4};
    const List<Ref<Object>> captions{Healtext, Knifetext, Checkknifetext, Movetext, Meleetext};
    // Step 3 shows entry 2 and puts out entry 1. Just steps 3 to 5 fit, as the lists hold five
    // entries, in the same order as the first five of Bgs.
    const int next = step - 1, last = step - 2;
    put_out(arrows[last], captions[last], 0.15f);
    resize(arrows[next], arrow_size, 0.15f, arrow_delay);
    fade(captions[next], 1, 0.15f, 0.25f);
    widen(Bgs[next], 0.7f, 0.35f);
    widen(Bgs[last], 0);
}

/// A quick player may be done with a prompt that is still waiting to come in.
void Level2help::put_out(Ref<Object> arrow, Ref<Object> caption, float fade_time) {
    // Without these stops, a delayed tween, such as step 4's arrow with its wait of one second,
    // would bring the prompt back after it had been put out.
    tween::stop(arrow);
    tween::stop(caption);
    resize(arrow, 0, 0.15f);
    fade(caption, 0, fade_time);
}

void Level2help::hand_over() {
    // The reward caption starts to appear at 9 seconds, is full at 9.5 and leaves at 11.25,
    // together with its background.
    fade(Rewardtext, 1, 0.5f, 9);
    fade(Rewardtext, 0, 0.05f, 11.25f);
    widen(Bgs[reward_bg], 0.7f, 0.35f, 9);
    widen(Bgs[reward_bg], 0, 0.35f, 11.25f);
    widen(Bgs[4], 0);
    put_out(Arrow4, Meleetext, 0.05f);

    place(Zoom, hud_x::zoom);
    place(Swap, hud_x::swap);
    place(Fire, hud_x::fire);
    place(Dock, hud_x::dock);
    place(Bulletset, hud_x::ammunition);
    place(Bomb, hud_x::bomb);
    set_touchable(Knife, false);
    set_touchable(Bomb, false);
}

void Level2help::Scalemedikitmin() {
    // The button becomes usable with the first pulse, a second after step 1 begins; later pulses
    // just repeat the call.
    set_touchable(Medikit, true);
    tween::scale(Medikit, {.x = 0.8f, .y = 0.8f, .time = 0.35f, .ease = Ease::out_back});
    // Each tween lasts 0.35 seconds, so it is done before the opposite one starts at 0.4.
    after(0.4f, &Level2help::Scalemedikitmax);
}

void Level2help::Scalemedikitmax() {
    tween::scale(Medikit, {.x = 1, .y = 1, .time = 0.35f, .ease = Ease::out_bounce});
    after(0.4f, &Level2help::Scalemedikitmin);
}

Routine Level2help::Scaleglowmin(Ref<Object> obj) { return pulse(obj, &Scalevalue, &Scalemin); }

void Level2help::on_late_frame() {
    // The enemy and the camera may both move, so the arrow's place is worked out anew each frame,
    // and just for the current step.
    if (Helpcount == 3) track(Arrow2, Opponentmelee::Meleeopponent, {3, 0});
    if (Helpcount == 4) track(Arrow3, Canmoveobj, {-1, 0.5f});
    if (Helpcount == 5) track(Arrow4, Opponentmelee::Meleeopponent, {2, 2});
}
