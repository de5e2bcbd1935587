#include "content/people/attached.h"

#include <cmath>

#include "platform/scene/game_time.h"

void Attached::on_enable() {
    rotation_ = anchor_->rotation();
    place();
    run(follow());
}

// It waits for the end of the frame because the game moves the parents in its own late steps.
Routine Attached::follow() {
    for (;;) {
        co_await end_of_frame();
        place();
        co_await next_frame();
    }
}

void Attached::place() {
    constexpr float near_enough = 0.001f, same_rotation = 0.999999f;
    rotation_ =
        turn_rate > 0 ? blend(rotation_, anchor_->rotation(), turn_rate * game_time::delta()) : anchor_->rotation();
    // A needless move would keep a ragdoll below it from coming to rest.
    if (glm::distance(object().position(), anchor_->position()) > near_enough)
        object().set_position(anchor_->position());
    if (std::abs(glm::dot(object().rotation(), rotation_)) < same_rotation) object().set_rotation(rotation_);
}
