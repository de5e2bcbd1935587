/*
 * Gathers raw input between frames and turns it into one settled state for each frame. Touches and
 * keys wait in queues and wheel notches add up until begin_frame takes them over; the query
 * functions then read a state that stays put until the next frame. Fingers are updated before the
 * pointer, which is copied from them. A finger or key that would change too often for one frame
 * stays queued with everything behind it, so a quick tap shows as pressed in one frame and lifted
 * in the next.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <utility>

#include "platform/input/feed.h"

namespace input {
namespace {

struct FingerEvent {
    int finger;
    TouchPhase phase;  ///< moved stands for a finger that is down, new or not
    Vec2 position;
};

using KeySet = std::set<std::string, std::less<>>;

std::deque<FingerEvent> finger_events;
std::deque<std::pair<std::string, bool>> key_events;
// fingers tracks everyone on the screen; reported is the copy handed out, which may be cut to one.
List<Touch> fingers, reported;
bool multi_touch = true;
std::optional<Touch> primary;
Vec2 last_pointer{};
KeySet keys_held, keys_pressed, keys_released;
bool developer_keys = false;
float wheel_fed = 0, wheel_turn = 0;

/// False if the event must wait, because its finger has already begun or ended in this frame.
bool apply(const FingerEvent& event) {
    const auto touch = std::ranges::find(fingers, event.finger, &Touch::finger);
    if (touch == fingers.end()) {
        // A lift of an unknown finger falls through and is dropped.
        if (event.phase == TouchPhase::moved) fingers.push_back({event.finger, TouchPhase::began, event.position});
        return true;
    }
    if (touch->phase == TouchPhase::began || touch->lifted()) return false;
    if (event.phase != TouchPhase::moved) {
        // A lift carries no position of its own, so the last one stays.
        touch->phase = event.phase;
    } else if (event.position != touch->position) {
        touch->phase = TouchPhase::moved;
        // Moves within a frame add up: x going 10, 14, 20 gives a movement of 10.
        touch->movement += event.position - touch->position;
        touch->position = event.position;
    }
    return true;
}

void update_fingers() {
    // A lifted finger has been visible for one frame by now.
    std::erase_if(fingers, [](const Touch& touch) { return touch.lifted(); });
    for (Touch& touch : fingers) touch = {touch.finger, TouchPhase::stationary, touch.position};
    while (!finger_events.empty() && apply(finger_events.front())) finger_events.pop_front();

    reported = fingers;
    if (!multi_touch && reported.count() > 1) reported.resize(1);
}

/// The pointer stays with its finger; once that is lifted, only a new touch takes over.
void update_pointer() {
    const bool following = primary && !primary->lifted();
    const auto touch = following ? std::ranges::find(fingers, primary->finger, &Touch::finger)
                                 : std::ranges::find(fingers, TouchPhase::began, &Touch::phase);
    // A copy, since the entry in fingers is reset or erased in the next frame.
    primary = touch == fingers.end() ? std::nullopt : std::optional(*touch);
    if (primary) last_pointer = primary->position;
}

void update_keys() {
    keys_pressed.clear();
    keys_released.clear();
    for (; !key_events.empty(); key_events.pop_front()) {
        const auto& [name, down] = key_events.front();
        // Down and up of one key in the same frame: the up waits here for the next frame.
        if (keys_pressed.contains(name) || keys_released.contains(name)) break;
        // A repeated down of a held key inserts nothing, so it is no new press.
        if (down && keys_held.insert(name).second) keys_pressed.insert(name);
        if (!down && keys_held.erase(name)) keys_released.insert(name);
    }
}

}  // namespace

void feed_touch(int finger, Vec2 position) { finger_events.push_back({finger, TouchPhase::moved, position}); }
void feed_lift(int finger) { finger_events.push_back({finger, TouchPhase::ended, {}}); }
void feed_key(const std::string& name, bool down) { key_events.emplace_back(name, down); }
void feed_wheel(float notches) { wheel_fed += notches * 0.1f; }
void enable_developer_keys() { developer_keys = true; }

// Queued input is dropped, and what is already down gets a cancel or release, applied by the next
// begin_frame.
void feed_cancel() {
    finger_events.clear();
    key_events.clear();
    for (const Touch& touch : fingers) finger_events.push_back({touch.finger, TouchPhase::cancelled, {}});
    for (const std::string& name : keys_held) feed_key(name, false);
}

void begin_frame() {
    update_fingers();
    update_pointer();
    update_keys();
    wheel_turn = std::exchange(wheel_fed, 0.0f);
}

const List<Touch>& touches() { return reported; }
void set_multi_touch(bool on) { multi_touch = on; }

bool pointer_pressed() { return primary && primary->phase == TouchPhase::began; }
bool pointer_held() { return primary && !primary->lifted(); }
bool pointer_released() { return primary && primary->phase == TouchPhase::ended; }
bool pointer_cancelled() { return primary && primary->phase == TouchPhase::cancelled; }
Vec2 pointer() { return last_pointer; }
Vec2 pointer_movement() { return primary ? primary->movement : Vec2(0); }
float wheel() { return wheel_turn; }

bool back_pressed() { return keys_pressed.contains("Escape") || keys_pressed.contains("Backspace"); }
bool key_pressed(std::string_view name) { return developer_keys && keys_pressed.contains(name); }
bool key_held(std::string_view name) { return developer_keys && keys_held.contains(name); }
bool key_released(std::string_view name) { return developer_keys && keys_released.contains(name); }

}  // namespace input
