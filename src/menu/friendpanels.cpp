/*
 * Drives the friends and requests panels from a single tab-change event. A pressed tab shows its
 * area and raises SetBoundsEvent with the area's index and bounds; the scroll controller then
 * drags that area within those bounds, and the select-all button refreshes its label and picture.
 * Each receiver looks the index up in its own list, so the lists must keep the same order.
 * Receivers subscribe when enabled and unsubscribe when disabled. Ticking a request row works
 * apart from this event.
 */
#include "menu/friendpanels.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/tween/tween.h"

namespace {

/// How much a pressed tab shrinks, and for how long.
constexpr float pressed_scale = 0.9f;
constexpr float pressed_time = 0.25f;
/// How far the area goes toward the finger's height in each frame.
constexpr float scroll_follow = 0.5f;
/// The controller's move when a panel opens or closes as a popup, and where it waits while closed.
constexpr float popup_time = 0.5f;
constexpr float closed_height = 30;
/// The request rows that fit in view, and the height of each.
constexpr long rows_in_view = 5;
constexpr float request_row_height = 1.05f;

}  // namespace

void TabSelector::on_press() {
    if (IsRequestsPopup) return;
    // The tab's own area may be in this list too, so hiding and resetting has to come before
    // showing it.
    for (const auto& area : ScrollAreas) {
        if (!area) continue;
        area->set_active(false);
        area->set_local_position({0, 0, 0});
    }
    // Scaling starts from the stored scale, not the current one, so a second press within the
    // quarter second still gives 0.9 and not 0.81.
    object().set_local_scale(localScale * pressed_scale);
    after(pressed_time, &TabSelector::restore_scale);
    if (CurrentArea >= 0 && CurrentArea < static_cast<int>(ScrollAreas.size()) && ScrollAreas[CurrentArea]) {
        Object& shown = *ScrollAreas[CurrentArea];
        const Vec3 at = shown.local_position();
        shown.set_local_position({at.x, 0, at.z});
        shown.set_active(true);
    }
    if (!SetBoundsEvent.empty()) SetBoundsEvent.raise(CurrentArea, BoundsInY);
}

void Scroll::on_enable() {
    // The handler captures this, so the token is kept for on_disable to take exactly this
    // subscription off again.
    subscription_ =
        TabSelector::SetBoundsEvent.add([this](int current, Vec2 bounds) { SetBoundsEventHandler(current, bounds); });
}

void Scroll::SetBoundsEventHandler(int current, Vec2 BoundsY) {
    // An index outside the list clears the area, and on_frame then does nothing until a valid one
    // arrives.
    ScrollArea = current >= 0 && current < static_cast<int>(ScrollAreas.size()) ? ScrollAreas[current] : nullptr;
    BoundsInY = BoundsY;
}

void Scroll::show_first_area() {
    // Both areas are required; without them even the slide to the origin is skipped.
    if (ScrollAreas.size() < 2 || !ScrollAreas[0] || !ScrollAreas[1]) return;
    // The product zeroes the height and keeps x and z, so both areas take the first one's place at
    // the top.
    const Vec3 top = ScrollAreas[0]->local_position() * Vec3(1, 0, 1);
    for (int i : {0, 1}) {
        ScrollAreas[i]->set_local_position(top);
        ScrollAreas[i]->set_active(i == 0);
    }
    ScrollArea = ScrollAreas[0];
    BoundsInY.x = 0;
    tween::move(object(), {.to = Vec3(0), .time = popup_time, .on_complete = [this] { OnScrollCamera(); }});
}

void Scroll::PopupEventHandler() {
    show_first_area();
    logs::debug("Tessikvr=PopupEventHandler");
}

