/*
 * Plays the running tutorial by polling: a pass reads the help object's step counter, makes one
 * small move for that step and returns, so a tap that had no effect is tried again on a later
 * pass. A touchable "Tap" button goes before the step. Counts past the scripted steps lead to the
 * gun fight, which keeps its target and the time of its next shot from pass to pass. The outer
 * loop ends when the scene changes, and throws once the limit is exceeded.
 */
#include "playtest/autoplayer/tutorial_player.h"

#include <fmt/core.h>

#include "enemies/disableplayerai.h"
#include "enemies/moveai.h"
#include "flow/loading.h"
#include "flow/uicontrol.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "player/opponentmelee.h"
#include "player/player.h"
#include "player/rifle.h"
#include "playtest/autoplayer/aim.h"
#include "playtest/autoplayer/close_quarters.h"
#include "presentation/level1help.h"
#include "presentation/level2help.h"

namespace {

// In seconds; serves as the wait after a tap, the length of a turning drag and the least time
// between shots.
constexpr float reaction_time = 0.3f;
constexpr float scope_distance = 30;
constexpr Vec3 eye_above_root{0, 0.62f, 0};

// The first thing hit on the shot layers decides, so anything on them in front of a soldier hides
// him. The hit part is traced to its root to find the soldier, and one with Stopnow set counts as
// nobody.
Ref<MoveAI> enemy_on(Ray ray) {
    const auto hit = physics::cast(ray, physics::unlimited, Rifle::shot_layers);
    const Ref<MoveAI> enemy = hit ? hit->object->root().get<MoveAI>() : nullptr;
    return enemy && !enemy->Stopnow ? enemy : nullptr;
}

class TutorialPlayer {
public:
    explicit TutorialPlayer(Driver& game) : game_(game), aim_(game) {}

    /// Runs at least one frame.
    void act() {
        // Without a touchable button, press() gives false before any tap or wait, and the same
        // pass goes on to the tutorial's step.
        if (press("Tap")) return;
        if (const auto first = Level1help::Mee) return first_lessons(*first);
        if (const auto second = Level2help::Mee) return second_lessons(*second);
        pause();
    }

private:
    void first_lessons(const Level1help& help) {
        switch (help.Helpcount) {
            case 1: return help.Isnow ? pause() : look_round();
            case 2: return press_or_wait("Dock");
            case 3: return press_or_wait("Zoom");
            default: return help.Helpcount > 3 ? fight() : pause();
        }
    }

    void second_lessons(const Level2help& help) {
        switch (help.Helpcount) {
            case 1: return press_or_wait("Medikit");
            case 2: return press_or_wait("Checkknifes");
            case 3: return throw_knife();
            case 4: return run_to(*help.Canmoveobj);
            case 5: return is_take_down_offered() ? take_down(game_) : face_opponent();
            default: return help.Helpcount > 5 ? fight() : pause();
        }
    }

    void pause() {
        aim_.let_go();
        game_.wait(0.1f);
    }

    bool press(std::string_view button) {
        const Ref<Object> object = sight::find(button);
        if (!object || !sight::touch_place_of(*object)) return false;
        aim_.let_go();
        game_.tap(*object);
        game_.wait(reaction_time);
        return true;
    }

    void press_or_wait(std::string_view button) {
        if (!press(button)) pause();
    }

    /// A short swipe one way and then back, so that the view ends where it began.
    void look_round() {
        // The sign flips before the drag: from 0.08 the first swipe ends at 0.42 across, the next
        // at 0.58.
        swipe_ = -swipe_;
        game_.drag({0.5f, 0.55f}, {0.5f + swipe_, 0.55f}, 0.4f);
        game_.wait(reaction_time);
    }

    void throw_knife() {
        for (const auto& enemy : scenes::all<DisableplayerAI>())
            if (enemy->Knifeicon && sight::touch_place_of(*enemy->Knifeicon)) {
                game_.tap(*enemy->Knifeicon);
                return game_.wait(reaction_time);
            }
        pause();
    }

