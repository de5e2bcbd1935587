#include "playtest/autoplayer/autoplayer.h"

#include <fmt/core.h>

#include <functional>

#include "enemies/moveai.h"
#include "flow/uicontrol.h"
#include "platform/nav/agent.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "player/disablecollider.h"
#include "player/player.h"
#include "player/rifle.h"
#include "playtest/autoplayer/aim.h"
#include "playtest/autoplayer/close_quarters.h"
#include "playtest/autoplayer/mission_kinds.h"
#include "playtest/autoplayer/stealth.h"
#include "results/checklevelstatus.h"

namespace {

constexpr float patience = 8;  // with nobody in sight, before moving on
constexpr float scope_distance = 30;
// The assault gun does more in a second than the rifle wherever its sights reach; the rifle is for those far off.
// Between the two ranges he keeps the gun in hand, since a swap takes a second or two.
constexpr float assault_range = 30;
constexpr float rifle_range = 45;
constexpr float medikit_health = 35;
constexpr float reaction_time = 0.3f;
constexpr Vec3 eye_above_root{0, 0.62f, 0};
constexpr Vec3 chest_centre{0, 0.23f, 0};  // in the chest's own frame: the middle of its hit zone

/// What a shot along the ray would strike.
Ref<Object> object_on(Ray ray) {
    const auto hit = physics::cast(ray, physics::unlimited, Rifle::shot_layers);
    return hit ? hit->object : nullptr;
}

Ref<MoveAI> enemy_on(Ray ray) {
    const Ref<Object> struck = object_on(ray);
    const Ref<MoveAI> enemy = struck ? struck->root().get<MoveAI>() : nullptr;
    return enemy && !enemy->Stopnow ? enemy : nullptr;
}

class Autoplayer {
public:
    Autoplayer(Driver& game, Marksmanship marksmanship)
        : game_(game), marksmanship_(marksmanship), aim_(game), thrower_(game), last_sighting_(game.elapsed()) {}

    /// Runs at least one frame.
    void act() {
        if (game_time::scale() == 0) {
            // The briefing, or a shop's popup that a stray touch on an empty item's button opened.
            if (!press("Okbtn") && !press("Medikitclose") && !press("Knifeclose") && !press("Bombclose")) pause();
        } else if (is_take_down_offered()) {
            let_go();
            take_down(game_);
        } else if (!has_control()) {
            pause();
        } else if (Player::Mee->Health < medikit_health && UIcontrol::Mee->Totalmedikits > 0) {
            if (!press("Medikit")) pause();
        } else if (mission_kinds::is_silent() && is_take_down_stale()) {
            // Unseen, he rises and ducks again; watched, he waits.
            if (stealth::is_run_watched(Player::Mee->object().position())) return pause();
            dock();
            game_.wait(1);
            dock();
        } else if (mission_kinds::is_urgent() && mission_kinds::open_objective()) {
            is_aiming() ? dock() : move_on();
        } else if (const Ref<Object> bomb = bomb_in_sight()) {
            last_sighting_ = game_.elapsed();
            is_aiming() ? shoot_at(bomb->position(), [&](Ray line) { return object_on(line) == bomb; }) : dock();
        } else if (!is_aiming() && thrower_.act()) {
            last_sighting_ = game_.elapsed();
        } else if (!mission_kinds::must_stay_quiet() && pick_target()) {
            last_sighting_ = game_.elapsed();
            if (wants_other_gun() && press("Swap")) return;
            is_aiming() ? shoot() : dock();
        } else if (is_aiming() && game_.elapsed() - last_sighting_ > patience / 2) {
            dock();
        } else if (game_.elapsed() - last_sighting_ > patience) {
            move_on();
        } else {
            pause();
        }
    }

    /// Lifts the thumb that turns the view and the finger on the trigger, as the mission ends under them.
    void let_go() {
        aim_.let_go();
        cease_fire();
    }

private:
    static bool is_aiming() { return Player::Mee->Fpssetup->active(); }

    static bool has_control() {
        const auto hud = UIcontrol::Mee;
        return hud && Player::Mee && !hud->Isreloading && !hud->Isdocking && !hud->Iscontrol &&
               !MoveAI::Islevelcomplete && sight::touch_place_of(*hud->Firebtn);
    }

    /// The middle of the body, as most players aim; heads from a sniper's perch, where the soldiers are far and the
    /// scope is steady.
    std::optional<Vec3> aim_point(const MoveAI& enemy) const {
        if (marksmanship_ == Marksmanship::heads || mission_kinds::is_sniper())
            return enemy.Headobj ? std::optional(enemy.Headobj->position()) : std::nullopt;
        const Ref<Object> chest = enemy.object().descendant("Chest");
        if (!chest) return std::nullopt;
        return chest->to_world(chest_centre);
    }

    static Vec3 eye() { return Player::Mee->object().position() + eye_above_root; }

    bool in_sight(const Ref<MoveAI>& enemy) const {
        if (!enemy || enemy->Stopnow) return false;
        const auto point = aim_point(*enemy);
        return point && enemy_on({eye(), unit(*point - eye())}) == enemy;
    }

    static bool in_sight(Object& thing) { return object_on({eye(), unit(thing.position() - eye())}) == thing; }

    static Ref<Object> bomb_in_sight() {
        for (const Ref<Object>& bomb : mission_kinds::bombs_to_shoot())
            if (in_sight(*bomb)) return bomb;
        return nullptr;
    }

