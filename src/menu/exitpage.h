#pragma once

#include "platform/scene/behaviour.h"

/// The panel host that lives through every scene: an exit confirmation panel, a friends-invite panel, and the exit
/// picture that the main menu's quit popup borrows. Made once per run.
class ExitPage : public Behaviour {
public:
    static inline Ref<ExitPage> Obj;

    // The invite panel, and the tint behind every panel
    Ref<Object> Close, BG, AllFriends, AppFriends, Send, SelectAll, Tint;
    Ref<Camera> Exitcam;                    ///< shows the exit confirmation panel; switched by its object
    Ref<Camera> PopupCamera, ScrollCamera;  ///< optional
    Ref<Object> InviteBtn;
    Ref<Object> newExitBG;  ///< the exit confirmation panel
    /// The exit picture; its child "ExitImg" draws it once a picture is given.
    Ref<Object> ExitImg;
    Ref<Object> FriendListPopup;

    void hideAllChildrens();
    void HideInviteOnly();
    void ShowInviteOnly() { hideAllChildrens(); }
    void ShowBGAskLives();
    void showNewExitQd();
    void hideNewExitQd();

private:
    void on_create() override;
};

/// The links of the exit picture. Nothing in the game fills them.
class ExitPageImage {
public:
    static inline std::string linkToTryMe, linkToTryMeImageLink, Linktonavigate;
};

/// A button of the exit and invite panels: a touch punches it and, a moment later, acts by its object's name.
class onMouseDownFun : public Behaviour {
public:
    bool EnablePress = true;

    void AfterClick();

private:
    void on_press() override;
};
