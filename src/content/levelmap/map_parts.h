#pragma once

class Levelselection;

// The popups of the level map, built in front of it at depth `z`.

void build_briefing(Levelselection& map, float z);
void build_rate_popup(Levelselection& map, float z);
