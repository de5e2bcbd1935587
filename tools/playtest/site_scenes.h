#pragma once

/// Scenes that show a site with nobody in it, for judging scenery: "Shipyard" and "Slipway" from the player's
/// place, and each with "Above" appended from the air. Their camera is the object "Viewer".
void register_site_scenes();
