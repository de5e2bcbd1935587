#pragma once

/// The guns and the people side by side, with the player's poses and a soldier's in rows of their own. For judging art.
void build_gallery();
