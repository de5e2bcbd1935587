#pragma once

#include "platform/math.h"

/// The part of the window that the game draws on. A scene is laid out for one shape, so the screen keeps its shape,
/// between black bars if need be, until the next scene load.
namespace screen {

/// In pixels.
Vec2 size();
inline float width() { return size().x; }
inline float height() { return size().y; }
inline float aspect() { return width() / height(); }
/// Where the screen lies in the window, in pixels from its bottom left.
Rect area();

/// For the engine: the window's size in pixels. It is 1280x720 until this is called.
void set_window_size(Vec2 pixels);
Vec2 window_size();
/// For the engine, at a scene load: takes the window's shape, held between 4:3 and 21:9.
void fit_to_window();

}  // namespace screen
