#pragma once

namespace input {

/// For the engine: calls on_press and on_release of the object under the primary pointer.
void deliver_presses();

}  // namespace input
