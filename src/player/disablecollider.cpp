/*
 * Keeps a cover point's tag, layer and marker in step with whether the player may run to it. A
 * repeating distance check, the player entering or leaving, and a blocking volume below the point
 * all act through Enablecanmove and Disablecanmove. The first of these refuses a point that is
 * used up or occupied, whoever asks. Entering a point also sets off its objective.
 */
#include "player/disablecollider.h"

#include "flow/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/drawable.h"
#include "platform/scene/scenes.h"
#include "player/player.h"

namespace {

constexpr float usable_range = 30;
constexpr float check_period = 0.5f;
constexpr float sweep_player_range = 100;
constexpr float sweep_radius = 500;

bool is_player(const Collider& collider) { return collider.object().tag == "Player"; }

}  // namespace

void Disablecollider::on_enable() {
    // A point that was unusable when it was switched off must not forget its cover tag.
    if (str.empty() || object().tag != cover_tag::idle) str = object().tag;
    watch_player();
}

void Disablecollider::watch_player() {
    if (Ischecknotrequire) return;
    // Without this, switching the point off and on would leave two checks running side by side.
    cancel(&Disablecollider::Checksurroundings);  // it has run on while the point was off
    every(0, check_period, &Disablecollider::Checksurroundings);
}

void Disablecollider::on_start() {
    if (const auto look = object().get<Drawable>()) look->set_enabled(false);
    Playerobj = scenes::find_tagged("Player");
    prepare_objective();
}

void Disablecollider::Enablecanmove() {
    // With one use left, entering lowers Times to 0; leaving then clears count, but the point
    // still stays unusable.
    if (Times < 1 || count != 0) return;
    object().tag = str;
    object().layer = layer::markers;
    Arrowobj->set_active(true);
}

void Disablecollider::Disablecanmove() {
    object().tag = cover_tag::idle;
    object().layer = layer::blocked;
    Arrowobj->set_active(false);
}

void Disablecollider::Checksurroundings() {
    // A point that was switched off before its first frame has not looked for the player yet.
    if (Istriggering || !Playerobj) return;
    // Reached only while nothing blocks the point; otherwise a player 20 away would make a blocked
    // point usable again at the next check.
    if (glm::distance(object().position(), Playerobj->position()) < usable_range)
        Enablecanmove();
    else
        Disablecanmove();
}

void Disablecollider::on_trigger_enter(Collider& other) {
    if (!is_player(other)) return;
    reach_objective();
    Disablecanmove();
    // A further entry before the player has left costs nothing: a stay takes one use.
    if (count != 0) return;
    --Times;
    count = 1;
}

void Disablecollider::on_trigger_exit(Collider& other) {
    // A point that still bears the planting name keeps count at 1, so it stays unusable after the
    // player leaves.
    if (!is_player(other) || object().name == objective_name::plant) return;
    count = 0;
    Enablecanmove();
}

void Checkcanmoveobject::on_start() { object().layer = layer::blocked; }

Ref<Disablecollider> Checkcanmoveobject::point_blocked_by(const Collider& other) const {
    return other.object().name == "Canmovechecker" ? object().parent()->get<Disablecollider>() : nullptr;
}

void Checkcanmoveobject::on_trigger_stay(Collider& other) {
    const auto point = point_blocked_by(other);
    if (!point) return;
    point->Disablecanmove();
    point->Disableinvoke();
    point->Istriggering = true;
}

void Checkcanmoveobject::on_trigger_exit(Collider& other) {
    const auto point = point_blocked_by(other);
    if (!point) return;
    point->Enablecanmove();
    point->Enableinvoke();
    point->Istriggering = false;
}

void Checkcanmoveobject::Checkcanmvoeobjects() {
    const Vec3 here = object().position();
    if (glm::distance(here, Player::Mee->object().position()) >= sweep_player_range) return;
    for (const auto& collider : physics::overlap_sphere(here, sweep_radius)) {
        const Object& other = collider->object();
        const auto point = other.get<Disablecollider>();
        if (!point) continue;
        // Seen from z 50, a usable point at 60 is blocked and an idle one at 40 is freed. Points
        // at exactly 50 are left as they are.
        if (cover_tag::is_usable(other.tag) && other.position().z > here.z) {
            point->Disablecanmove();
            point->Disableinvoke();
        } else if (other.tag == cover_tag::idle && other.position().z < here.z) {
            point->Enablecanmove();
            point->Enableinvoke();
        }
    }
}

void Enablecanmove::on_enable() {
    if (Canmoveobj) Canmoveobj->set_active(false);
}

void Enablecanmove::on_disable() {
    // The other object is switched on whatever state it had before this one was enabled.
    if (Canmoveobj) Canmoveobj->set_active(true);
}
