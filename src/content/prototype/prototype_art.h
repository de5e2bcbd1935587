#pragma once

#include <string_view>

#include "platform/render/picture.h"

namespace prototype_art {

/// A round dark button with a built-in white glyph on it, turned by `turn` degrees.
Picture button(std::string_view glyph, float turn = 0);
/// The full-screen sight for a screen of that shape: dark all round a clear lens with a fine cross.
Picture sniper_sight(float aspect);
/// A small crosshair for the middle of the view.
Picture pointer();

}  // namespace prototype_art
