#pragma once

#include "platform/scene/behaviour.h"

/// Draws the eye to an icon: it pulses, and two sparks run round it in opposite directions.
class type3Script : public Behaviour {
public:
    Ref<Object> type3Spark1, type3Spark2;
    Ref<Object> MGIcon;
    float sparkMoveSpeed = 0;  ///< seconds along a horizontal edge; always 1 once started
    float posX = 0, posY = 0;

    void scaleOut() { pulse_to(0.7f, &type3Script::scaleIn); }
    void scaleIn() { pulse_to(1, &type3Script::scaleOut); }
    void moveTo1() { run_across(left_edge, right_edge, &type3Script::moveTo2); }
    void moveTo2() { run_upright(bottom_edge, &type3Script::moveTo3); }
    void moveTo3() { run_across(right_edge, left_edge, &type3Script::moveTo4); }
    void moveTo4() { run_upright(top_edge, &type3Script::moveTo1); }

private:
    using Step = void (type3Script::*)();

    // The sparks' rectangle, from posX and posY.
    static constexpr float left_edge = -1.18f, right_edge = 1.13f, bottom_edge = 0.48f, top_edge = 1.25f;

    void on_start() override;
    void pulse_to(float scale, Step next);
    void run_across(float first_edge, float second_edge, Step next);
    void run_upright(float edge, Step next);
};
