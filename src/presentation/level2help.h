#pragma once

#include "platform/scene/behaviour.h"

/// The steps of the second tutorial. While it exists the game follows that tutorial's rules.
class Level2help : public Behaviour {
public:
    static inline Ref<Level2help> Mee;

    Ref<Object> Dock, Swap, Fire, Zoom;
    Ref<Object> Medikit, Knife, Bomb;
    Ref<Object> Bulletset;
    Ref<Object> Canmoveobj;  ///< the cover point that the player is sent to
    Ref<Object> Healtext, Knifetext, Checkknifetext, Movetext, Meleetext;
    Ref<Object> Arrow0, Arrow1, Arrow2, Arrow3, Arrow4;
    Ref<Object> Rewardtext;
    Ref<Object> Glow1;
    Ref<Object> Tap;
    Ref<Object> Pausebtn;
    /// The captions' backgrounds: steps 1 to 5, one that is not used, then the reward.
    List<Ref<Object>> Bgs;
    int Helpcount = 0;  ///< 1 heal, 2 draw a knife, 3 throw it, 4 move, 5 take-down, 6 the rest
    float Scalevalue = 0, Scalemin = 0;

    /// Makes a step the current one and stages it. The caller checks that it is due.
    void Checkhelp(int Countofhelp);
    void Scalemedikitmin();
    void Scalemedikitmax();
    void Makefieldview();
    Routine Scaleglowmin(Ref<Object> obj);

private:
    void on_create() override;
    void on_start() override;
    void on_late_frame() override;

    void ask_to_heal();
    void ask_for_knife();
    void next_prompt(int step, float arrow_delay);
    static void put_out(Ref<Object> arrow, Ref<Object> caption, float fade_time);
    void hand_over();
};
