/*
 * Flies a helicopter between randomly chosen points and spins its rotors. Movenow starts one hop
 * and schedules the next, so the cycle runs until Stopmove cancels it; Finalpointtoreach sends the
 * helicopter on its last flight. Each rotor keeps turning by having the end of one step start the
 * other.
 */
#include "enemies/helimove.h"

#include "platform/audio/sound_source.h"
#include "platform/random.h"
#include "platform/tween/tween.h"

namespace {

constexpr float flight_seconds = 4;
constexpr Ease swaying = Ease::in_out_back;

}  // namespace

void Helimove::on_start() {
    Helienemyobj->set_active(true);
    Rotatinvalue = object().local_angles();
    Movenow();
    if (auto engine = object().get<SoundSource>()) engine->play();
}

void Helimove::Movenow() {
    Vec3 hover = Movepoints[dice().integer(0, Movepoints.count())]->position();
    float swung = Rotatinvalue.y + static_cast<float>(dice().integer(-10, 10));
    tween::move(object(), {.to = hover, .time = flight_seconds, .ease = swaying});
    tween::rotate(object(), {.y = swung, .time = 2, .ease = swaying, .local = true});
    // The turn back starts at 4 s and ends at 6 s. The next hop comes after 8 s at the earliest,
    // so the tweens of two hops do not overlap.
    tween::rotate(object(), {.y = Rotatinvalue.y, .time = 2, .delay = flight_seconds, .ease = swaying, .local = true});
    after(static_cast<float>(dice().integer(8, 14)), &Helimove::Movenow);
}

void Helimove::Stopmove() {
    tween::stop(object());
    cancel(&Helimove::Movenow);
    if (auto rotor = Helixtop->get<Heliwing>()) rotor->Rotate2();
    if (auto rotor = Helixback->get<Heliwing>()) rotor->Rotate1();
}

void Helimove::Finalpointtoreach() {
    if (!Finalpoint) return;  // the scene is being taken down
    tween::move(object(), {.to = Finalpoint->position(), .time = flight_seconds, .ease = swaying});
    // One second longer than the flight of 4 s, so he arrives before he is removed.
    object().remove(5);
}

void Heliwing::Rotate1() { spin(Rot1value, &Heliwing::Rotate2); }

void Heliwing::Rotate2() { spin(Rot2value, &Heliwing::Rotate1); }

void Heliwing::spin(float degrees, void (Heliwing::*next)()) {
    Tween step{
        .time = Timetofinish, .ease = Ease::linear, .local = true, .on_complete = [=, this] { (this->*next)(); }};
    // Any name other than Y or Z, in either case, turns the rotor about X.
    auto is_axis = [&](const char* upper, const char* lower) { return Axisname == upper || Axisname == lower; };
    (is_axis("Y", "y") ? step.y : is_axis("Z", "z") ? step.z : step.x) = degrees;
    tween::rotate_by(object(), step);
}
