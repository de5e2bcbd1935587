#include "playtest/shortcut.h"

#include "levelmap/levelselection.h"
#include "player/player.h"
#include "player/sniper.h"
#include "player/weaponscript.h"

void open_level(Driver& game, int level) {
    constexpr int themes[] = {4, 1, 1, 2, 2, 2, 3, 3, 1, 4, 5, 2, 3, 4, 1, 5, 4, 3, 2, 4, 2, 1, 5, 1, 3};
    Levelselection::Selectedlevel = level;
    Levelselection::Selectedthemenumber = themes[level % 25];
    Player::Availableinitialhealth = 100;
    Sniper::Powervalue = 50;
    Sniper::Magazinesvalue = 5;
    Sniper::Scopevalue = 12;
    Weaponscript::Powervalue = 15;
    Weaponscript::Magazinesvalue = 24;
    Weaponscript::Scopevalue = 30;
    game.open("LEVEL" + std::to_string(Levelselection::Selectedthemenumber));
}
