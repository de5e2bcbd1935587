#pragma once

// Props that suit any place. A plain function is a Prop as it stands.

#include "content/places/scenery.h"

namespace props {

// Low cover: 1.1 high, about 2.6 wide, under 1 deep

void concrete_barrier(Scenery& scenery);
void sandbags(Scenery& scenery);
void crate_row(Scenery& scenery);
void drum_row(Scenery& scenery);

// Single things

Prop crate(Vec3 size);
/// Never red: that colour is kept for the barrels that explode.
Prop drum(Color color);
void pallet(Scenery& scenery);
void traffic_cone(Scenery& scenery);
void cable_reel(Scenery& scenery);
void generator(Scenery& scenery);
void skip(Scenery& scenery);
/// 9 high, its lamp reaching along +z.
void lamp_post(Scenery& scenery);
/// A wire fence along x. It is only seen, so that shots pass.
Prop fence(float length);

// Groups, about 3 across

void crate_pile(Scenery& scenery);
void drum_group(Scenery& scenery);
void pallet_stack(Scenery& scenery);
void tyre_stack(Scenery& scenery);
/// Pipes along z, 1.6 high and 2.6 wide.
Prop pipe_stack(float length, Color color);

// Vehicles

/// 7.5 long, with a covered load bed.
Prop lorry(Color cab, Color tilt);
void forklift(Scenery& scenery);

}  // namespace props
