#pragma once

/// The level map page of the menu scene, with its briefing and rate popups and the top bar.
void build_level_map_page();
/// The energy popup, which every page of the menu scene can bring up.
void build_energy_popup();
