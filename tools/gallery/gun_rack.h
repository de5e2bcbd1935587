#pragma once

#include "platform/math.h"

/// The twelve guns side-on with their names, in rows of `columns` that run downwards from `top`.
void add_gun_rack(Vec3 top, int columns, float scale);
/// The rack alone, filling the screen.
void build_armoury();
