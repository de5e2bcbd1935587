#pragma once

class Upgradepage;

/// Adds the upgrade page to the menu scene: its camera, the gun sections, the loadout summary and the guide through
/// the first purchase. The shops, which it opens, are added apart; the page is given the melee shop's panel.
Upgradepage& build_upgrade_page();
