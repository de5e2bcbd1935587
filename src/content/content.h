#pragma once

/// The scene that the app opens with.
constexpr const char* first_scene = "Splash";

/// Registers every scene and named template of the game.
void register_content();
