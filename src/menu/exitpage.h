#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/routine.h"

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

    void AfterClick() {}
    /// Fetches the picture at linkToTryMeImageLink and shows it; a failed or damaged one leaves the image as it is.
    Routine LoadImage();

private:
    void on_create() override { obj = this; }
    void on_press() override { after(0, &ExitPageImage::AfterClick); }
};

/// A button of the exit and invite panels: a touch punches it and, a moment later, acts by its object's name.
class onMouseDownFun : public Behaviour {
public:
    static inline std::string clickBtName, b_note;
    static inline bool EndCLick = false;

    Ref<Object> LevelstartBoard;
    bool EnablePress = true;
    int index = 0;
    Ref<Object> VideoBTn;  ///< optional

    void AfterClick();
    /// Offers the video button 20 seconds later.
    Routine enabledVideobtn();

private:
    void on_press() override;
};

/// The close button of a popup that slides away.
class ClosePopup : public Behaviour {
public:
    Ref<Object> Popup;
    Ref<Object> ScrollCamera;
    /// A request popup is removed when it closes; any other stays where its slide ends.
    bool IsRequestPopup = false;

    void HidePopup();
    void DestroyThis();

private:
    void on_press() override { HidePopup(); }
};
