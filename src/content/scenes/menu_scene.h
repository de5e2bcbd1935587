/*
 * Declares the builder that fills the menu scene.
 */
#pragma once

void build_menu_scene();
