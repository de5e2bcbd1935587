/*
 * Plays the main menu's timed effects: the intro, the camera sway, the loading overlay, the quit
 * popup and the gun offer. The methods queue tweens and timers with delays and return, so what the
 * player sees follows the delays and not the order of the lines. Isloading, Isquitshowing and the
 * two scene names are set at once, ahead of the tweens, because the back button is judged by them.
 */
#include "flow/slot_string.h"
#include "levelmap/energuypage.h"
#include "menu/exitpage.h"
#include "menu/menu_tweens.h"
#include "menu/menupage.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/drawable.h"
#include "platform/scene/scenes.h"
#include "platform/tween/path.h"
#include "platform/tween/tween.h"
#include "upgrades/purchasegun.h"
#include "upgrades/upgradepage.h"

namespace {

/// Where the sway of the menu camera turns, and how long each way takes.
constexpr float sway_left = 0, sway_right = 0.05f, sway_time = 10;
constexpr float loading_time = 2.25f;

using menu_tweens::fade, menu_tweens::fade_children;

/// The exit panel whose picture the quit popup borrows: the first in the running scenes.
Ref<ExitPage> exit_page() {
    const auto found = scenes::all<ExitPage>();
    return found.empty() ? Ref<ExitPage>() : found.front();
}

/// One fade of a popup's part.
struct Step {
    Ref<Object> Menupage::*part;
    float delay;
};

}  // namespace

void Menupage::play_intro() {
    fade_children(Menugroup, 0, 0.01f);
    fade_children(Signinset, 1, 0.01f);
    // The slides start at 5 s and take 1 s, so they end at 6 s, just as the 6 s camera path ends
    // and the title begins to appear.
    tween::move(Menugroup, {.y = 0, .time = 1, .delay = 5, .ease = Ease::linear});
    fade(Bg, 1, 0.5f, 5);
    for (auto part : {Contract, Killingspree, Inventory}) fade(part, 1, 0.5f, 0.5f);
    tween::move(Signinset, {.y = 3.64f, .time = 1, .delay = 5, .ease = Ease::linear, .local = true});
    tween::fade(Headerbar, {.alpha = 1, .time = 0.01f, .delay = 5});
    tween::move(Headerbar, {.y = 3.66f, .time = 1, .delay = 5, .ease = Ease::linear});
    if (auto camera = scenes::find_tagged("MainCamera"))
        tween::move_along(camera, Path::named("Path1"), {.time = 6, .ease = Ease::linear});

    Presentscene = "Menu";
    Previousscene = "Menu";
    after(8, &Menupage::Moveleft);
    if (Energuypage::Mee) Energuypage::Mee->after(6, &Energuypage::Checkenergiesnow);
    tween::fade(Loadingbg, {.alpha = 0, .time = 0.01f});
    tween::fade(Titlepreview, {.alpha = 0, .time = 0.01f});
    tween::fade(Titlepreview, {.alpha = 1, .time = 0.15f, .delay = 6});
}

// Moveleft and Moveright each schedule the other when their 10 s are up, so one call keeps the
// sway going, with a full cycle of 20 s.
void Menupage::Moveleft() {
    tween::move(Normalcam, {.x = sway_left, .time = sway_time, .ease = Ease::in_out_back, .local = true});
    after(sway_time, &Menupage::Moveright);
}

void Menupage::Moveright() {
    tween::move(Normalcam, {.x = sway_right, .time = sway_time, .ease = Ease::in_out_back, .local = true});
    after(sway_time, &Menupage::Moveleft);
}

void Menupage::Showloading() { load_overlay(true); }

void Menupage::Showloading1() { load_overlay(false); }

