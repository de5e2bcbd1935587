/*
 * Plays a take-down on a separate stage with doubles of both fighters. Checkenemies() stores an
 * unaware enemy in Meleeopponent and makes the offer; Enablemelee() swaps the real figures for the
 * stage set and starts Disablemelee(), which waits out the animation, settles the result and
 * restores the view. Ismeleeattack stays set from the offer to the end, which blocks a second
 * offer, and Meleetypeattack picks both the set and its length.
 */
#include "enemies/disableplayerai.h"
#include "enemies/moveai.h"
#include "flow/uicontrol.h"
#include "platform/anim/animator.h"
#include "platform/render/text.h"
#include "player/checkwaypoints.h"
#include "player/opponentmelee.h"
#include "player/player.h"
#include "player/playersounds.h"
#include "presentation/finishinganim.h"
#include "presentation/level2help.h"

namespace {

constexpr float melee_reach = 5;

float take_down_length(int type) {
    switch (type) {
        case 1: return 4.5f;
        case 4: return 7;
        case 5: return 6.5f;
        case 6: return 5;
        default: return 4;
    }
}

bool is_unaware(const Object& root) {
    const auto marks = root.get<DisableplayerAI>();
    const auto enemy = root.get<MoveAI>();
    return marks && enemy && !marks->Isdestroyed && !enemy->Isseen && enemy->Playerstate == "Stay";
}

List<Ref<Object>> models_of(const Object& parent) {
    List<Ref<Object>> models = parent.children();
    std::erase_if(models, [](const auto& child) { return child->tag != "AIcharacter"; });
    return models;
}

/// His own figure and gun, which the stage would show beside his double.
void show_own_figure(const Player& player, bool shown) {
    for (const auto& part : {player.Playeranim->object().child("Stance"), player.Totalguns->child("Grip")})
        if (part) part->set_active(shown);
}

// An enemy at x 7 and a player at x 4 give 2.5 when Playercount is 0 and -2.5 otherwise: the stage
// changes sides with the course.
float stage_side(bool enemy_at_higher_x) {
    if (Checkwaypoints::Mee && Checkwaypoints::Mee->Playercount == 0) return enemy_at_higher_x ? 2.5f : -2.25f;
    return enemy_at_higher_x ? -2.5f : 2.5f;
}

}  // namespace

void Player::Checkenemies() {
    if (MoveAI::Isattacking || is_aiming() || Isbombplace || Ismeleeattack) return;
    // The search is for heads, but the root is stored, since the enemy's components and models
    // hang there. The first match wins, not the nearest.
    for (const auto& root : roots_near(melee_reach, "Enemyhead")) {
        if (!is_unaware(*root)) continue;
        Opponentmelee::Meleeopponent = root;
        Ismeleeattack = true;
        return UIcontrol::Mee->Enablemelee();
    }
}

void Player::withdraw_melee_offer() {
    // The old flag decides, so callers may withdraw at any time: with no offer standing, the
    // controls are left as they are.
    if (std::exchange(Ismeleeattack, false)) UIcontrol::Mee->Enablecontrols();
}

Routine Player::Enablemelee() {
    // A reference to the shared slot, not a copy: if the opponent is cleared during the
    // half-second wait, the check after it sees that and no stage is shown.
    const Ref<Object>& opponent = Opponentmelee::Meleeopponent;
    const Ref<UIcontrol> hud = UIcontrol::Mee;
    Playersounds::Mee->cancel_all();
    if (opponent) hud->Disablecontrols();
    co_await seconds(0.5f);
    if (!opponent) co_return;

    Maincam->set_active(false);
    // An earlier take-down's set is still switched on, and would play along.
    const Ref<Object> set = Meleesetup->child("Set" + std::to_string(hud->Meleetypeattack));
    for (const auto& other : Meleesetup->children())
        if (other->name.starts_with("Set")) other->set_active(other == set);
    Meleesetup->set_local_position({stage_side(opponent->position().x > object().position().x), 0.8f, 3.22f});
    Meleesetup->set_active(true);
    show_own_figure(*this, false);

    for (const auto& model : models_of(*opponent)) {
        model->set_active(false);
        // The name of the hidden model selects the double in the set, so the names must match.
        // With several models the last one counts.
        hud->Meleeenemyname = model->name;
    }
    for (const auto& model : models_of(*set)) model->set_active(model->name == hud->Meleeenemyname);
    run(Disablemelee());
}

Routine Player::Disablemelee() {
    Ref<Object>& opponent = Opponentmelee::Meleeopponent;
    const Ref<UIcontrol> hud = UIcontrol::Mee;
    // Must cover the whole animation, as the stage is taken down half a second later: type 4 waits
    // 7 seconds and ends at 7.5.
    co_await seconds(take_down_length(hud->Meleetypeattack));
    hud->Alphascreen->set_active(true);
    if (!hud->Meleefail && opponent) opponent->get<MoveAI>()->Die();
    co_await seconds(0.5f);

    const bool finishing = Finishinganim::Mee && Finishinganim::Mee->Isshown;
    // While the finishing scene is shown, the main camera stays off and the controls are not given
    // back.
    Maincam->set_active(!finishing);
    if (!finishing && !hud->Levelcompletetext->object().active()) hud->Enablecontrols();
    Meleesetup->set_active(false);
    show_own_figure(*this, true);
    Ismeleeattack = false;

    if (hud->Meleefail) {
        // After a failure the enemy lives on, so his hidden models return and he stays stored as
        // the opponent.
        if (opponent)
            for (const auto& model : models_of(*opponent)) model->set_active(true);
        if (!Level2help::Mee) MoveAI::Isattacking = true;
    } else {
        // Writes through the reference, so the shared slot is empty for on_frame() and for the
        // next offer.
        opponent = nullptr;
    }
    Playersounds::Mee->Normalbreathsound();
}
