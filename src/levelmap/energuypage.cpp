/*
 * Shows the energy popup and draws its bars. Energyup and Energydown slide the root and fade its
 * parts with staggered tweens, while Isenergyshowing changes at once, before any tween has run.
 * Opening and closing draw the stored count, whereas the test keys, Increaseenergy and
 * Decreaseenergy draw from Energycount, the copy taken in on_create.
 */
#include "levelmap/energuypage.h"

#include "flow/game_layers.h"
#include "levelmap/counttimer.h"
#include "menu/menusounds.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "shops/page_touch.h"

namespace {

// Before a count has been stored this reads as full, the same value CountTimer writes on its first
// load.
int stored_lives() { return settings::get_int(CountTimer::GameLifes, CountTimer::MAX_NO_OF_LIVES); }

struct Step {
    // A pointer to member lets the table in Energyup name a part without holding it; this->*part
    // looks it up on the page.
    Ref<Object> Energuypage::*part;
    float delay;
};

}  // namespace

void Energuypage::on_create() {
    Mee = this;
    // The menu decides on this before the lives store's first tick, so it starts from the stored count.
    Energycount = stored_lives();
}

void Energuypage::on_start() {
    // The parts start transparent, so that the first Energyup has something to fade in.
    for (const Ref<Object>& part : Energyset->children())
        tween::fade(part, {.alpha = 0, .time = 0.01f, .delay = 0.01f});
}

void Energuypage::on_frame() {
    if (input::key_pressed("Up")) Increaseenergy();
    if (input::key_pressed("Down")) Checkbars(Energycount);
    // The pages beneath ignore every touch while the popup is up, so it answers its own close button.
    if (!Isenergyshowing || !Popupcamera || !Closebtn) return;
    // The ray goes through the popup's own camera and tests its layer alone, so nothing on the map
    // beneath can catch the touch.
    const Ref<Object> touched = released_touch(*Popupcamera, mask_of(layer::menu_popups));
    if (!touched || !touched->is_within(*Closebtn)) return;
    Energydown();
    tween::punch_scale(Closebtn, {.x = -0.25f, .y = -0.25f, .time = 0.75f, .ease = Ease::linear});
    if (Menusounds::Mee) Menusounds::Mee->Playbuttonsound(Menusounds::navigation_click);
}

void Energuypage::Checkbars(int Barnumber) {
    logs::debug("Count {}", Barnumber);
    if (Clickparticle) Clickparticle->set_active(true);
    // With 3, bars 0, 1 and 2 light up. The index is cast to int so that a negative count darkens
    // all bars instead of being compared as a huge unsigned number.
    for (std::size_t bar = 0; bar < Energybars.size(); ++bar)
        Energybars[bar]->set_active(static_cast<int>(bar) < Barnumber);
}

void Energuypage::Checkenergiesnow() { Checkbars(stored_lives()); }

void Energuypage::Energyup() {
    Checkbars(stored_lives());
    Isenergyshowing = true;
    tween::move(Energyset, {.y = shown_height, .time = 0.1f, .delay = 0.15f, .ease = Ease::linear});
    // The delays climb from 0.15 to 0.35 s, so the backdrop comes first and the close button last.
    const Step steps[] = {{&Energuypage::Energybg, 0.15f},    {&Energuypage::Popupbg, 0.2f},
                          {&Energuypage::Energyiconbg, 0.2f}, {&Energuypage::Timerbg, 0.25f},
                          {&Energuypage::Watchvider, 0.3f},   {&Energuypage::Closebtn, 0.35f}};
    for (const auto& [part, delay] : steps)
        tween::fade(this->*part, {.alpha = 1, .time = 0.1f, .delay = delay, .ease = Ease::linear});
}

void Energuypage::Energydown() {
    Isenergyshowing = false;
    // The fades below run from 0.3 to 0.45 s, so the panel is already transparent when it starts
    // to slide at 0.5 s.
    tween::move(Energyset, {.y = hidden_height, .time = 0.1f, .delay = 0.5f, .ease = Ease::linear});
    for (const auto& part : {Energybg, Popupbg, Energyiconbg, Timerbg, Watchvider, Closebtn})
        tween::fade(part, {.alpha = 0, .time = 0.15f, .delay = 0.3f, .ease = Ease::linear});
    Checkbars(stored_lives());
}

// Only redraws, with six bars at most: 5 shows 5, and 8 shows 6. The count itself stays as it is.
void Energuypage::Increaseenergy() { Checkbars(Energycount > 5 ? 6 : Energycount); }

void Energuypage::Decreaseenergy() { Checkbars(Energycount); }