    void pause() {
        aim_.let_go();
        cease_fire();
        game_.wait(0.1f);
    }

    bool press(std::string_view button) {
        aim_.let_go();
        cease_fire();
        const Ref<Object> object = sight::find(button);
        if (!object || !sight::touch_place_of(*object)) return false;
        game_.tap(*object);
        game_.wait(reaction_time);
        return true;
    }

    void dock() {
        if (!press("Dock")) pause();
    }

    /// Turns to the one the briefing named, or to an executioner, whenever he shows, and in a silent mission to one
    /// who has seen him. Otherwise stays with a target for as long as he shows, or takes the nearest, and first those
    /// who fire.
    bool pick_target() {
        for (const auto& enemy : scenes::all<MoveAI>())
            if ((mission_kinds::is_named_target(*enemy) || mission_kinds::must_fall_first(*enemy)) && in_sight(enemy)) {
                target_ = enemy;
                return true;
            }
        if (mission_kinds::is_silent())
            if (const Ref<MoveAI> spotter = stealth::spotter(); spotter && in_sight(spotter)) target_ = spotter;
        if (in_sight(target_)) return true;
        target_ = nullptr;
        const auto range = [](const MoveAI& enemy) {
            const float harmless = enemy.Shootingstatus.empty() ? physics::unlimited : 0;
            return harmless + glm::distance(enemy.object().position(), Player::Mee->object().position());
        };
        for (const auto& enemy : scenes::all<MoveAI>())
            if (in_sight(enemy) && (!target_ || range(*enemy) < range(*target_))) target_ = enemy;
        return static_cast<bool>(target_);
    }

    /// He takes up the gun that suits his target: the assault gun close in, the rifle far off. A silent mission is
    /// played with the gun he has fitted for it, and a perch with the rifle.
    bool wants_other_gun() const {
        if (marksmanship_ == Marksmanship::heads || mission_kinds::is_silent() || mission_kinds::is_sniper() ||
            UIcontrol::Mee->Isswaping)
            return false;
        const float range = glm::distance(target_->object().position(), Player::Mee->object().position());
        return mission_kinds::holds_rifle() ? range < assault_range : range > rifle_range;
    }

    void cease_fire() {
        if (!trigger_held_) return;
        trigger_held_ = false;
        game_.lift(1);
    }

    void shoot() {
        const Vec3 lead = target_->Meshobj ? target_->Meshobj->velocity() * 0.4f : Vec3(0);
        shoot_at(*aim_point(*target_) + lead, [](Ray line) { return enemy_on(line) != nullptr; });
    }

    /// Turns the view onto `point`, through the scope if it is far, and fires once the line of fire is on target.
    void shoot_at(Vec3 point, const std::function<bool(Ray)>& on_target) {
        const Camera& view = *Player::Mee->Cameraweapon->get<Camera>();
        const Ray line{view.object().position(), view.object().forward()};
        const bool far = glm::distance(line.origin, point) > scope_distance;
        if (far && !UIcontrol::Mee->Iszoomclicked && !UIcontrol::Mee->Isswaping && press("Zoom")) return;

        const auto trigger = sight::touch_place_of(*UIcontrol::Mee->Firebtn);
        if (!trigger || !on_target(line)) {
            cease_fire();
        } else if (!mission_kinds::holds_rifle()) {
            // An assault gun fires for as long as the trigger is held: he holds it while the sights are on him.
            if (!trigger_held_) game_.touch(1, *trigger);
            trigger_held_ = true;
        } else if (game_.elapsed() > next_shot_) {
            game_.touch(1, *trigger);
            game_.lift(1);
            next_shot_ = game_.elapsed() + reaction_time;
            return;
        }
        aim_.steer(view, point);
    }

    /// Taps the objective's marker if it is in view, or else the nearest one, turning to it first if it is out of view.
    void move_on() {
        Ref<Object> next = mission_kinds::open_objective();
        if (!next || !sight::touch_place_of(*next))
            for (const auto& point : scenes::all<Disablecollider>())
                if (cover_tag::is_usable(point->object().tag) &&
                    (!next || point->object().position().z < next->position().z))
                    next = point->object();
        if (!next) return pause();

        if (sight::touch_place_of(*next)) {
            // Unseen, or not at all: he waits in cover for the soldiers to look away.
            if (mission_kinds::is_silent() && stealth::is_run_watched(next->position())) return pause();
            game_.tap(*next);
            last_sighting_ = game_.elapsed();
            return game_.wait(reaction_time);
        }
        const float side = Player::Mee->Maincam->to_local(next->position()).x > 0 ? 1 : -1;
        game_.drag({0.45f, 0.55f}, {0.45f + 0.05f * side, 0.55f}, reaction_time);
    }

    Driver& game_;
    Marksmanship marksmanship_;
    Aim aim_;
    Thrower thrower_;
    Ref<MoveAI> target_;
    float last_sighting_;
    float next_shot_ = 0;
    bool trigger_held_ = false;
};

}  // namespace

std::string play_mission(Driver& game, float limit, Marksmanship aim) {
    if (!UIcontrol::Mee) throw Failure("no mission is running");
    Autoplayer player(game, aim);
    for (const float end = game.elapsed() + limit; scenes::current() != "Levelcomplete"; player.act())
        if (game.elapsed() > end) throw Failure(fmt::format("the mission did not end in {} s", limit));
    player.let_go();
    return Checklevelstatus::Showgroup;
}
