#include "levelmap/levelselection.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"
#include "results/checklevelstatus.h"
#include "results/result_tables.h"

namespace {

/// The stamps: what the mission asked for.
enum Stamp { eliminated, rescued, defused, destroyed };

}  // namespace

void Checklevelstatus::Checkeliminateimg() {
    switch (Levelselection::Selectedlevel % 25) {
        case 5:
        case 9:
        case 14:
        case 24: Imageindex = rescued; break;
        case 11:
        case 18: Imageindex = destroyed; break;
        case 16:
        case 23: Imageindex = defused; break;
        default: Imageindex = eliminated;
    }
}

/// The stamp and the objective picture of the level, which the fail page shares.
void Checklevelstatus::draw_level_pictures() {
    Checkeliminateimg();
    Eliminatedimg->picture = Eliminateimgsgrp[Imageindex];
    if (const auto slot = results::picture_slot(Levelselection::Selectedlevel))
        Character->picture = Levelobjectiveimg[*slot];
}

void Checklevelstatus::Showvictorypage() {
    Isvictoryshow = true;
    draw_level_pictures();
    if (Levelthemes.has_index(Levelselection::Selectedthemenumber))
        Vicortylevelbg->picture = Levelthemes[Levelselection::Selectedthemenumber];

    tween::scale(Victorypopupbg, {.x = 7, .y = 7, .time = 0.01f, .ease = Ease::out_bounce});
    tween::scale(Victorypopupbg, {.x = 1, .y = 1, .time = 0.25f, .delay = 0.35f, .ease = Ease::out_bounce});
    tween::fade(Victorypopupbg, {.alpha = 1, .time = 0.25f, .delay = 0.25f, .ease = Ease::linear});
    const Ref<Object> guns[] = {Gun1, Gun2, Gun3, Gun4, Gun5, Gun6};
    // They leave the panel in pairs, to the left and to the right.
    const float gun_x[] = {-2.79f, -2.95f, -3.08f, 2.79f, 2.95f, 3.08f};
    const float gun_delay[] = {0.7f, 0.8f, 0.9f, 0.7f, 0.8f, 0.9f};
    for (int gun = 0; gun < 6; ++gun) {
        tween::fade(guns[gun], {.alpha = 1, .time = 0.25f, .delay = 0.35f, .ease = Ease::linear});
        tween::move(guns[gun], {.x = gun_x[gun], .time = 0.25f, .delay = gun_delay[gun], .ease = Ease::in_bounce});
    }
    tween::fade(Levelcontinue, {.alpha = 1, .time = 0.5f, .delay = 2.5f, .ease = Ease::linear});
    tween::move(Levelcontinue, {.y = -1.15f, .time = 0.05f, .delay = 2.15f, .ease = Ease::out_expo});
    tween::shake_position(object(), {.x = 0.25f, .y = 0.25f, .time = 0.5f, .delay = 2, .ease = Ease::out_bounce});
    tween::fade(Character->object(), {.alpha = 1, .time = 0.2f, .delay = 0.5f, .ease = Ease::linear});
    const Ref<Object> stamp = Eliminatedimg->object();
    tween::scale(stamp, {.x = 7, .y = 7, .time = 0.01f, .ease = Ease::out_bounce});
    tween::fade(stamp, {.alpha = 1, .time = 0.5f, .delay = 1.5f, .ease = Ease::linear});
    tween::scale(stamp, {.x = 0.7f, .y = 0.7f, .time = 0.5f, .delay = 1.85f, .ease = Ease::out_bounce});
}

void Checklevelstatus::Hidevictorypage() {
    Isvictoryshow = false;
    tween::move(Victoryset, {.y = 30, .time = 0.15f, .delay = 0.25f, .ease = Ease::out_expo});
    for (const Ref<Object>& piece :
         std::initializer_list<Ref<Object>>{Victorypopupbg, Gun1, Gun2, Gun3, Gun4, Gun5, Gun6, Character->object(),
                                            Eliminatedimg->object(), Levelcontinue})
        tween::fade(piece, {.alpha = 0, .time = 0.15f, .delay = 0.15f, .ease = Ease::linear});
    tween::move(Levelcontinue, {.y = -10, .time = 0.15f, .delay = 0.15f, .ease = Ease::out_expo});
}
