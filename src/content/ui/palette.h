#pragma once

#include "platform/color.h"

/// The interface's colours: dark slate and one amber accent.
namespace palette {

constexpr Color night = rgb(0x0c1117);
constexpr Color slate_dark = rgb(0x151d26);
constexpr Color slate = rgb(0x212c38);
constexpr Color slate_light = rgb(0x35455a);
constexpr Color steel = rgb(0x5b6f86);
constexpr Color muted = rgb(0x9fb0c2);
constexpr Color white = rgb(0xf2f5f8);
constexpr Color amber = rgb(0xffb02e);
constexpr Color amber_dark = rgb(0xd9820f);
constexpr Color red = rgb(0xe5493d);
constexpr Color green = rgb(0x6fcf6a);

}  // namespace palette
