#include "playtest/autoplayer/mission_kinds.h"

#include <algorithm>

#include "enemies/moveai.h"
#include "flow/leveltarget.h"
#include "flow/uicontrol.h"
#include "platform/scene/scenes.h"
#include "player/disablecollider.h"

namespace mission_kinds {

namespace {

/// Seconds on the countdown that a run to the bomb and its defusing take, with some to spare.
constexpr float time_to_defuse = 45;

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

}  // namespace mission_kinds
