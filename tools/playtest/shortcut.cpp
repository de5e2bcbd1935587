/*
 * Refuses a level without a layout before it touches the selection, then opens the scene numbered
 * by the layout's theme.
 */
#include "playtest/shortcut.h"

#include "content/missions/layout.h"
#include "levelmap/levelselection.h"

void open_level(Driver& game, int level) {
    const Layout* layout = layout_for_level(level);
    if (!layout) throw Failure("level " + std::to_string(level) + " has no layout");
    Levelselection::Selectedlevel = level;
    game.open("LEVEL" + std::to_string(layout->theme));
}
