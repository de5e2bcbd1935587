/*
 * Stages the first tutorial by moving, fading and scaling HUD objects as Checkhelp is called with
 * each step's number. Steps 2 to 4 light one button at a time, and pass_light hands the arrow,
 * glow, caption and background from one to the next. The glow's range lies in two shared fields
 * and its pulse runs as a routine, so just one glow can be alive at once. Delays overlap freely,
 * which makes the order of calls matter in several places.
 */
#include "presentation/level1help.h"

#include "flow/hud_places.h"
#include "platform/tween/tween.h"
#include "player/player.h"
#include "presentation/tutorial_prompts.h"

using namespace prompts;

namespace {

// These values index Bgs, so their order has to match the order in which that list is filled.
enum Background { place_bg, kill_bg, look_bg, rise_bg, zoom_bg, fire_bg };

// A button's local z, against the dimmer
constexpr float highlighted = -0.54f;
constexpr float dimmed = 10;

void place_at_depth(Ref<Object> button, float design_x, float z) {
    place(button, design_x);
    // The position is read back after place has run, so its result is kept and only z changes.
    const Vec3 at = button->local_position();
    button->set_local_position({at.x, at.y, z});
}

}  // namespace

void Level1help::on_create() {
    Mee = this;
    Player::Availableinitialhealth = 100;
}

void Level1help::on_start() {
    fade(shipyardtext, 1, 0.5f, 2.5f);
    widen(Bgs[place_bg], 0.4f, 0.45f, 2.5f);
    for (auto part : {shipyardtext, Bgs[place_bg]})
        tween::scale(part, {.x = 0, .time = 0.05f, .delay = 5.5f, .ease = Ease::out_back});
    // This also hides shipyardtext at once; the fade above brings it in at 2.5 seconds, and the
    // scaling removes it at 5.5.
    for (auto caption : {Slidetext, shipyardtext, Zoomtext, Docktext, Firetext, Killenemies}) fade(caption, 0, 0.01f);
    Taptocontinue->set_active(false);
    set_touchable(Pausebtn, false);
    set_touchable(Medikitbtn, false);
    Isnow = true;
    after(7, &Level1help::Makerunfalse);
    play_own_sound(object());
}

void Level1help::Checkhelp(int Countofhelp) {
    Helpcount = Countofhelp;
    switch (Countofhelp) {
        case 1: return ask_to_look();
        case 2: return ask_to_rise();
        case 3: return ask_to_zoom();
        case 4: return ask_to_fire();
        case 5: return clear_prompts();
        case 6: return ask_for_the_rest();
    }
}

void Level1help::ask_to_look() {
    Slidetext->set_active(true);
    fade(Slidetext, 1, 0.5f, 1);
    resize(Slideobj, 1.5f, 0.15f, 1);
    resize(Slideimage, 1.5f, 0.15f, 1);
    widen(Bgs[look_bg], 0.5f, 0.45f, 1);
    Slideleft();
}

void Level1help::ask_to_rise() {
    // For the first seven seconds the opening caption has the screen, and nothing of this step is
    // staged.
    if (Isnow) return;
    dim(0.7f);
    // The marker is shrunk to nothing here; the loop of Slideleft and Slideright isn't ended by
    // this step.
    resize(Slideobj, 0, 0.25f);
    resize(Slideimage, 0, 0.25f);
    fade(Slidetext, 0, 0.25f);
    resize(Arrow1, arrow_size, 0.15f);
    widen(Bgs[look_bg], 0);
    widen(Bgs[rise_bg], 0.5f, 0.15f);
    start_glow(Glow1, 0.6f, 0.5f);
    fade(Docktext, 1, 0.5f, 0.25f);
    place(Dock, hud_x::dock);
}

void Level1help::ask_to_zoom() {
    pass_light({Arrow1, Glow1, Docktext, rise_bg, Dock, hud_x::dock},
               {Arrow2, Glow2, Zoomtext, zoom_bg, Zoom, hud_x::zoom}, 0.7f);
}

