/*
 * Locks the controls and starts a path tween and a timer of equal length, whose end switches on
 * Camfollow and Movetothis and begins the tutorial's first step.
 */
#include "presentation/initialcam.h"

#include "flow/uicontrol.h"
#include "platform/tween/path.h"
#include "platform/tween/tween.h"
#include "player/movetothis.h"
#include "presentation/camfollow.h"
#include "presentation/level1help.h"
#include "presentation/level2help.h"

void Initialcam::on_start() {
    after(Timetofinish, &Initialcam::Stopnewenable);
    UIcontrol::Mee->Disablecontrols();
    tween::move_along(object(), Path::named("Path1"), {.time = Timetofinish, .ease = Ease::linear});
}

void Initialcam::on_late_frame() {
    if (!Stopnow) object().look_at(Targetlookobj->position());
}

void Initialcam::Stopnewenable() {
    // The method is public, so it may run before the timer does; the timer's later call then
    // changes nothing.
    if (Stopnow) return;
    Stopnow = true;
    object().get<Camfollow>()->set_enabled(true);
    object().get<Movetothis>()->set_enabled(true);
    Camfollow::Mee->Setposnow();
    if (Level1help::Mee) Level1help::Mee->Checkhelp(1);
    if (Level2help::Mee) Level2help::Mee->Checkhelp(1);
}
