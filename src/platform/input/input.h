#pragma once

#include <string_view>

#include "platform/list.h"
#include "platform/math.h"

enum class TouchPhase { began, moved, stationary, ended, cancelled };

/// A finger in this frame, in pixels from the screen's bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::began;
    Vec2 position{};
    Vec2 movement{};  ///< since the previous frame

    bool lifted() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

namespace input {

/// The fingers on the screen, oldest first. The mouse is one while its left button is down.
const List<Touch>& touches();
/// While off, only the first finger is reported.
void set_multi_touch(bool on);

// The primary pointer is the first finger.

bool pointer_pressed();
bool pointer_held();
/// Lifted by the player in this frame. A finger that the system took away (the window lost the focus) was not
/// lifted, and taps nothing.
bool pointer_released();
/// Taken away by the system in this frame.
bool pointer_cancelled();
/// Where it is, or was last.
Vec2 pointer();
/// Its movement in this frame, in pixels.
Vec2 pointer_movement();
/// The scroll wheel's turn in this frame: 0.1 a notch, positive away from the user.
float wheel();

/// The device's back key (Escape or Backspace) went down in this frame.
bool back_pressed();

// The other keys, by SDL's names ("Right Ctrl", "Space", "Up", "R"). They are dead without developer keys.

bool key_pressed(std::string_view name);
bool key_held(std::string_view name);
bool key_released(std::string_view name);

}  // namespace input
