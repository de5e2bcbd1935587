#pragma once

#include "content/people/outfit.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

class Instantiateplayers;

/// A kneeling, bound hostage at the world point `ground`, facing `heading`, with the camera that watches him and
/// shows his death from `camera_place`.
Object& add_hostage(Object& parent, Vec3 ground, float heading, Vec3 camera_place);

/// A soldier who guards the hostage. Once he is hurt he takes 7 s to make out the player, and if he still lives he
/// then shoots the hostage, which `camera` shows. He walks to `patrol_end` and back only if he starts at the world's
/// origin, so in practice he stands.
Template captor_template(Outfit outfit, Ref<Object> hostage, Ref<Object> camera, Ref<Object> patrol_end);

/// A soldier who stands apart until the alert reaches him, waits his spawner's delay, then runs to the hostage and
/// shoots him from beside him. With no alert he goes half way through the countdown.
Template executioner_template(Outfit outfit);
/// Gives the spawner of an executioner the hostage and the seconds from the alert to the run, which it hands on.
void give_execution_orders(Instantiateplayers& spawner, Object& hostage, float delay);

/// A zone round the point where the player crouches (`stop`) that cuts to `camera` once, a second after he arrives.
void add_hostage_scene(Object& parent, Vec3 stop, Ref<Object> camera);

/// A camera that looks from `place` at `target`, switched off. It draws over the player's views.
Object& add_scene_camera(Object& parent, std::string name, Vec3 place, Vec3 target);
