#pragma once

#include "platform/list.h"
#include "platform/render/picture.h"
#include "platform/scene/behaviour.h"

/// The result scene, on its camera. A win shows the victory overlay and then the complete page, which pays the
/// reward, scores the time left, returns a life, unlocks the next level and keeps the best score. A loss shows the
/// fail page, with a paid skip of the highest unlocked level. Every way out leads to the menu.
class Checklevelstatus : public Behaviour {
public:
    // What the mission leaves for the result scene, and what it leaves for the menu

    /// "Levelcomplete" for a win; anything else is a loss.
    static inline std::string Showgroup = "Level";
    static inline int Noofheadshots = 0;
    static inline int Noofkilled = 0;
    /// Seconds left on the countdown, rounded up.
    static inline int remainingDuration = 0;
    static inline int Totalaccuracy = 0;
    static inline int Totaltimebonus = 0;
    static inline int Totallevelscore = 0;
    static inline Ref<Checklevelstatus> Obj;
    /// The player's cash while the complete page pays.
    static inline int Cash = 0;
    static inline int Scoretoshow = 0;

    // The complete page

    Ref<Object> Completegroup, Failgroup;
    Ref<Object> Cashbtn;  ///< its child "Cashtext" shows the cash
    Ref<Object> Bg, Showbg, Pop2, Reward, Bonus;
    Ref<Object> Continue;
    Ref<Object> Killedstar, Durationstar, Accuracystar, Timebonusstar, Headshotstar;
    Ref<Object> Mr1, Mr2, Patch1, Patch2, Patch3, Patch4, Patch5;
    Ref<Object> Stampsound, Typesound, Moneysound1, Moneysound2;
    Ref<Object> Completetext, Rewardstitle, Bonustitle, Statisticstitle;
    Ref<Object> Killedtext, Durationtext, Accuracytext, Headshottext, Timebonustext;
    Ref<Text> Assignkilledtext, Assigndurationtext, Assignaccuracytext, Assignheadshottext, Assigntimebonustext;
    Ref<Text> Assignrewardtext, Assignbonustext;
    Ref<Object> Missiontext;

    // The fail page

    Ref<Object> FBg, FShowbg;
    Ref<Sprite> FCharacter;  ///< the mission's objective picture
    Ref<Object> FContinue, FMr1, FMr2, FPatch1, FPatch2, FPatch3, FPatch4;
    Ref<Object> Fskip;  ///< named "Skip", with a box collider
    Ref<Object> Fpendingimg, Fquit;
    Ref<Object> FCompletetext, FStatisticstitle, FKilledtext, FDurationtext, FAccuracytext, FHeadshottext;
    Ref<Text> FAssignkilledtext, FAssigndurationtext, FAssignaccuracytext, FAssignheadshottext;
    Ref<Text> Assignamounttoskip;
    Ref<Object> Fmissiontext;

    // The tables, by level: reward, bonus and time bonus at the level's number less one, the skip cost at the number

    List<float> Rewardalloted, Bonusalloted, Skipcostalloted, Timebonusalloted;
    /// By mission slot, from 0 to 24.
    List<Picture> Levelobjectiveimg;
    /// The stamps: eliminated, rescued, defused, destroyed.
    List<Picture> Eliminateimgsgrp;

    // The victory overlay

    Ref<Object> Victoryset, Victorypopupbg;
    Ref<Object> Gun1, Gun2, Gun3, Gun4, Gun5, Gun6;
    Ref<Object> Levelcontinue;
    Ref<Sprite> Character, Eliminatedimg, Vicortylevelbg;
    /// By theme number.
    List<Picture> Levelthemes;
    bool Isvictoryshow = false;
    /// While set the back key does nothing.
    bool Isbeatscoreopen = false;

    void Enablecammask();
    void Showcomplete();
    void Buttonanim(Ref<Object> button);
    void Gotolevel();
    void Playstampsound();
    void Playtypesound();
    void Moneysoundfunc1();
    void Moneyfunc2();

    void Showvictorypage();
    void Hidevictorypage();
    /// Picks the stamp for the level.
    void Checkeliminateimg();

    void Showfail();
    void Skiplevel();

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    void read_preview_keys();
    void on_touch(Object& hit);
    void leave_victory_page();
    void show_cash();
    void draw_level_pictures();
    void start_complete_tweens();
    void start_fail_tweens();
    void keep_best_score();

    int Indexvalue = 0;  ///< the level's number less one
    int Imageindex = 0;
    List<Ref<SoundSource>> Allaudio;
    int Availableamount = 0;
    int Skipcost = 0;
};