    /// Taps the cover's marker, turning towards it first if it is out of view or hidden behind something.
    void run_to(Object& cover) {
        if (Player::Mee->Isrunning) return pause();
        if (sight::touch_place_of(cover)) {
            game_.tap(cover);
            return game_.wait(reaction_time);
        }
        // In the camera's own axes x is to the side and z ahead. A cover 10 ahead and less than 2
        // to the side counts as straight ahead, and the sideways turn gives way to a tilt.
        const Vec3 seen = Player::Mee->Maincam->to_local(cover.position());
        Vec2 turn{seen.x > 0 ? 0.05f : -0.05f, 0};
        // Straight ahead but not to be touched: something is in the way, so look from higher or lower.
        if (seen.z > 0 && std::abs(seen.x) < 0.2f * seen.z) turn = {0, ++tilts_ / 12 % 2 ? -0.05f : 0.05f};
        game_.drag({0.45f, 0.55f}, Vec2{0.45f, 0.55f} + turn, reaction_time);
    }

    /// A take-down offered out of view: he turns to the soldier, over whom its dial shows.
    void face_opponent() {
        const Ref<Object> opponent = Opponentmelee::Meleeopponent;
        if (!Player::Mee->Ismeleeattack || !opponent) return pause();
        // Each pass turns by one short drag, until the take-down is offered in view and
        // second_lessons() calls take_down() instead.
        const float side = Player::Mee->Maincam->to_local(opponent->position()).x > 0 ? 0.05f : -0.05f;
        game_.drag({0.45f, 0.55f}, {0.45f + side, 0.55f}, reaction_time);
    }

    // The fight with the guns, once a tutorial hands them over

    static bool is_aiming() { return Player::Mee->Fpssetup->active(); }

    // The ray runs from the player's eye to the head, not along the camera, so a soldier behind
    // the view still counts. Another soldier in between makes the comparison fail.
    static bool in_sight(const Ref<MoveAI>& enemy) {
        if (!enemy || enemy->Stopnow || !enemy->Headobj) return false;
        const Vec3 eye = Player::Mee->object().position() + eye_above_root;
        return enemy_on({eye, unit(enemy->Headobj->position() - eye)}) == enemy;
    }

    bool pick_target() {
        // A target still in sight is kept even if another has come nearer, so the aim doesn't
        // swing between two soldiers. Otherwise it is cleared first, as the search below compares
        // against it.
        if (in_sight(target_)) return true;
        target_ = nullptr;
        const auto distance = [](const MoveAI& enemy) {
            return glm::distance(enemy.object().position(), Player::Mee->object().position());
        };
        for (const auto& enemy : scenes::all<MoveAI>())
            if (in_sight(enemy) && (!target_ || distance(*enemy) < distance(*target_))) target_ = enemy;
        return static_cast<bool>(target_);
    }

    void fight() {
        const auto hud = UIcontrol::Mee;
        if (game_time::scale() == 0 || !hud || hud->Isreloading || hud->Isdocking || MoveAI::Islevelcomplete)
            return pause();
        if (!pick_target()) return pause();
        if (!is_aiming()) return press_or_wait("Dock");

        const Camera& view = *Player::Mee->Cameraweapon->get<Camera>();
        const Ray line{view.object().position(), view.object().forward()};
        const bool far = glm::distance(line.origin, target_->Headobj->position()) > scope_distance;
        // If the Zoom button can't be touched, press() gives false and the fight goes on without
        // the scope.
        if (far && !hud->Iszoomclicked && !hud->Isswaping && press("Zoom")) return;

        const auto trigger = sight::touch_place_of(*hud->Firebtn);
        // Any soldier on the camera's line will do, not just the target. Until the next shot is
        // due, the pass steers instead.
        if (trigger && enemy_on(line) && game_.elapsed() > next_shot_) {
            game_.touch(1, *trigger);
            game_.lift(1);
            next_shot_ = game_.elapsed() + reaction_time;
            return;
        }
        aim_.steer(view, target_->Headobj->position());
    }

    Driver& game_;
    Aim aim_;
    Ref<MoveAI> target_;
    float next_shot_ = 0;
    float swipe_ = 0.08f;
    // Never reset: counts 1 to 11 tilt one way, 12 to 23 the other, and so on in twelves.
    int tilts_ = 0;
};

}  // namespace

bool in_tutorial() { return Level1help::Mee || Level2help::Mee; }

std::string play_tutorial(Driver& game, float limit) {
    if (!in_tutorial()) throw Failure("no tutorial is running");
    const std::string scene = scenes::current();
    TutorialPlayer player(game);
    for (const float end = game.elapsed() + limit; scenes::current() == scene; player.act())
        if (game.elapsed() > end) throw Failure(fmt::format("the tutorial did not end in {} s", limit));
    // In the loading scene the answer is the level it is about to load, so callers get the
    // destination and not "Loading".
    return scenes::current() == "Loading" ? Loading::Levelname : scenes::current();
}
