#pragma once

#include <functional>

#include "platform/event.h"
#include "platform/input/button.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

/// The popup that asks the player to rate the game. It swings in, darkens what lies behind it once it has grown,
/// and offers its close button only some seconds after it opened, so that the question is read.
class RatePopup : public Behaviour {
public:
    /// The kind of callback run once at the next close.
    using NextPopup = std::function<void()>;

    Ref<Button> CloseButton;
    /// Where the panel stood when it started.
    Vec3 defaultPos{};
    /// The panel's own picture, which darkens the screen behind the popup.
    Ref<Sprite> localTint;

    /// The first rate popup of the running scenes.
    static RatePopup* Instance();
    /// Callbacks that run once, at the next close.
    static inline Event<> ClosePopupEvent;

    void Open();
    void Close();
    /// Remembers that the player agreed to rate the game, and closes.
    void RateNow();
    void ActiveTint();
    void ChangeAlpha(float currentAlpha);
    /// Makes the close button clickable after `waitTime` seconds.
    Routine showClose(float waitTime);

private:
    static inline Ref<RatePopup> _instance;

    void on_start() override;
};
