#pragma once

#include "platform/scene/object.h"
#include "platform/scene/template.h"

/// The player with all he carries. Spawn it unturned and 1 above the ground; he faces +z.
Template player_rig_template();

/// The camera of the intro flight and the cover view, for the spawner to hand to the rig. It faces `sight` as it flies.
Object& add_main_camera(Object& parent, Vec3 position, Object& sight);

/// A cover point below the course's container. He will crouch at `ground`, a world point; the cover belongs 1 ahead.
Object& add_cover_point(Object& course, Vec3 ground, bool left_side);
