#pragma once

#include "platform/scene/object.h"

class Finishinganim;

/// The last scenes of a mission, staged in a lit room of their own at `where`, out of everyone's sight, and hidden
/// until the end. `set` chooses one: 1 the player over a fallen enemy, seen by a camera that glides in; 2 at a
/// laptop; 3 at a server.
Finishinganim& add_finale(Object& parent, Vec3 where, int set);
