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

/// The exit picture with its links, on the object that draws it. Nothing in the game fills the links.
class ExitPageImage : public Behaviour {
public:
    static inline Ref<ExitPageImage> obj;
    static inline std::string linkToTryMe, linkToTryMeImageLink, Linktonavigate;

    /// Fetches the picture at linkToTryMeImageLink and shows it; a failed or damaged one leaves the image as it is.
    Routine LoadImage();

private:
    void on_create() override { obj = this; }
};

/// A button of the exit and invite panels: a touch punches it and, a moment later, acts by its object's name.
class onMouseDownFun : public Behaviour {
public:
    bool EnablePress = true;

    void AfterClick();

private:
    void on_press() override;
};
