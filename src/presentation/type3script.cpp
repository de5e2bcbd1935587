/*
 * Runs two separate timer chains, one pulsing the icon and one taking the sparks round a
 * rectangle, with each step booking the next. At 1 second for a horizontal edge, a lap takes 1 +
 * 0.5 + 1 + 0.5 = 3 seconds.
 */
#include "presentation/type3script.h"

#include "platform/log.h"
#include "platform/texts.h"
#include "platform/tween/tween.h"

void type3Script::on_start() {
    // The rectangle is fixed from where the object stands now; moving the object later does not
    // move it.
    posX = object().position().x;
    posY = object().position().y - 0.9f;
    logs::debug("pos::{}::{}", number_text(posX), number_text(posY));
    scaleOut();
    // Has to come before moveTo1, which takes both its tween time and its timer from this value.
    sparkMoveSpeed = 1;
    moveTo1();
}

void type3Script::pulse_to(float scale, Step next) {
    constexpr float time = 0.5f;
    after(time, next);
    tween::scale(MGIcon, {.x = scale, .y = scale, .time = time, .ease = Ease::linear});
}

void type3Script::run_across(float first_edge, float second_edge, Step next) {
    after(sparkMoveSpeed, next);
    tween::move(type3Spark1, {.x = posX + first_edge, .time = sparkMoveSpeed, .ease = Ease::linear});
    tween::move(type3Spark2, {.x = posX + second_edge, .time = sparkMoveSpeed, .ease = Ease::linear});
}

void type3Script::run_upright(float edge, Step next) {
    const float time = sparkMoveSpeed / 2;
    after(time, next);
    for (const auto& spark : {type3Spark1, type3Spark2})
        tween::move(spark, {.y = posY + edge, .time = time, .ease = Ease::linear});
}
