#include <cmath>

#include "flow/leveltarget.h"
#include "flow/uicontrol.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "player/player.h"
#include "presentation/level1help.h"
#include "presentation/level2help.h"
#include "results/checklevelstatus.h"

void UIcontrol::Checkkilledenemies() {
    Totalenemies->text = std::to_string(Leveltarget::Mee->Noofenemiestokill);
    Noofenemieskilled->text = "/ " + std::to_string(Leveltarget::Mee->Enemieskilled);
}

void UIcontrol::report(const char* outcome) {
    Checklevelstatus::Noofkilled = Leveltarget::Mee->Enemieskilled;
    Checklevelstatus::remainingDuration = static_cast<int>(std::ceil(Leveltarget::Mee->targetseconds));
    Checklevelstatus::Showgroup = outcome;
    Disablecontrols();
}

void UIcontrol::Showlevelcompleted() {
    // A kill that lands after the player fell, or after the hostage died, does not undo the loss.
    if (lost_) return;
    report("Levelcomplete");
    after(2, &UIcontrol::Completetext);
}

void UIcontrol::Completetext() {
    if (!Level1help::Mee && !Level2help::Mee) after(2, &UIcontrol::Goto);
}

void UIcontrol::Showlevelfail() {
    lost_ = true;
    report("Levelfail");
    after(2, &UIcontrol::Goto);
}

void UIcontrol::Goto() {
    cancel_all();
    scenes::load_in_background("Levelcomplete");
}

void UIcontrol::Makeidle() {
    // Felled or caught as the question came up: the loss goes on to its results, which a stopped clock would hold
    // back for ever, with every touch refused.
    if (_player->Isplayerdead || _player->Istimeout) return put_away_quit_question();
    game_time::set_scale(0);
}

void UIcontrol::Quitup() {
    Isquitshowing = true;
    hide_controls_for_panel();
    // The waiting tweens of a recent close would take the popup away again, with time stopped.
    for (auto part : {Quitset, Quitbg, Quitpopupbg, Quityes, Quitno}) tween::stop(part);
    tween::move(Quitset, {.y = 0, .time = 0.1f});
    for (auto part : {Quitbg, Quitpopupbg}) tween::fade(part, {.alpha = 1, .time = 0.1f});
    for (auto button : {Quityes, Quitno}) tween::fade(button, {.alpha = 1, .time = 0.1f, .delay = 0.05f});
    after(0.2f, &UIcontrol::Makeidle);
}

void UIcontrol::Quitdown() {
    cancel(&UIcontrol::Makeidle);
    game_time::set_scale(1);
    restore_controls_after_panel();
    put_away_quit_question();
    restore_crosshair();
    renew_melee_offer();
}

void UIcontrol::put_away_quit_question() {
    Isquitshowing = false;
    tween::move(Quitset, {.y = 50, .time = 0.15f, .delay = 0.35f});
    tween::fade(Quitbg, {.alpha = 0, .time = 0.15f, .delay = 0.15f});
    tween::fade(Quitpopupbg, {.alpha = 0, .time = 0.15f, .delay = 0.2f});
    for (auto button : {Quityes, Quitno}) tween::fade(button, {.alpha = 0, .time = 0.15f, .delay = 0.3f});
}
