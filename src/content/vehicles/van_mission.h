#pragma once

// What a van mission is made of besides the vans: the zones that decide it, the bombs and what they bring down.
// All places are world points.

#include "content/vehicles/van.h"
#include "platform/list.h"

class Bombexplosion;

/// Vans in a line, one of which is marked at random when the scene is created.
List<Van> add_convoy(Object& parent, const List<Vec3>& grounds, float heading);

/// A box that the marked van's drive wheels enter: "Vanfall", "Vanreached", "Vanstay" or "Vansafe".
Object& add_van_zone(Object& parent, std::string name, Vec3 centre, Vec3 size, float heading = 0);

/// A span of road between two supports, in pieces that the road bomb drops: `length` along the heading, `width`
/// across, its top at the height of `top_middle`.
List<Ref<Object>> add_span(Object& parent, Vec3 top_middle, float heading, float length, float width, int pieces);

/// A charge strapped to the road, facing `facing`, which the player's shot sets off through the bullet camera.
/// `road_holds` says whether the vans stop once the road has fallen. `camera_place` looks on at the blast.
Bombexplosion& add_road_bomb(Object& parent, Vec3 place, Vec3 facing, bool road_holds, Vec3 camera_place);

/// A boom gate beside the road, raised, whose foot stands at `foot`; its arm comes down across a road that runs
/// along `road_heading`, reaching `reach` from the post.
Object& add_boom_gate(Object& parent, Vec3 foot, float road_heading, float reach);

/// Gas bottles at the boom gate's foot: shot, they blow the gate down across the road.
Bombexplosion& add_safe_bomb(Object& parent, Vec3 place, Object& gate, Vec3 camera_place);
