#pragma once

/// The scene "Levelcomplete", where every mission ends.
void build_result_scene();