void Level1help::ask_to_fire() {
    pass_light({Arrow2, Glow2, Zoomtext, zoom_bg, Zoom, hud_x::zoom},
               {Arrow3, Glow3, Firetext, fire_bg, Fire, hud_x::fire}, 0.5f);
    // pass_light moves just the two buttons it is given, so Dock, lit two steps ago, is put behind
    // the dimmer separately.
    place_at_depth(Dock, hud_x::dock, dimmed);
}

/// Steps 3 and 4 take the light off one button and put it on the next, which alone can then be pressed.
void Level1help::pass_light(const Lit& from, const Lit& to, float dim_alpha) {
    dim(dim_alpha);
    resize(from.arrow, 0, 0.15f);
    resize(to.arrow, arrow_size, 0.15f);
    // The old glow has to end before the new one starts, because end_glow stops the object's
    // routines and would take the new pulse with it.
    end_glow(from.glow);
    start_glow(to.glow, 0.7f, 0.6f);
    fade(from.caption, 0, 0.25f);
    fade(to.caption, 1, 0.5f, 0.25f);
    widen(Bgs[from.background], 0);
    widen(Bgs[to.background], 0.5f, 0.45f, 0.25f);
    place_at_depth(to.button, to.design_x, highlighted);
    place_at_depth(from.button, from.design_x, dimmed);
    set_touchable(from.button, false);
}

void Level1help::clear_prompts() {
    fade(Alphascreen, 0, 0.15f);
    fade(Firetext, 0, 0.25f);
    widen(Bgs[fire_bg], 0);
    resize(Arrow3, 0, 0.15f);
    end_glow(Glow3);
    Alphascreen->set_active(false);
}

void Level1help::ask_for_the_rest() {
    place_at_depth(Fire, hud_x::fire, dimmed);
    // Steps 3 and 4 made these two untouchable when the light left them, and here they become
    // usable again.
    set_touchable(Zoom, true);
    set_touchable(Dock, true);
    place_at_depth(Swap, hud_x::swap, highlighted);
    fade(Killenemies, 1, 0.5f, 2.15f);
    widen(Bgs[kill_bg], 0.7f, 0.5f, 2.15f);
}

/// Lifts the dimming for a moment, so that the player sees what the last step did.
void Level1help::dim(float alpha) {
    fade(Alphascreen, 0, 0.15f);
    // For an alpha of 0.7, the screen is clear from 0.15 to 0.5 seconds and reaches 0.7 at 0.75.
    fade(Alphascreen, alpha, 0.25f, 0.5f);
    Alphascreen->set_active(true);
}

void Level1help::end_glow(Ref<Object> glow) {
    stop_routines();
    resize(glow, 0, 0.15f);
}

void Level1help::start_glow(Ref<Object> glow, float large, float small) {
    Scalevalue = large;
    Scalemin = small;
    run(Scaleglowmin(glow));
}

// The pulse gets the fields' addresses rather than their values, so start_glow fills them in
// before running it.
Routine Level1help::Scaleglowmin(Ref<Object> obj) { return pulse(obj, &Scalevalue, &Scalemin); }

void Level1help::Slideleft() {
    tween::move(Slideobj, {.x = UIResolutionSet::newPosX(-5.6f), .time = 0.75f, .ease = Ease::linear});
    tween::move(Slideobj, {.x = UIResolutionSet::newPosX(-7.2f), .time = 0.75f, .delay = 0.8f, .ease = Ease::linear});
    // Each half takes 0.75 seconds out and 0.75 back, ending at 1.55, so the next half starts just
    // after. The marker thus swings sideways, then up and down, every 3.2 seconds.
    after(1.6f, &Level1help::Slideright);
}

void Level1help::Slideright() {
    tween::move(Slideobj, {.y = UIResolutionSet::newPosX(-4.5f), .time = 0.75f, .ease = Ease::linear});
    tween::move(Slideobj, {.y = UIResolutionSet::newPosX(-3.86f), .time = 0.75f, .delay = 0.8f, .ease = Ease::linear});
    after(1.6f, &Level1help::Slideleft);
}
