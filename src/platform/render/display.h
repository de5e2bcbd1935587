#pragma once

#include <string>

#include "platform/math.h"
#include "platform/render/handed.h"
#include "platform/render/image.h"

/// The window and its graphics context.
namespace display {

/// Opens a window of that size. Throws std::runtime_error, with a line for the player, if that can't be done.
void open(const std::string& title, Vec2 size);
/// Opens a context with no window, as large as screen::window_size. Throws likewise.
void open_hidden();
bool is_open();
void close();

/// Does nothing without a window.
void set_full_screen(bool on);
/// Tells `screen` the window's present size.
void refresh_size();

/// Draws the scene through every live camera, then the overlay, and shows it.
void draw();
/// Readies the driver for every way in which frames are drawn, a little after each frame from the next but one,
/// until the scene changes or all is ready, so that no scene's first frame waits for that. Meant for a card that
/// the player looks at anyway. Does nothing without a window, or once all is ready.
void warm_up();
/// What the last frame drawn handed to the driver.
FrameHanded last_handed();
/// Waits until all that was drawn is finished.
void finish();
/// Draws, and gives the screen's pixels. Opens a hidden context if none is open.
Image capture();
/// Writes a capture as a PNG. False if the file can't be written.
bool save_screenshot(const std::string& file);

}  // namespace display
