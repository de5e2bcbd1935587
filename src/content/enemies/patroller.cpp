#include "content/enemies/patroller.h"

#include "content/effects/effects.h"
#include "content/enemies/soldier_gun.h"
#include "content/people/people.h"
#include "enemies/aishoot.h"
#include "enemies/moveaiplayers.h"
#include "flow/game_layers.h"
#include "platform/anim/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/nav/agent.h"
#include "platform/physics/collider.h"

namespace {

// Tuned against the player's cover fire: slower than the soldiers, and a little weaker.
constexpr float health = 60;
constexpr float run_speed = 6;
constexpr float damage = 1.2f;
constexpr float seconds_between_shots = 0.45f;
constexpr float seconds_lying = 1.6f;

const Vec3 shooting_point{0, 0.45f, 0};

/// Shows the patroller's body in step with what he does, and takes him away a while after he falls.
class PatrollerLook : public Behaviour {
public:
    Ref<Animator> body;
    Ref<Moveaiplayers> patroller;
    Ref<Agent> agent;

private:
    void on_late_frame() override {
        if (fallen_) return;
        if (patroller->is_dead()) {
            fallen_ = true;
            body->cross_fade("AI_Standhurt", 0.1f);
            after(seconds_lying, &PatrollerLook::take_away);
            return;
        }
        const float pace = glm::length(agent->velocity());
        const char* clip = pace > 2.5f                  ? "AI_Run"
                           : pace > 0.2f                ? "AI_Walk1"
                           : patroller->State == "Fire" ? "AI_Standshoot"
                                                        : "AI_Standwalkidle";
        if (clip == shown_) return;
        shown_ = clip;
        body->cross_fade(clip, 0.2f);
    }
    void take_away() { object().send("Dieanim"); }

    const char* shown_ = "";
    bool fallen_ = false;
};

void build_patroller(Object& root) {
    root.tag = "Enemy";
    root.add<CharacterShape>(0.2f, 1.8f);
    root.add<Agent>().turn_speed = 540;
    root.add<SoundSource>().positional = true;
    SoldierFigure figure = add_soldier_figure(root, Outfit::rifleman);

    auto& patroller = root.add<Moveaiplayers>();
    patroller.Health = health;
    patroller.speed = run_speed;

    auto& fire = root.add<AIshoot>();
    fire.Damage = damage;
    fire.Timetoshoot = seconds_between_shots;
    fire.Shootpostion = root.add_child("Shooting point", shooting_point);
    fire.dirt_impact = fire.concrete_impact = fire.untagged_impact = effects::dust();
    fire.wood_impact = effects::splinters();
    fire.metal_impact = effects::sparks();
    patroller.Gunobject = add_soldier_gun(*figure.gun_hand, root, fire);

    auto& look = root.add<PatrollerLook>();
    look.body = figure.body;
    look.patroller = patroller;
    look.agent = root.get<Agent>();

    // Last, so that no child takes it on: shots pass the capsule and meet the limbs and the head.
    root.layer = layer::markers;
}

}  // namespace

Template patroller_template() { return {"Patroller", build_patroller}; }
