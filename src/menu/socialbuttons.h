#pragma once

#include <array>

#include "platform/event.h"
#include "platform/render/picture.h"
#include "platform/scene/behaviour.h"

/// The button that asks friends for lives; a tap tells whoever listens.
class AskLives : public Behaviour {
public:
    static inline Event<> AskLifeEvent;

private:
    void on_release() override;
};

/// The send or accept lives button, whose label "BtnText" reads "Send" or "Accept".
class LivesHandler : public Behaviour {
public:
    Picture AcceptTexture;
    static inline Ref<Object> BtnTex;
    static inline Ref<Drawable> CurrentObj;
    /// The button's own picture, then the accept picture.
    static inline std::array<Picture, 2> SendAcceptTexture;

    /// Turns the label from "Send" to "Accept", or back.
    static void SetTexture();

private:
    void on_start() override;
};

/// The messages button: a press punches it, and a moment later it answers.
class FBMessageButton : public Behaviour {
public:
    Ref<Text> CounterTxt;

    void AfterClick();

private:
    void on_press() override;
};
