/*
 * Cross-fades to one clip at a time, each call scheduling the next.
 */
#include "presentation/introanim.h"

#include "platform/anim/animator.h"
#include "platform/log.h"

void Introanim::on_start() {
    if (Playanim && !Clipname.empty()) Playnow();
}

void Introanim::Playnow() {
    constexpr float faded_share = 0.05f;
    logs::debug("Clipname{}", Clipname[i]);
    Animator& animator = *Playanim->get<Animator>();
    animator.cross_fade(Clipname[i], faded_share * animator.state_length());
    if (Delay[i] <= 0) return;
    after(Delay[i], &Introanim::Playnow);
    // Three clips run 0, 1, 2, 0; Delay needs an entry for each.
    i = (i + 1) % Clipname.count();
}
