/*
 * Keeps the map's decorations moving with timed tweens. A mover starts its glides and then books
 * the next run with after, so one call keeps a loop going until cancel drops the pending run.
 * Moveline and MovelineVertical book one another, as do Scalein and Scaleout for the two pulse
 * rings; to end such a pair, cancel both names, since either may be the one pending.
 */
#include "levelmap/levelselection.h"
#include "platform/random.h"
#include "platform/tween/tween.h"

namespace {

constexpr float glide_time = 8;
/// The pause after a glide before its object snaps back.
constexpr float snap_delay = 8.15f;
constexpr float snap_time = 0.01f;

void glide_and_snap_y(Ref<Object> object, float to, float back) {
    tween::move(object, {.y = to, .time = glide_time, .ease = Ease::linear, .local = true});
    tween::move(object, {.y = back, .time = snap_time, .delay = snap_delay, .ease = Ease::linear, .local = true});
}

void glide_and_snap_x(Ref<Object> object, float to, float back) {
    tween::move(object, {.x = to, .time = glide_time, .ease = Ease::linear, .local = true});
    tween::move(object, {.x = back, .time = snap_time, .delay = snap_delay, .ease = Ease::linear, .local = true});
}

/// One crossing: from a random height at one side to a random height at the other, then back to the start side.
void cross(Ref<Object> helicopter, int lowest, int highest, float to_x) {
    // The x is left as it stands, so a crossing starts from wherever the last snap put the
    // helicopter.
    Vec3 start = helicopter->local_position();
    start.y = static_cast<float>(dice().integer(lowest, highest + 1));
    helicopter->set_local_position(start);
    const auto target_y = static_cast<float>(dice().integer(-5, 5));
    tween::move(helicopter, {.x = to_x, .y = target_y, .time = 8, .ease = Ease::linear, .local = true});
    // The start side is the mirror of the target: with to_x = -10 the helicopter goes back to x =
    // 10. The height stays until the next run draws a new one.
    tween::move(helicopter, {.x = -to_x, .time = 0.01f, .delay = 8.5f, .ease = Ease::linear, .local = true});
}

/// A pulse ring shows small and opaque, then grows while it fades out.
void pulse(Ref<Object> ring, float first_time) {
    // A ring's turn comes round every 2 * 0.45 = 0.9, by which time its growth, from 0.1 to 0.6,
    // is over.
    tween::scale(ring, {.x = 0.05f, .y = 0.05f, .time = first_time, .ease = Ease::linear});
    tween::scale(ring, {.x = 0.3f, .y = 0.3f, .time = 0.5f, .delay = 0.1f, .ease = Ease::linear});
    tween::fade(ring, {.alpha = 1, .time = 0.01f, .ease = Ease::linear});
    tween::fade(ring, {.alpha = 0, .time = 0.8f, .delay = 0.2f, .ease = Ease::linear});
}

}  // namespace

void Levelselection::Moveline() {
    glide_and_snap_y(Leveldotlinces, -15, 0);
    glide_and_snap_x(Leveldotlincesvertical, 10, -10);
    // The snap ends at 8.15 + 0.01 = 8.16, so this pair is back at its start before the other
    // begins at 8.25.
    after(8.25f, &Levelselection::MovelineVertical);
}

void Levelselection::MovelineVertical() {
    glide_and_snap_y(Leveldot2, 0, -15);
    glide_and_snap_x(LeveldotV2, -10, 10);
    after(8.25f, &Levelselection::Moveline);
}

void Levelselection::Movebar() {
    tween::move(Levelbarobj, {.x = -20, .time = 5, .ease = Ease::linear, .local = true});
    tween::move(Levelbarobj, {.x = 0, .time = 0.01f, .delay = 5.5f, .ease = Ease::linear, .local = true});
    after(static_cast<float>(dice().integer(10, 12)), &Levelselection::Movebar);
}

void Levelselection::Movehelicopter1() {
    cross(Helicopter1, -9, -4, -10);
    // The wait must outlast a whole crossing, which ends with the snap at 8.5 + 0.01 = 8.51;
    // otherwise two runs would pull at the same helicopter.
    after(static_cast<float>(dice().integer(12, 16)), &Levelselection::Movehelicopter1);
}

void Levelselection::Movehelicopter2() {
    cross(Helicopter2, 3, 8, 10);
    after(static_cast<float>(dice().integer(12, 16)), &Levelselection::Movehelicopter2);
}

void Levelselection::Scalein() {
    pulse(Levelsel1, 0);
    after(0.45f, &Levelselection::Scaleout);
}

void Levelselection::Scaleout() {
    pulse(Levelsel2, 0.01f);
    after(0.45f, &Levelselection::Scalein);
}
