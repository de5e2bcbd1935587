/*
 * Builders of the three scenes that show the title card.
 */
#pragma once

void build_splash_scene();
void build_premenu_scene();
void build_loading_scene();
