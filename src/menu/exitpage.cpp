/*
 * Switches the exit and invite panels on and off and turns button presses into actions. The page
 * publishes itself in the static Obj on creation, and the buttons and popups reach it through that
 * reference, so it has to exist before they act. The methods that show or close a panel mostly
 * start from hideAllChildrens and then turn on what they need. A button press goes through
 * on_press to AfterClick, which picks the action by the object's name.
 */
#include "menu/exitpage.h"

#include "platform/device/device.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"

namespace {

void hide(Ref<Object> part) {
    if (part) part->set_active(false);
}

void show(Ref<Object> part) {
    if (part) part->set_active(true);
}

// Panels are switched through objects, so a camera is turned into its object here; a null camera
// gives a null object, which hide and show skip.
Ref<Object> object_of(Ref<Camera> camera) { return camera ? Ref<Object>(camera->object()) : Ref<Object>(); }

}  // namespace

void ExitPage::on_create() {
    Obj = this;
    object().keep_across_scenes();
    hideAllChildrens();
}

void ExitPage::hideAllChildrens() {
    hide(newExitBG);
    tween::scale(ExitImg, {.x = 0, .y = 0, .time = 0.2f});
    hide(object_of(Exitcam));
    for (auto part : {Close, BG, AllFriends, Send, SelectAll, Tint, AppFriends, InviteBtn}) hide(part);
}

void ExitPage::HideInviteOnly() {
    hideAllChildrens();
    show(ExitImg);
}

void ExitPage::ShowBGAskLives() {
    logs::debug("ExitPage SHowGAskLives");
    // The parts that hideAllChildrens hides in its loop, except InviteBtn, which is left as it is.
    for (auto part : {Close, BG, AllFriends, Send, SelectAll, Tint, AppFriends}) show(part);
}

void ExitPage::showNewExitQd() {
    logs::debug("---- showNewExitQd-----");
    if (auto requests = scenes::find("RequestsListPopup(Clone)")) {
        logs::debug("---RequestListPopUpOpened");
        requests->remove();
    }
    if (ScrollCamera) {
        logs::debug("---- showNewExitQd scrollCamera-----");
        HideInviteOnly();
        hide(object_of(ScrollCamera));
    }
    if (PopupCamera) {
        logs::debug("---- showNewExitQd PopupCamera-----");
        tween::move(FriendListPopup, {.y = 30, .time = 0.5f});
    }
    // In a running level with neither result screen found, the exit panel stays hidden, though the
    // popup clean-up above has already been done.
    if (scenes::current() == "InGame" && !scenes::find("LevelFailNew") && !scenes::find("LevelCom")) {
        logs::debug("Jorvan Ingame Quit");
        return;
    }
    // These two must follow the clean-up, because HideInviteOnly turns both off.
    show(object_of(Exitcam));
    show(newExitBG);
    logs::debug("Jorvan Normal Quit");
}

void ExitPage::hideNewExitQd() {
    logs::debug("---- hideNewExitQd-----");
    hideAllChildrens();
}

void onMouseDownFun::on_press() {
    // A button without EnablePress acts at once, with no punch and no delay.
    if (!EnablePress) return AfterClick();
    const std::string& name = object().name;
    const bool small =
        name == "TR_Play" || name == "Menu_Play" || name == "ACH BT" || name == "Leader Button" || name == "G_signin";
    const float punch = small ? 0.1f : 0.5f;
    tween::punch_scale(object(), {.x = punch, .y = punch, .time = 0.5f});
    // The action comes at 0.3 seconds, before the 0.5 second punch has ended.
    after(0.3f, &onMouseDownFun::AfterClick);
}

void onMouseDownFun::AfterClick() {
    // Names are compared exactly, unusual spellings included, so renaming a button's object cuts
    // it off from its action; an unlisted name does nothing.
    const std::string& name = object().name;
    if (name == "ExtiYes") {
        device::quit();
        logs::debug("Exitpage QuitYes..");
    } else if (name == "ExitNo") {
        logs::debug("Exitpage QuiNo..");
        ExitPage::Obj->hideNewExitQd();
    } else if (name == "InviteClose") {
        ExitPage::Obj->HideInviteOnly();
    } else if (name == "LC_Next") {
        scenes::load_in_background("Menu");  // the level map lives in the menu scene
    } else if (name == "VideoBtn") {
        logs::debug("video btn");
    } else if (name == "CancelBT") {
        if (auto update = scenes::find("UpdatePopup")) update->set_active(false);
    }
}

Routine onMouseDownFun::enabledVideobtn() {
    co_await seconds(20);
    if (!VideoBTn) co_return;
    if (auto box = VideoBTn->get<BoxCollider>()) box->set_enabled(true);
    tween::fade(VideoBTn, {.alpha = 1, .time = 1});
}

void ClosePopup::HidePopup() {
    ExitPage::Obj->HideInviteOnly();
    hide(ScrollCamera);
    if (IsRequestPopup) Popup->remove();
    // The slide outlasts this call, so the callback holds a Ref and tests it instead of relying on
    // a bare this.
    tween::move(Popup, {.y = 30, .time = 0.5f, .on_complete = [self = Ref<ClosePopup>(this)] {
                            if (self) self->DestroyThis();
                        }});
}

void ClosePopup::DestroyThis() {
    if (IsRequestPopup && Popup) Popup->remove();
}