void Scroll::RequestPopupEventHandler() {
    show_first_area();
    if (ScrollArea) {
        const auto rows = std::ranges::count_if(
            ScrollArea->children(), [](const Ref<Object>& child) { return child->active() && child->get<Request>(); });
        // Eight active rows give (8 - 5) * 1.05 = 3.15 units of travel; five or fewer give 0,
        // which pins the area at its top.
        BoundsInY.y = rows > rows_in_view ? (rows - rows_in_view) * request_row_height : 0;
    }
    logs::debug("Tessikvr=RequestPopupEventHandler");
}

void Scroll::ClosePopupEventHandler() {
    logs::debug("---- ClosePopupEventHandler--");
    if (ScrollCamera) ScrollCamera->object().set_active(false);
    tween::move(object(), {.y = closed_height, .time = popup_time});
}

void Scroll::on_frame() {
    if (!ScrollArea || !ScrollCamera || input::touches().empty()) return;
    const Vec2 finger = input::touches().front().position;
    position = ScrollCamera->screen_to_world({finger.x, finger.y, 0});
    if (input::pointer_pressed() && !isDownInTouchArea) {
        // A drag starts only if the press hits an object tagged "Scroll"; later the finger may
        // leave it and the drag goes on.
        const auto hit = physics::cast(ScrollCamera->screen_ray(input::pointer()));
        if (hit && hit->object && hit->object->tag == "Scroll") {
            isDownInTouchArea = true;
            // Starting tempY at the finger makes the first step zero, so the area doesn't jump.
            startY = tempY = position.y;
            startTime = game_time::now();
        }
    }
    if (input::pointer_held() && isDownInTouchArea) {
        diffY = (position.y - tempY) * ScrollSmoothFactor;
        tempY = position.y;
        const Vec3 at = ScrollArea->local_position();
        // With bounds 0 to 3.15, an area at 1 and a finger step of 0.4 at factor 1, the target is
        // 1.4 and the area moves to 1.2. The next frame starts from 1.2, so the other half isn't
        // made up. std::clamp requires that BoundsInY.x is not above BoundsInY.y.
        const float target = std::clamp(at.y + diffY, BoundsInY.x, BoundsInY.y);
        ScrollArea->set_local_position({at.x, at.y + (target - at.y) * scroll_follow, at.z});
    }
    if (!input::pointer_held()) isDownInTouchArea = false;
}

void SelectAllFriends::on_enable() {
    subscription_ = TabSelector::SetBoundsEvent.add([this](int i, Vec2 bounds) { HandleSetBoundsEvent(i, bounds); });
}

void SelectAllFriends::HandleSetBoundsEvent(int i, Vec2) {
    // An index with no entry counts as not selected.
    const bool all_selected = i >= 0 && i < static_cast<int>(ActiveTwoTabs.size()) && ActiveTwoTabs[i];
    if (SelectText) SelectText->text = all_selected ? "Deselect All" : "Select All";
    show_picture(all_selected ? 0 : 1);
}

void SelectAllFriends::PopupEventHandler() {
    // The list may be shorter than two, so it is grown before both entries are written.
    if (ActiveTwoTabs.size() < 2) ActiveTwoTabs.resize(2);
    ActiveTwoTabs[0] = ActiveTwoTabs[1] = true;
    if (SelectText) SelectText->text = "DeselectAll";
    show_picture(0);
}

void SelectAllFriends::show_picture(int entry) {
    // Only the upper end is tested, as callers pass 0 or 1; with no pictures the sprite keeps its
    // own.
    if (entry >= static_cast<int>(SelectDeselectTextures.size())) return;
    if (auto sprite = object().get<Sprite>()) sprite->picture = SelectDeselectTextures[entry];
}

void SelectAllFriends::on_release() { logs::debug("Selecting all"); }

void SelectRequest::on_release() {
    if (!ParentDetails) return;
    ParentDetails->IsSelected = !ParentDetails->IsSelected;
    // The tick follows the row's flag rather than toggling itself, so the two agree after each
    // tap.
    if (Tick) Tick->set_active(ParentDetails->IsSelected);
}
