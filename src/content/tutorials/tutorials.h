#pragma once

/// "Helplevel1": aim, zoom and shoot, in the shipyard.
void build_first_tutorial();
/// "Helplevel2": the medikit, a thrown knife, a run to cover and a take-down, then the full HUD.
void build_second_tutorial();
