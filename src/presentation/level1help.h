#pragma once

#include "platform/scene/behaviour.h"

/// The steps of the first tutorial. While it exists the game follows that tutorial's rules.
class Level1help : public Behaviour {
public:
    static inline Ref<Level1help> Mee;

    Ref<Object> Alphascreen;  ///< dims all but the control to press
    Ref<Object> Dock, Swap, Fire, Zoom;
    Ref<Object> Slidetext, Docktext, Zoomtext, Firetext;
    Ref<Object> Arrow1, Arrow2, Arrow3;
    Ref<Object> Slideobj, Slideimage;  ///< the swipe hint's moving marker and its still picture
    Ref<Object> Glow1, Glow2, Glow3;
    Ref<Object> Taptocontinue;
    Ref<Object> shipyardtext;
    Ref<Object> Killenemies;
    Ref<Object> Pausebtn, Medikitbtn;
    /// The captions' backgrounds: the place, step 6, then steps 1 to 4.
    List<Ref<Object>> Bgs;
    int Helpcount = 0;   ///< 1 look round, 2 rise, 3 zoom, 4 fire, 5 the first shot, 6 the other enemies
    bool Isnow = false;  ///< the first seconds, in which step 2 can't begin
    float Scalevalue = 0, Scalemin = 0;

    /// Makes a step the current one and stages it. The caller checks that it is due.
    void Checkhelp(int Countofhelp);
    void Makerunfalse() { Isnow = false; }
    void Slideleft();
    void Slideright();
    Routine Scaleglowmin(Ref<Object> obj);

private:
    void on_create() override;
    void on_start() override;

    void ask_to_look();
    void ask_to_rise();
    void ask_to_zoom();
    void ask_to_fire();
    /// A lit button of steps 2 to 4: its arrow, glow and caption, the caption's background and where it stands.
    struct Lit {
        Ref<Object> arrow, glow, caption;
        int background;
        Ref<Object> button;
        float design_x;
    };
    void pass_light(const Lit& from, const Lit& to, float dim_alpha);
    void clear_prompts();
    void ask_for_the_rest();
    void dim(float alpha);
    void end_glow(Ref<Object> glow);
    void start_glow(Ref<Object> glow, float large, float small);
};
