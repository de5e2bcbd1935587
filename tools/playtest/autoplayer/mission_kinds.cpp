#include "playtest/autoplayer/mission_kinds.h"

#include <algorithm>

#include "enemies/hostageai2.h"
#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "flow/uicontrol.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "player/disablecollider.h"

namespace mission_kinds {

namespace {

/// Seconds on the countdown that a run to the bomb and its defusing take, with some to spare.
constexpr float time_to_defuse = 45;
/// Faster than this, a van is on its way.
constexpr float driving_speed = 1;
/// How far along the road a bomb still stops a van whose middle has passed it.
constexpr float still_in_reach = 1.5f;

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

bool is_silent() { return Leveltarget::Mee && Leveltarget::Mee->Issilenmission; }

bool must_stay_quiet() { return is_silent() && !UIcontrol::Issilentfire; }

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

Ref<Object> bomb_to_shoot() {
    const Ref<Object> van = marked_van();
    if (!van || glm::length(van->get<Body>()->velocity()) < driving_speed) return nullptr;
    // The bottles that bring the barrier down come first: they hold the van up for the road to go.
    for (std::string_view name : {"Explosionbomb_Save", "Explosionbomb"})
        for (const auto& collider : scenes::all<Collider>()) {
            Object& bomb = collider->object();
            if (bomb.name != name || !collider->enabled()) continue;
            if (glm::dot(bomb.position() - van->position(), van->forward()) > -still_in_reach) return bomb;
        }
    return nullptr;
}

bool must_fall_first(const MoveAI& enemy) { return static_cast<bool>(enemy.object().get<HostageAI2>()); }

}  // namespace mission_kinds
