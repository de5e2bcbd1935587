#pragma once

// Turns a plan's objective point into a bomb to plant or to defuse.

#include "platform/scene/object.h"

class Mission;

/// The player plants a bomb at `point`, against `target`, and then runs to `escape`; the blast ends the mission.
void arm_plant_point(Mission& mission, Object& point, Vec3 target, Vec3 escape);

/// What a bomb to defuse is wired to.
enum class Device { server, laptop };

/// A bomb ticks at `point`, on a server rack or a laptop's case at `place` facing `heading`, and goes off at the end
/// of the countdown unless the player reaches it; `blast_camera` watches that. Reaching it plays the last scene at
/// that device.
void arm_defuse_point(Mission& mission, Object& point, Vec3 place, float heading, Vec3 blast_camera,
                      Device device = Device::server);

/// The mission ends, a few seconds after its last kill, with the player over a fallen enemy: a scene staged out of
/// sight under `place`.
void add_last_scene(Mission& mission, Vec3 place);
