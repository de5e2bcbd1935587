#pragma once

void build_splash_scene();
void build_premenu_scene();
void build_loading_scene();
/// The title card alone, for the scenes that start-up leads to but that are not built yet.
void build_title_scene();
