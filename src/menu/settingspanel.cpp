/*
 * Compares the page's flag with the last one seen, so a slide starts only on a change; without a
 * page it counts as closed.
 */
#include "menu/settingspanel.h"

#include "menu/menupage.h"
#include "platform/tween/tween.h"

void Settingspanel::on_frame() {
    const bool open = Menupage::Mee && Menupage::Mee->Issettingsopen;
    if (open == shown_) return;
    shown_ = open;
    if (open)
        tween::move(object(), {.y = Shown_y, .time = 0.35f, .ease = Ease::out_back});
    else
        tween::move(object(), {.y = Hidden_y, .time = 0.35f, .ease = Ease::in_quad});
}
