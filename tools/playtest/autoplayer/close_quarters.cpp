#include "playtest/autoplayer/close_quarters.h"

#include <algorithm>

#include "enemies/disableplayerai.h"
#include "enemies/moveai.h"
#include "flow/uicontrol.h"
#include "platform/scene/scenes.h"
#include "player/enablebombset.h"
#include "player/meleeclick.h"
#include "player/player.h"
#include "playtest/autoplayer/mission_kinds.h"
#include "playtest/autoplayer/stealth.h"
#include "playtest/sight.h"

namespace {

/// The target icons show for soldiers this near.
constexpr float throwing_reach = 14;
/// A bomb is worth it where a second soldier stands this close to the first.
constexpr float blast_company = 2.5f;
/// After a look that found no icon to tap.
constexpr float look_spacing = 4;
constexpr float glance = 0.3f;

float distance_to_player(const Object& soldier) {
    return glm::distance(soldier.position(), Player::Mee->object().position());
}

/// Whether he still fights: one who fell, or who stands frozen once a charge's quota is met, is no one to throw at,
/// and looking for his icon would keep the player in cover for good.
bool is_fighting(const DisableplayerAI& soldier) {
    const Ref<MoveAI> enemy = soldier.object().get<MoveAI>();
    return !soldier.Isdestroyed && !(enemy && enemy->Stopnow);
}

/// The living soldiers within throwing reach, the nearest first.
List<Ref<DisableplayerAI>> soldiers_in_reach() {
    List<Ref<DisableplayerAI>> near;
    for (const auto& soldier : scenes::all<DisableplayerAI>())
        if (is_fighting(*soldier) && distance_to_player(soldier->object()) < throwing_reach) near.push_back(soldier);
    std::ranges::sort(near, {}, [](const auto& soldier) { return distance_to_player(soldier->object()); });
    return near;
}

/// Those of them who have another soldier close beside them.
List<Ref<DisableplayerAI>> in_company(const List<Ref<DisableplayerAI>>& soldiers) {
    List<Ref<DisableplayerAI>> grouped;
    for (const auto& soldier : soldiers)
        for (const auto& other : soldiers)
            if (other != soldier &&
                glm::distance(other->object().position(), soldier->object().position()) < blast_company) {
                grouped.push_back(soldier);
                break;
            }
    return grouped;
}

}  // namespace

bool is_take_down_offered() {
    const auto hud = UIcontrol::Mee;
    if (!hud || !Player::Mee || !hud->Meleesetup->active() || !Player::Mee->Ismeleeattack) return false;
    const Ref<Object> button = sight::find("Melee");
    return button && sight::touch_place_of(*button);
}

bool is_take_down_stale() {
    const auto hud = UIcontrol::Mee;
    return hud && Player::Mee && Player::Mee->Ismeleeattack && !hud->Meleesetup->active();
}

void take_down(Driver& game) {
    const auto hud = UIcontrol::Mee;
    // The lit zone is plain to see; the needle comes round to it within a second. The mission may end meanwhile, as
    // when the last of the quota falls to a shot, and take the HUD with it.
    const Ref<Meleeclick> needle = hud->Rotateparent->get<Meleeclick>();
    const auto is_over = [&] { return !hud || !needle || !hud->Meleesetup || !hud->Meleesetup->active(); };
    game.until([&] { return is_over() || needle->Hitcount == 1; }, 2, "the needle over the zone");
    if (is_over()) return;
    const Ref<Object> button = sight::find("Melee");
    if (const auto place = button ? sight::touch_place_of(*button) : std::nullopt; place && needle->Hitcount == 1)
        game.tap_at(*place);
}

bool Thrower::act() {
    const auto hud = UIcontrol::Mee;
    if (Player::Mee->Fpssetup->active()) return false;
    // He watches what he threw land before he does anything else.
    if (Enablebombset::Mee->Isthorwn) {
        game_.wait(glance);
        return true;
    }
    if (game_.elapsed() < next_look_) return false;
    const List<Ref<DisableplayerAI>> near = soldiers_in_reach();
    if (near.empty()) return false;
    if (mission_kinds::is_silent()) return throw_silently(near);
    // A knife for one who stands alone keeps the others unaware; a bomb for those who stand together.
    const List<Ref<DisableplayerAI>> grouped = in_company(near);
    List<Ref<DisableplayerAI>> alone = near;
    std::erase_if(alone, [&](const auto& soldier) { return std::ranges::find(grouped, soldier) != grouped.end(); });
    if (hud->Totalknifes > 0 && !alone.empty()) return throw_item("Checkknifes", &DisableplayerAI::Knifeicon, alone);
    if (hud->Totalbombs > 0 && !grouped.empty()) return throw_item("Checkbombs", &DisableplayerAI::Bombicon, grouped);
    if (hud->Totalknifes > 0) return throw_item("Checkknifes", &DisableplayerAI::Knifeicon, near);
    return false;
}

bool Thrower::throw_silently(const List<Ref<DisableplayerAI>>& near) {
    // A bomb's blast would raise the alarm. The one who has spotted him goes first, before he can raise it.
    if (UIcontrol::Mee->Totalknifes == 0) return false;
    List<Ref<DisableplayerAI>> aims = near;
    if (const Ref<MoveAI> spotter = stealth::spotter())
        std::ranges::stable_partition(aims,
                                      [&](const auto& soldier) { return &soldier->object() == &spotter->object(); });
    return throw_item("Checkknifes", &DisableplayerAI::Knifeicon, aims);
}

bool Thrower::throw_item(const char* button, Ref<Object> DisableplayerAI::*icon,
                         const List<Ref<DisableplayerAI>>& aims) {
    const Ref<Object> toggle = sight::find(button);
    if (!toggle || !sight::touch_place_of(*toggle)) return false;
    game_.tap(*toggle);
    game_.wait(glance);
    for (const auto& soldier : aims) {
        if (!soldier) continue;  // gone while the throw was made ready
        const Ref<Object> mark = (*soldier).*icon;
        if (mark && sight::is_shown(*mark))
            if (const auto place = sight::touch_place_of(*mark)) {
                game_.tap_at(*place);
                game_.wait(glance);
                return true;
            }
    }
    // Nobody can be reached from here: put it away again.
    next_look_ = game_.elapsed() + look_spacing;
    if (toggle && sight::touch_place_of(*toggle)) game_.tap(*toggle);
    game_.wait(glance);
    return true;
}
