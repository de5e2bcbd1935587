#pragma once

namespace engine {

/// Runs one game frame, everything but the drawing. docs/architecture.md gives the order.
void run_frame();
/// Removes every object and commits the settings. Call it before the program ends.
void shut_down();

}  // namespace engine
