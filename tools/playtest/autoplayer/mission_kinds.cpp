#include "playtest/autoplayer/mission_kinds.h"

#include <algorithm>

#include "enemies/hostageai2.h"
#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "flow/uicontrol.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "player/disablecollider.h"
#include "player/sniper.h"
#include "player/weaponmanager.h"
#include "player/weaponscript.h"

namespace mission_kinds {

namespace {

constexpr int first_rifle_number = 7;  // weapon numbers: assault guns 1 to 6, rifles 7 to 12

/// Seconds on the countdown that a run to the bomb and its defusing take, with some to spare.
constexpr float time_to_defuse = 45;
/// Further than this from where it stood, a van is on its way.
constexpr float set_off = 1;
/// How far past the road bomb a van may be and still stand on the span that it drops.
constexpr float on_the_span = 6;

bool is_objective(const Object& point) {
    return point.name == objective_name::plant || point.name == objective_name::defuse ||
           point.name == objective_name::extraction;
}

}  // namespace

Ref<Object> open_objective() {
    for (const auto& point : scenes::all<Disablecollider>())
        if (is_objective(point->object()) && cover_tag::is_usable(point->object().tag)) return point->object();
    return nullptr;
}

bool is_named_target(const MoveAI& enemy) {
    const auto mission = Leveltarget::Mee;
    return mission &&
           std::ranges::find(mission->Enemytarget_Name, enemy.object().name) != mission->Enemytarget_Name.end();
}

bool is_urgent() {
    const auto mission = Leveltarget::Mee;
    return mission && !mission->Isspotanimtoshow && mission->targetseconds < time_to_defuse;
}

bool is_sniper() { return Leveltarget::Mee && Leveltarget::Mee->Issnipermode; }

bool is_silent() { return Leveltarget::Mee && Leveltarget::Mee->Issilenmission; }

bool holds_rifle() { return Weaponmanager::Changedweaponnumber >= first_rifle_number; }

bool must_stay_quiet() {
    // What he bought for the gun in hand: the HUD's own flag is only brought up to date once he first aims.
    return is_silent() && (holds_rifle() ? Sniper::Silencevalue : Weaponscript::Silencevalue) != 1;
}

namespace {

/// The van with the mark over it, as it shows.
Ref<Object> marked_van() {
    for (const auto& van : scenes::roots())
        if (van->name == "Van" && van->active())
            if (Ref<Object> body = van->child("Base"); body && body->child("Mark") && body->child("Mark")->active())
                return body;
    return nullptr;
}

}  // namespace

List<Ref<Object>> bombs_to_shoot() {
    List<Ref<Object>> bombs;
    const Ref<Object> van = marked_van();
    if (!van || glm::distance(van->position(), van->parent()->position()) < set_off) return bombs;
    // The bottles come first, while the van has still to pass the boom: it holds the van up for the road to go.
    for (const auto& [name, reach] : {std::pair{"Explosionbomb_Save", 0.f}, std::pair{"Explosionbomb", on_the_span}})
        for (const auto& collider : scenes::all<Collider>()) {
            Object& bomb = collider->object();
            if (bomb.name == name && collider->enabled() &&
                glm::dot(bomb.position() - van->position(), van->forward()) > -reach)
                bombs.push_back(bomb);
        }
    return bombs;
}

bool must_fall_first(const MoveAI& enemy) { return static_cast<bool>(enemy.object().get<HostageAI2>()); }

}  // namespace mission_kinds
