/*
 * Brings the map in and out, and brings in the screen that follows it. Showlevelpage sets up the
 * whole entry state on every visit: it fades the map in, starts the decoration loops, places the
 * scroll and the marker for the unlocked level, and lets input in last, through Showtrue.
 * Hidelevelpage shuts input off first and then cancels those loops. Shownow picks the next screen
 * by showcount, which has to be set before it runs.
 */
#include "flow/uiresolutionset.h"
#include "levelmap/levelselection.h"
#include "menu/menupage.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"
#include "shops/currentupgradespage.h"
#include "upgrades/upgradepage.h"

namespace {

/// Beyond this level the map scrolls so that the highest unlocked icon stays in view.
constexpr float unscrolled_levels = 7;
/// How far the map scrolls for each level.
constexpr float level_spacing = 1.65f;
/// The top bar's parts, in view and above it. The upgrade page brings a top bar of its own, so the map's comes
/// and goes with the map.
constexpr float energy_height = 3.67f, level_number_height = 3.63f, top_bar_hidden_height = 6;

}  // namespace

void Levelselection::Showlevelpage() {
    tween::fade(Levelsbackground, {.alpha = 0, .time = 0.01f});
    tween::fade(Levelsbackground, {.alpha = 1, .time = 0.5f, .delay = 0.25f});
    // The children are made almost invisible first and fade in from 1 on, so the jump of Levelset
    // to y = 0 at 0.25 is not seen.
    for (const auto& child : Levelset->children()) {
        tween::fade(child, {.alpha = 0.01f, .time = 0.01f});
        tween::fade(child, {.alpha = 1, .time = 0.5f, .delay = 1});
        // The icons are found by the exact name "Levels"; without a child of that name allButtons
        // keeps its former content.
        if (child->name == "Levels") allButtons = child->children();
    }
    tween::move(Levelset, {.y = 0, .time = 0.01f, .delay = 0.25f});
    tween::scale(Backbtn, {.x = 1, .y = 1, .time = 0.01f, .ease = Ease::linear});
    tween::move(Backbtn, {.x = UIResolutionSet::newPosX(-6.26f), .time = 0.01f, .delay = 0.5f, .ease = Ease::linear});
    // Input waits until the group and the back button are in place and the top bar's slide, from
    // 0.5 to 1, is done.
    after(1, &Levelselection::Showtrue);
    tween::move(Energy, {.y = energy_height, .time = 0.5f, .delay = 0.5f, .ease = Ease::linear});
    tween::move(Levelnumberset, {.y = level_number_height, .time = 0.5f, .delay = 0.5f, .ease = Ease::linear});

    for (const auto& decoration :
         {Levelbarobj, Leveldotlinces, Leveldotlincesvertical, Leveldot2, LeveldotV2, Helicopter1, Helicopter2})
        decoration->set_active(true);
    // The starts are staggered so that the decorations do not move in step. Hidelevelpage cancels
    // the two delayed ones as well, so leaving before 5 or 7 does not set them off on a hidden
    // map.
    Moveline();
    after(5, &Levelselection::Movebar);
    Movehelicopter1();
    after(7, &Levelselection::Movehelicopter2);

    Levelnumber = Upgradepage::unlocked_level();
    Localunloked = static_cast<float>(Levelnumber);
    Cloudsimg->set_active(true);
    Vec3 scroll = Levelset->position();
    scroll.x = 0;
    // Level 7 leaves the scroll at 0, while level 10 gives -1.65 * 10 = -16.5.
    if (Localunloked > unscrolled_levels) Initialpos.x = scroll.x = -level_spacing * Localunloked;
    Levelset->set_position(scroll);
    Presenscene = "Levelselection";
    Checklevels();
    logs::debug("FB pic move leveNumber={}", Levelnumber);
    // LsCam sets mee in its on_start, so until that has run these calls are skipped.
    if (LsCam::mee) LsCam::mee->after(1, &LsCam::Checkrating);
    StandOnLevel(Levelnumber);
    if (LsCam::mee) LsCam::mee->after(3, &LsCam::ShowFriendsProfiles);
}

void Levelselection::Hidelevelpage() {
    Isshowing = false;
    tween::fade(Levelsbackground, {.alpha = 0, .time = 0.5f, .delay = 1});
    for (const auto& child : Levelset->children()) tween::fade(child, {.alpha = 0, .time = 0.5f, .delay = 0.5f});
    tween::move(Levelset, {.y = 10, .time = 0.1f, .delay = 0.5f});
    tween::move(Backbtn, {.x = -10, .time = 0.01f, .delay = 0.3f, .ease = Ease::linear});
    for (const auto& part : {Energy, Levelnumberset})
        tween::move(part, {.y = top_bar_hidden_height, .time = 0.3f, .delay = 0.3f, .ease = Ease::linear});
    // These movers book their own next run. Left pending, they would go on after the map is gone,
    // and the next Showlevelpage would start a second loop beside the first.
    cancel(&Levelselection::Movebar);
    cancel(&Levelselection::Moveline);
    cancel(&Levelselection::MovelineVertical);
    cancel(&Levelselection::Movehelicopter1);
    cancel(&Levelselection::Movehelicopter2);
    for (const auto& decoration : {Levelbarobj, Leveldotlinces, Leveldot2, LeveldotV2, Leveldotlincesvertical,
                                   Helicopter1, Helicopter2, Cloudsimg})
        decoration->set_active(false);
    Presenscene = "Notlevelselection";
}

void Levelselection::Showloadingnow() {
    if (Menupage::Mee) Menupage::Mee->Showloading();
}

void Levelselection::Shownow() {
    // The pages used by the chosen case must have set their Mee by now. Any other number brings in
    // nothing.
    switch (showcount) {
        case 1:
            Currentupgradespage::Mee->Showcurrentupgrades();
            Upgradepage::Mee->Upgradeup();
            break;
        case 2: Menupage::Mee->Menuup(); break;
        case 3:
        case 4: open_upgrade_section(showcount == 3); break;
        default: break;
    }
}

// Needs both Upgradepage and Currentupgradespage to exist: the first is raised, while the second
// lends its background, Bgs[1], and its two boxes without being shown through Showcurrentupgrades.
void Levelselection::open_upgrade_section(bool sniper) {
    Upgradepage& page = *Upgradepage::Mee;
    page.Upgradeup();
    if (sniper)
        page.Sniperupgradeup();
    else
        page.Assaultup();
    page.clickedposy = sniper ? 2.25f : 1.369f;
    page.Sidebuttonsup();
    Currentupgradespage& summary = *Currentupgradespage::Mee;
    page.Bg->get<Sprite>()->picture = summary.Bgs[1];
    summary.Box1->set_active(true);
    summary.Box2->set_active(true);
}
