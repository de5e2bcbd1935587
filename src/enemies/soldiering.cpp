/*
 * Small helpers for posing, turning and ray casting that enemy behaviours share, with a few
 * questions about the player and the mission that answer no when either is absent.
 */
#include "enemies/soldiering.h"

#include <cmath>

#include "flow/leveltarget.h"
#include "platform/anim/animator.h"
#include "platform/scene/game_time.h"
#include "player/player.h"

void set_pose(Animator& animator, SoldierPose pose) { animator.set_int("Animcount", static_cast<int>(pose)); }

void turn_towards(Object& object, Vec3 point, float fraction) {
    Vec3 way = point - object.position();
    // A point straight above or below gives no heading.
    if (way.x == 0 && way.z == 0) return;
    Vec3 angles = object.angles();
    // Zero degrees faces +z and 90 faces +x, hence x before z.
    angles.y = glm::degrees(std::atan2(way.x, way.z));
    object.set_rotation(blend(object.rotation(), rotation_of(angles), fraction));
}

// A frame of 0.02 s turns him a tenth of the remaining way.
void keep_turning_towards(Object& object, Vec3 point) { turn_towards(object, point, 5 * game_time::delta()); }

std::optional<Hit> cast_past(const Object& soldier, Ray ray, float length, LayerMask mask) {
    std::optional<Hit> nearest = physics::cast(ray, length, mask);
    if (!nearest || !nearest->object->is_within(soldier)) return nearest;
    // Reached only when his own body is hit first. Relies on the hits coming nearest first.
    for (const Hit& hit : physics::cast_all(ray, length, mask))
        if (!hit.object->is_within(soldier)) return hit;
    return {};
}

bool is_hit_zone(const Object& object) { return object.tag == "Enemy" || object.tag == "Enemyhead"; }

bool is_sniper_mission() { return Leveltarget::Mee && Leveltarget::Mee->Issnipermode; }

bool is_aiming_view() { return Player::Mee && Player::Mee->Fpssetup->active(); }

void hide_weapon_view() {
    if (!Player::Mee) return;
    Ref<Object> view = Player::Mee->Fpssetup->child("Weapon Camera");
    view->set_active(false);
    view->child("Cameraweapon")->set_active(false);
}
