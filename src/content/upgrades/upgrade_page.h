#pragma once

/// Adds the upgrade page to the menu scene: its camera, the gun sections, the loadout summary, the guide through the
/// first purchase, and the knife, bomb and medikit popups on a camera of their own.
void build_upgrade_page();
