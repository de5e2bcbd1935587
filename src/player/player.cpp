/*
 * Switches the player between settling in cover and running. Idle() and Run() are the two ends:
 * each sets the animator pose, switches AIMOVE, shifts and turns the body together with the gun
 * arms, and resizes the capsule through Scalein() or Scaleout(). Movestring decides between the
 * left and right variants, and Isrunning remembers that an arrival still has to be reported to the
 * enemies. Sphere searches around the player find those enemies and the cover markers.
 */
#include "player/player.h"

#include "enemies/disableplayerai.h"
#include "enemies/moveai.h"
#include "flow/uicontrol.h"
#include "platform/anim/animator.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/random.h"
#include "player/aimove.h"
#include "player/checkwaypoints.h"
#include "player/disablecollider.h"
#include "player/opponentmelee.h"
#include "player/playersounds.h"
#include "presentation/camfollow.h"

void Player::on_start() {
    Initalrot = object().rotation();
    Disablefps();
    // Read before Idle(), because its Setgun() moves the gun group; Run() later puts the group
    // back to this position.
    Initialpos = Totalguns->local_position();
    Idle();
    start_health();
    if (Spotenemy) Spotenemy->set_active(false);
}

void Player::on_frame() {
    if (Isthrow && Opponentmelee::Meleeopponent && UIcontrol::Targetobjecttotrace)
        if (const auto enemy = UIcontrol::Targetobjecttotrace->get<Checktargetposition>()->Targetobj)
            object().look_at(enemy->position());
    // The call repeats on each frame while the key is held, but Dieanim() returns at once when
    // Isplayerdead is already set.
    if (input::key_held("Right Ctrl")) Dieanim();
}

// The animator parameter is the only record of the pose, so whatever changes "Animcount" also
// changes what Idle() and Run() decide.
PlayerPose Player::pose() const { return static_cast<PlayerPose>(Playeranim->get_int("Animcount")); }

void Player::set_pose(PlayerPose pose) { Playeranim->set_int("Animcount", static_cast<int>(pose)); }

void Player::Idle() {
    // A player already in the left cover pose, or one who has been spotted, skips the settling;
    // only the breath timer and the gun placement below are repeated.
    if (pose() != PlayerPose::left_cover && !Istimeout) {
        set_pose(at_left_cover() ? PlayerPose::left_cover : PlayerPose::right_cover);
        if (!at_left_cover()) Weaponanim->cross_fade("Right_Idle", 0);
        Changepositionofanim(at_left_cover() ? 0 : 0.5f);
        // Only an arrival from a run alerts enemies and shrinks the capsule. Idle() also ends
        // reloads, swaps and throws, where Isrunning is false and nothing is reported.
        if (Isrunning) {
            Changepos();
            Isrunning = false;
            Scalein();
        }
        if (const auto mover = object().get<AIMOVE>()) mover->set_enabled(false);
        Camfollow::Mee->Enableisreset();
        after(0.1f, &Player::Changeplayerrotation);
        if (!Isplayerdead) Changerotaionofanim(180);
        Checkwaypoints::Mee->Checkwaypointsfunc();
    }
    Playersounds::Mee->Normalbreathsound();
    Setgun();
}

void Player::Run() {
    if (pose() == PlayerPose::run) return;
    // A skid changes the pose but leaves Isrunning set, so a Run() after it restores the pose and
    // draws a new Randomcamval without repeating this setup.
    if (!Isrunning) {
        Scaleout();
        Checkbombs(false);
        Checkknifes(false);
        Isrunning = true;
        show_gun(true);
        Bombobj->set_active(false);
        Knifeobj->set_active(false);
    }
    set_pose(PlayerPose::run);
    Randomcamval = dice().integer(0, Campos.count());
    if (const auto mover = object().get<AIMOVE>()) mover->set_enabled(true);
    Changerotaionofanim(90);
    withdraw_melee_offer();
    Changepositionofanim(-0.6f);
    Totalguns->set_local_position(Initialpos);
    Totalguns->set_local_angles({350, 296, 231});
    Playersounds::Mee->Footstepssound();
}

void Player::Setgun() {
    Totalguns->set_local_position(at_left_cover() ? Vec3{-0.11f, 0.18f, -0.077f} : Vec3{0.101f, 0.212f, -0.068f});
    Totalguns->set_local_angles(at_left_cover() ? Vec3{5.95f, 267, 293} : Vec3{3.96f, 267, 273});
}

List<Ref<Object>> Player::roots_near(float radius, std::string_view tag) const {
    List<Ref<Object>> roots;
    for (const auto& collider : physics::overlap_sphere(object().position(), radius))
        if (collider->object().tag == tag) roots.push_back(collider->object().root());
    return roots;
}

void Player::Changepos() {
    for (const auto& root : roots_near(500, "Enemy"))
        if (const auto enemy = root->get<MoveAI>()) enemy->Changepos();
}

void Player::Checkcanmoves(bool Enablestatus) {
    for (const auto& collider : physics::overlap_sphere(object().position(), 5)) {
        const Object& point = collider->object();
        const auto marker = point.get<Disablecollider>();
        if (marker && (point.tag == "CanmoveLeft" || point.tag == "CanmoveRight"))
            Enablestatus ? marker->Enablecanmove() : marker->Disablecanmove();
    }
}

void Player::Scalein() { set_stance(0.25f, 1, -0.5f, -0.25f); }

void Player::Scaleout() { set_stance(0.5f, 2, 0, 0.45f); }

// Crouching uses height 1 around centre -0.5, standing height 2 around 0. Both capsules end at -1,
// so the foot level stays put while the top moves from 0 to 1. The aim point moves with it, from
// -0.25 to 0.45.
void Player::set_stance(float radius, float height, float centre, float aim_height) {
    for (const auto& component : object().components())  // the capsule and the character's shape
        if (auto* capsule = dynamic_cast<CapsuleCollider*>(component.get()))
            capsule->resize(radius, height, {0, centre, 0});
    const Vec3 aim = Tagetshootai->local_position();
    Tagetshootai->set_local_position({aim.x, aim_height, aim.z});
}

// Body and gun arms are separate models, so both get the same offset; moving one alone would pull
// the arms off the body.
void Player::Changepositionofanim(float Value) {
    for (Object* model : {&Playeranim->object(), &Weaponanim->object()})
        model->set_local_position({Value, model->local_position().y, model->local_position().z});
}

void Player::Changerotaionofanim(float Value) {
    for (Object* model : {&Playeranim->object(), &Weaponanim->object()})
        model->set_local_angles({model->local_angles().x, Value, model->local_angles().z});
}

void Player::Changeplayerrotation() { object().set_rotation(Initalrot); }
