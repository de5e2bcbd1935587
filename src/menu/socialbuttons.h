#pragma once

#include <array>

#include "platform/event.h"
#include "platform/list.h"
#include "platform/render/picture.h"
#include "platform/render/screen_image.h"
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

/// A friend's tile on the level map: name, score and pictures, as the scene sets them.
class LevelTile : public Behaviour {
public:
    List<Ref<ScreenImage>> Gtextures;
    Ref<Text> _name, _score;
    Ref<Drawable> _profilePic, _profilePicBG;
};

/// A friend's picture on the level map.
class FBFriendLevelSelection : public Behaviour {
public:
    Ref<Drawable> ProfilePic;
};