void Menupage::load_overlay(bool logged) {
    // One draw serves both lists: a result of 2 shows Randomsprites[2] with Loadingtexts[2] and
    // parks the other tips at y -10. The range comes from the pictures alone.
    const int shown = dice().integer(0, static_cast<int>(Randomsprites.size()));
    if (!Randomsprites.empty()) Loadingsprite->picture = Randomsprites[shown];
    for (int i = 0; i < static_cast<int>(Loadingtexts.size()); ++i) {
        const Ref<Object> tip = Loadingtexts[i];
        tip->set_active(i == shown);
        if (i == shown)
            tween::move(tip, {.y = -3.12f, .time = 0.05f, .delay = 0.25f, .local = true});
        else
            tween::move(tip, {.y = -10, .time = 0.01f, .local = true});
    }
    fade(Loadingbg, 1, 0.05f, 0.25f);
    // The overlay is opaque from 0.3 s to 2.25 s. The Contract button queues it at 0.25 s and the
    // level page at 1.25 s, which is 1 s into the overlay, so the page arrives while the screen is
    // covered.
    fade(Loadingbg, 0, 0.25f, loading_time);
    Isloading = true;
    // A timer left from an earlier overlay would fire before this one is over, so it is dropped
    // first.
    cancel(&Menupage::Makeloadingfalse);
    after(loading_time, &Menupage::Makeloadingfalse);
    if (logged) logs::debug("Showloading");
}

void Menupage::Quitup() {
    Isquitshowing = true;
    tween::move(Quitset, {.y = 0, .time = 0.15f, .delay = 0.25f});
    for (auto [part, delay] : {Step{&Menupage::Quitbg, 0.5f},
                               {&Menupage::Quitpopupbg, 0.5f},
                               {&Menupage::Quityes, 0.6f},
                               {&Menupage::Quitno, 0.7f}})
        fade(this->*part, 1, 0.15f, delay);
    const Ref<ExitPage> exit = exit_page();
    if (!exit) return;
    tween::scale(exit->ExitImg, {.x = 3.5f, .y = 3, .time = 0.01f});
    tween::move(exit->ExitImg, {.y = -0.3f, .time = 0.1f, .delay = 0.65f});
    exit->ExitImg->set_position(Exitimage->position());
    const Ref<Object> picture = exit->ExitImg->child("ExitImg");
    // The page's own picture is hidden only when the panel has one loaded; otherwise it stays as
    // the popup's picture.
    if (const Ref<Sprite> loaded = picture ? picture->get<Sprite>() : nullptr; loaded && loaded->picture)
        Exitimage->get<Drawable>()->set_enabled(false);
}

void Menupage::Quitdown() {
    Isquitshowing = false;
    tween::move(Quitset, {.y = 50, .time = 0.15f, .delay = 0.5f});
    // The fades run from 0.3 s to 0.65 s, and the set's slide to y 50 ends at 0.65 s too, so the
    // last parts fade as the set leaves.
    for (auto [part, delay] : {Step{&Menupage::Quitbg, 0.3f},
                               {&Menupage::Quitpopupbg, 0.3f},
                               {&Menupage::Quityes, 0.4f},
                               {&Menupage::Quitno, 0.5f}})
        fade(this->*part, 0, 0.15f, delay);
    const Ref<ExitPage> exit = exit_page();
    if (!exit) return;
    tween::scale(exit->ExitImg, {.x = 3, .y = 3, .time = 0.01f});
    tween::move(exit->ExitImg, {.y = 50, .time = 0.5f});
}

void Menupage::Buttonanim(Ref<Object> obj) {
    tween::punch_scale(obj, {.x = -0.1f, .y = -0.1f, .time = 0.75f, .ease = Ease::linear});
}

namespace {

/// The family's second gun is not owned yet.
bool lacks_second_gun(const char* owned_key) { return slot_string::stored(owned_key, 1) != 1; }

}  // namespace

// At most one family can match. At level 3 the first pass wants 2 and is skipped, and the second
// wants 3 and goes on if the second sniper gun is not owned; at levels other than 2 and 3 nothing
// changes.
void Menupage::Purchasegunsetupstatus() {
    const int unlocked = Upgradepage::unlocked_level();
    for (const bool sniper : {false, true}) {
        if (unlocked != (sniper ? 3 : 2)) continue;
        if (!lacks_second_gun(sniper ? Upgradepage::Snippergunsunlocked : Upgradepage::Assaultgunsunlocked)) continue;
        Purchasesetup->set_active(true);
        if (!Purchasegun::Mee) continue;
        Purchasegun::Mee->Issniper = sniper;
        if (sniper)
            Purchasegun::Mee->Purchasesniper(0);
        else
            Purchasegun::Mee->Purchaseassault(0);
    }
}
