/*
 * Moves the upgrade page in and out with delayed tweens and repeats the kick of the shown gun.
 * Upgradeup and Upgradedown also set Upgradestatus and Presentscene, which the touch handling
 * reads to decide what the back key does. Levelselectionup and Levelselectiondown move just the
 * two bars and leave that state alone.
 */
#include "flow/uiresolutionset.h"
#include "platform/tween/tween.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float parked_x = -30;
constexpr float recoil_period = 10;
constexpr float bars_out_y = 10;

}  // namespace

void Upgradepage::Upgradeup() {
    tween::scale(Backbtn, {.x = 1, .y = 1, .time = 0.01f, .delay = 0.01f, .ease = Ease::linear});
    tween::move(Backbtn, {.x = UIResolutionSet::newPosX(-6.26f), .time = 0.01f, .delay = 0.4f, .ease = Ease::linear});
    tween::move(Energy, {.y = 3.63f, .time = 0.35f, .delay = 0.25f, .ease = Ease::out_back});
    tween::move(Levelnumberset, {.y = 3.67f, .time = 0.35f, .delay = 0.25f, .ease = Ease::out_back});
    tween::fade(Bg, {.alpha = 1, .time = 0.2f});
    // Starts the kick at once and with it the repetition that Shoot queues for itself.
    Shoot();
    Checkguns(0);
    Upgradestatus = "Upgradeup";
    Presentscene = "Upgradepage";
}

// The page's lives and level bars leave with it, so that they never stand over another page of the menu.
void Upgradepage::Upgradedown() {
    tween::move(Currentupgradeset, {.y = -20, .time = 0.15f, .delay = 0.15f, .ease = Ease::in_back, .local = true});
    tween::move(Currentupgrades, {.x = parked_x, .time = 0.15f, .delay = 0.15f, .ease = Ease::in_back, .local = true});
    for (const auto& button : {Sniperbtn, Assaultbtn, Meleebtn, Equipbtn, Bodyarmorbtn})
        tween::move(button, {.x = parked_x, .time = 0.15f, .delay = 0.15f, .ease = Ease::in_back});
    // Leaves last: the side buttons are gone at 0.15 + 0.15 = 0.3 s and Clickedbtn at 0.25 + 0.15
    // = 0.4 s, then this one jumps away at 0.5 s.
    tween::move(Backbtn, {.x = parked_x, .time = 0.01f, .delay = 0.5f, .ease = Ease::linear});
    tween::move(Clickedbtn, {.x = parked_x, .y = 2.03f, .time = 0.15f, .delay = 0.25f, .ease = Ease::in_back});
    tween::fade(Bg, {.alpha = 0, .time = 0.15f});
    for (const auto& bar : {Energy, Levelnumberset})
        tween::move(bar, {.y = bars_out_y, .time = 0.15f, .delay = 0.15f, .ease = Ease::in_back});
    // With these two values the cases of go_back that leave the page no longer match.
    Upgradestatus = "Upgradedown";
    Presentscene = "Notupgradepage";
}

/// One kick of the shown gun. However often the page is entered, one repetition runs.
void Upgradepage::Shoot() {
    // The gun moves back from 0.25 s to 0.4 s, and the return below starts exactly then, ending at
    // 0.55 s. Changing one time or delay means changing the other.
    tween::move(Gunselectedbyuser, {.x = -4.2f, .time = 0.15f, .delay = 0.25f, .ease = Ease::in_cubic, .local = true});
    tween::move(Gunselectedbyuser, {.x = -3.95f, .time = 0.15f, .delay = 0.4f, .ease = Ease::out_cubic, .local = true});
    // Has to stand before the new call is queued, or it would cancel that one and the kick would
    // stop.
    cancel(&Upgradepage::Shoot);
    after(recoil_period, &Upgradepage::Shoot);
}

void Upgradepage::Scaleout() {
    tween::scale(Gunselectedbyuser, {.x = 1, .y = 1, .time = 0.5f, .delay = 0.25f, .ease = Ease::linear});
    after(0.7f, &Upgradepage::Scalein);
}

void Upgradepage::Levelselectionup() {
    tween::move(Energy, {.y = 3.67f, .time = 0.35f, .delay = 0.25f, .ease = Ease::linear});
    tween::move(Levelnumberset, {.y = 3.63f, .time = 0.35f, .delay = 0.25f, .ease = Ease::out_back});
}

void Upgradepage::Levelselectiondown() {
    for (const auto& bar : {Energy, Levelnumberset})
        tween::move(bar, {.y = bars_out_y, .time = 0.35f, .delay = 0.25f, .ease = Ease::in_back});
}
