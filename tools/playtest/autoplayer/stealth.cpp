#include "playtest/autoplayer/stealth.h"

#include <cmath>

#include "enemies/moveai.h"
#include "platform/scene/scenes.h"
#include "player/player.h"

namespace stealth {

namespace {

/// A little beyond a soldier's sight, since he walks on while the player runs.
constexpr float sight_reach = 24;
/// Half the angle round his line of sight that a careful player keeps out of; patrols turn as they go.
constexpr float ahead_margin = 35, side_margin = 20;
constexpr float run_step = 0.5f;

float degrees_between(Vec3 a, Vec3 b) {
    const Vec2 flat_a{a.x, a.z}, flat_b{b.x, b.z};
    const float lengths = glm::length(flat_a) * glm::length(flat_b);
    if (lengths == 0) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(flat_a, flat_b) / lengths, -1.f, 1.f)));
}

bool looks_at(const MoveAI& soldier, Vec3 point) {
    const Vec3 towards = point - soldier.object().position();
    if (glm::length(Vec2{towards.x, towards.z}) > sight_reach) return false;
    return degrees_between(soldier.object().forward(), towards) < ahead_margin ||
           degrees_between(soldier.object().right(), towards) < side_margin;
}

}  // namespace

bool is_run_watched(Vec3 to) {
    const Vec3 from = Player::Mee->object().position();
    const int steps = static_cast<int>(glm::distance(from, to) / run_step) + 1;
    for (const auto& soldier : scenes::all<MoveAI>()) {
        if (soldier->Stopnow || soldier->Isseen) continue;
        for (int i = 0; i <= steps; ++i)
            if (looks_at(*soldier, glm::mix(from, to, static_cast<float>(i) / steps))) return true;
    }
    return false;
}

Ref<MoveAI> spotter() {
    for (const auto& soldier : scenes::all<MoveAI>())
        if (soldier->Isseen && !soldier->Stopnow) return soldier;
    return nullptr;
}

}  // namespace stealth
