/*
 * Handles bombs, knives, medikits and the melee prompt. Bombs and knives exclude each other:
 * toggling one deselects the other, and a throw deselects the item and takes one from the stored
 * stock. With none left, a tap may open the purchase offer instead. on_frame keeps the melee
 * prompt over the opponent and the throw target up to date, while Meleenow turns the needle's
 * position into a hit or a miss.
 */
#include "enemies/disableplayerai.h"
#include "enemies/moveai.h"
#include "flow/hud_places.h"
#include "flow/uicontrol.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "player/enablebombset.h"
#include "player/meleeclick.h"
#include "player/opponentmelee.h"
#include "player/player.h"
#include "presentation/level2help.h"
#include "shops/buyclick.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float full_health = 100;

bool may_offer_more() { return Buyclick::Mee && !Enablebombset::Mee->Isthorwn; }

// Moves on only from the given step, so a repeated action or one done out of turn leaves the
// tutorial where it is.
void advance_tutorial_from(int step) {
    if (Level2help::Mee && Level2help::Mee->Helpcount == step) Level2help::Mee->Checkhelp(step + 1);
}

}  // namespace

/// False if the bomb and knife buttons do not answer now.
bool UIcontrol::lock_item_buttons() {
    if (_player->Fpssetup->active() || Ischecked) return false;
    // A true result means the lock is already taken; Ischeckedfunc releases it 0.8 seconds later.
    Ischecked = true;
    after(0.8f, &UIcontrol::Ischeckedfunc);
    return true;
}

void UIcontrol::toggle_bombs() {
    if (Totalbombs > 0) {
        Isbombs = !Isbombs;
        _player->Checkbombs(Isbombs);
        if (Isbombs) {
            Meleesetup->set_active(false);
            _player->Bombanim();
        } else {
            put_item_away();
        }
    } else if (may_offer_more()) {
        Buyclick::Mee->Bombup();
    }
    // Runs after an offer or a put-away too, so the knives are deselected whichever way the tap
    // went.
    deselect_knives();
}

void UIcontrol::toggle_knives() {
    if (Totalknifes > 0) {
        Isknifes = !Isknifes;
        _player->Checkknifes(Isknifes);
        if (Isknifes) {
            _player->Knifeanim();
            Meleesetup->set_active(false);
            advance_tutorial_from(2);
        } else {
            put_item_away();
        }
    } else if (may_offer_more()) {
        Buyclick::Mee->Knifeup();
    }
    deselect_bombs();
}

void UIcontrol::put_item_away() {
    // Selecting the item hid the melee prompt, so the player looks for enemies again once it is
    // put away.
    _player->Checkenemies();
    _player->Hideweapon(true, 1);
}

void UIcontrol::deselect_bombs() {
    // The exchange clears the flag and tells whether it was set, so Checkbombs is not called when
    // no bomb was selected.
    if (std::exchange(Isbombs, false)) _player->Checkbombs(false);
}

void UIcontrol::deselect_knives() {
    if (std::exchange(Isknifes, false)) _player->Checkknifes(false);
}

void UIcontrol::throw_bomb(Object& icon) {
    icon.set_active(false);
    // An icon without this component leaves Targetposition as it was.
    if (auto target = icon.get<Checktargetposition>()) Targetposition = target->Targetpos;
    run(Enablebombset::Mee->Enablebombnow(1));
    _player->Bombthrowanim();
    deselect_bombs();
    // Checkvalues reads the stock back: with 3 bombs, 2 is stored, and then both Totalbombs and
    // the label show 2.
    settings::set_int(Upgradepage::Bombsavailable, Totalbombs - 1);
    Checkvalues();
}

void UIcontrol::throw_knife(Object& icon) {
    // on_frame follows this icon's target while there is a melee opponent, and it counts on the
    // component tested here.
    if (icon.get<Checktargetposition>()) Targetobjecttotrace = icon;
    _player->Knifethrowanim();
    run(Enablebombset::Mee->Enableknifenow(1));
    deselect_knives();
    settings::set_int(Upgradepage::Knifesavailable, Totalknifes - 1);
    Checkvalues();
}

void UIcontrol::use_medikit() {
    // The tutorial moves on for the tap itself, even if no medikit is used.
    if (Level2help::Mee) Level2help::Mee->Checkhelp(2);
    if (Totalmedikits <= 0) {
        if (Buyclick::Mee) Buyclick::Mee->Medikitup();
        return;
    }
    // At full health the tap costs nothing.
    if (_player->Health >= full_health) return;
    _player->Initialhealth = full_health;
    _player->Health = full_health;
    _player->temp = 1;
    _player->Checkhealth(0);
    _player->Hidelowhealth();
    settings::set_int(Upgradepage::Medikitavailable, Totalmedikits - 1);
    Checkvalues();
    Stopmedikitanim();
}

void UIcontrol::Enablemelee() {
    Meleesetup->set_position({0, 0, 0});
    Meleesetup->set_active(true);
}

void UIcontrol::Meleenow() {
    const auto dial = Rotateparent->get<Meleeclick>();
    dial->Checkstatus();
    Meleefail = !dial->Ismeleenow;
    // A hit leaves the prompt active, so that its needle stays stopped.
    if (Meleefail)
        Meleesetup->set_active(false);
    else
        Meleesetup->set_position({10, 0, 0});
    Alphascreen->set_active(true);
    // Set before Enablemelee starts, so that the take-down finds 0 after a miss and the mission's
    // melee item after a hit.
    Meleetypeattack = Meleefail ? 0 : InitialMeleetypeattack;
    run(_player->Enablemelee());
    if (!Meleefail) advance_tutorial_from(5);
}

void UIcontrol::on_frame() {
    keep_melee_prompt();
    if (!Opponentmelee::Meleeopponent || !Targetobjecttotrace) return;
    // A target that is gone leaves the last known position in place.
    if (auto target = Targetobjecttotrace->get<Checktargetposition>()->Targetobj) Targetposition = target->position();
}

void UIcontrol::keep_melee_prompt() {
    // An open panel hides the prompt but keeps Ismeleeattack; Quitdown clears that through
    // renew_melee_offer when the quit question closes.
    if ((Buyclick::Mee && Buyclick::Mee->is_open()) || Pausesetup->active() || Isquitshowing)
        Meleesetup->set_active(false);
    if (!Meleesetup->active()) return;

    if (MoveAI::Isattacking || MoveAI::Isenemyseen || _player->Fpssetup->active()) {
        // Here the offer itself ends, so the flag goes along with the prompt.
        _player->Ismeleeattack = false;
        Meleesetup->set_active(false);
        logs::debug("In active false 2nd");
        return;
    }
    const Ref<Object> opponent = Opponentmelee::Meleeopponent;
    // After a hit, Ismeleenow keeps the prompt at x = 10, where Meleenow put it; without this test
    // the next frame would bring it back.
    if (!_player->Ismeleeattack || Rotateparent->get<Meleeclick>()->Ismeleenow || !opponent ||
        opponent->get<DisableplayerAI>()->Isdestroyed)
        return;
    const Vec3 over = over_world_point(opponent->local_position());
    // Placed one unit above the opponent, at the HUD's own depth instead of the converted one.
    Meleesetup->set_position({over.x, over.y + 1, hud_z::shown});
}
