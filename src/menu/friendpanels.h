#pragma once

#include <string>

#include "platform/event.h"
#include "platform/list.h"
#include "platform/render/picture.h"
#include "platform/scene/behaviour.h"

/// One tab of the friends or requests panel: a press shows its own scroll area and hides the others.
class TabSelector : public Behaviour {
public:
    List<Ref<Object>> ScrollAreas;
    /// The area this tab shows.
    int CurrentArea = 0;
    /// The requests panel has a single area, so its tab ignores presses.
    bool IsRequestsPopup = false;
    /// Lowest and highest height of the shown area, handed on with a tab change.
    Vec2 BoundsInY{};
    /// The tab's scale when it started, which the click effect returns to.
    Vec3 localScale{};

    /// A tab change: the shown area's index, and its bounds.
    static inline Event<int, Vec2> SetBoundsEvent;

private:
    void on_start() override { localScale = object().local_scale(); }
    void on_press() override;
    void restore_scale() { object().set_local_scale(localScale); }
};

/// Scrolls the shown area up and down, within its bounds, while a drag that began on the area goes on.
class Scroll : public Behaviour {
public:
    Ref<Camera> ScrollCamera;
    /// How far the area moves for each unit the finger moves.
    float ScrollSmoothFactor = 1;
    /// Lowest and highest local height of the area.
    Vec2 BoundsInY{};
    List<Ref<Object>> ScrollAreas;

    Ref<Object> ScrollArea;
    /// The world point under the first finger.
    Vec3 position{};
    bool isDownInTouchArea = false;
    float startY = 0, tempY = 0, diffY = 0;
    double startTime = 0;

    void SetBoundsEventHandler(int current, Vec2 BoundsY);
    // Opening and closing the panels as popups. Nothing in the game opens them this way yet.

    /// Shows the first area at its top and brings the controller to the origin.
    void PopupEventHandler();
    /// As PopupEventHandler, with room to scroll past the first five requests.
    void RequestPopupEventHandler();
    /// Hides the areas' camera and moves the controller up out of view.
    void ClosePopupEventHandler();
    void OnScrollCamera() {}
    /// Takes the controller out of use for good. A component is never taken off its object, so it is switched off,
    /// which also ends its subscription.
    void CloseRequestPopupHandler() { set_enabled(false); }

private:
    void show_first_area();

    void on_create() override { object().keep_across_scenes(); }
    void on_enable() override;
    void on_disable() override { TabSelector::SetBoundsEvent.remove(subscription_); }
    void on_frame() override;

    Event<int, Vec2>::Token subscription_ = 0;
};

/// The select-all button, whose label and picture tell whether the shown area counts as all selected.
class SelectAllFriends : public Behaviour {
public:
    /// For each area: whether everything in it counts as selected.
    List<bool> ActiveTwoTabs;
    Ref<Text> SelectText;  ///< optional
    /// Shown with "Deselect All" and with "Select All"; two or none.
    List<Picture> SelectDeselectTextures;

    /// Whether to select or deselect, and whether for every area. Nothing raises it yet.
    static inline Event<bool, bool> SelectFriendsEvent;

    void HandleSetBoundsEvent(int i, Vec2 BoundsInY);
    /// The panel opened as a popup: everything counts as selected.
    void PopupEventHandler();

private:
    void on_enable() override;
    void on_disable() override { TabSelector::SetBoundsEvent.remove(subscription_); }
    void on_release() override;
    void show_picture(int entry);

    Event<int, Vec2>::Token subscription_ = 0;
};

/// One request row.
class Request : public Behaviour {
public:
    Ref<Text> NameText, InfoText;
    Ref<Drawable> ProfilePic;
    std::string UserID, RequestID;
    bool IsSelected = false;
    bool IsExistedToSent = false;
};

/// The panel of requests, with its button that sends lives.
class RequestListDat : public Behaviour {
public:
    Ref<Object> SendLives;
};

/// The tick box of a request row: a tap ticks or unticks the row.
class SelectRequest : public Behaviour {
public:
    Ref<Request> ParentDetails;
    Ref<Object> Tick;

private:
    void on_release() override;
};
