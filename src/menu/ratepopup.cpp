/*
 * Runs the popup's opening as a chain: Open resets the panel and grows it for 0.5 s, and the end
 * of that growth starts ActiveTint, which darkens the tint through ChangeAlpha until 0.75 s. The
 * close button follows at 6 s through showClose.
 */
#include "menu/ratepopup.h"

#include "platform/device/settings.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"

namespace {

/// The angle the panel swings from and to, about its z axis.
constexpr float swing_degrees = -40;
constexpr float swing_time = 1.0f;
constexpr float grow_time = 0.5f;
constexpr float tint_time = 0.25f;
constexpr float tint_darkness = 0.75f;
constexpr float close_delay = 6;

}  // namespace

RatePopup* RatePopup::Instance() {
    // Looks again whenever the kept Ref is empty, and returns null if no popup is found.
    if (!_instance) {
        const auto found = scenes::all<RatePopup>();
        if (!found.empty()) _instance = found.front();
    }
    return _instance.get();
}

void RatePopup::on_start() {
    defaultPos = object().local_position();
    localTint = object().get<Sprite>();
    if (CloseButton) CloseButton->clickable = false;
}

void RatePopup::Open() {
    object().set_local_position({0, 0, 0});
    object().set_local_angles({0, 0, 0});
    object().set_local_scale({1, 1, 1});
    tween::rotate_from(object(), {.z = swing_degrees, .time = swing_time, .ease = Ease::out_elastic, .local = true});
    tween::scale_from(object(), {.x = 0, .y = 0, .time = grow_time, .on_complete = [this] { ActiveTint(); }});
    if (localTint) {
        // Cleared before it is shown, so that an old darkness does not flash up while the panel
        // grows.
        localTint->color = {0, 0, 0, 0};
        localTint->set_enabled(true);
    }
    run(showClose(close_delay));
}

void RatePopup::ActiveTint() {
    tween::value(object(), 0, tint_darkness, [this](float alpha) { ChangeAlpha(alpha); }, {.time = tint_time});
}

void RatePopup::ChangeAlpha(float currentAlpha) {
    if (localTint) localTint->color = {0, 0, 0, currentAlpha};
}

void RatePopup::Close() {
    if (localTint) localTint->set_enabled(false);
    tween::rotate(object(), {.z = swing_degrees, .time = swing_time, .ease = Ease::out_elastic, .local = true});
    tween::scale(object(), {.x = 0, .y = 0, .time = grow_time});
    if (!ClosePopupEvent.empty()) {
        // Emptied before the raise, so a callback that registers another for the next close does
        // not have it wiped out or run twice.
        const Event<> once = std::exchange(ClosePopupEvent, {});
        once.raise();
    }
}

void RatePopup::RateNow() {
    // Stored before Close, whose callbacks can then already read it.
    settings::set_text("rated", "true");
    Close();
}

Routine RatePopup::showClose(float waitTime) {
    co_await seconds(waitTime);
    if (CloseButton) CloseButton->clickable = true;
}
