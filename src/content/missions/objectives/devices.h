#pragma once

// The machines that objectives are about. Each stands on its origin and faces +z.

#include "content/kit/mesh_builder.h"

namespace devices {

/// A rack of servers, 0.8 wide, 2 high and 1 deep, its front at z = 0.5. `with_tray` leaves the slot of its laptop
/// tray empty.
void server_rack(MeshBuilder& mesh, bool with_tray);
/// The tray that slides out of a rack, round its own origin; its lid is hinged at (0, 0.03, -0.2).
void server_tray(MeshBuilder& mesh);
/// A lid that lies closed along +z from its hinge, its screen underneath.
void tray_lid(MeshBuilder& mesh);
/// A laptop's base, round its own origin; its lid is hinged at (0, 0.015, 0.13).
void laptop_base(MeshBuilder& mesh);
/// A laptop's lid, closed along -z from its hinge, its screen underneath.
void laptop_lid(MeshBuilder& mesh);
/// A hard case 0.9 wide, 0.55 high and 0.5 deep with a laptop open on its left half, facing -z; the bomb goes on
/// its right half, at `case_top`.
void laptop_case(MeshBuilder& mesh);
constexpr Vec3 case_top{0.22f, 0.55f, 0};
/// A progress bar from x = 0 to `length`, which fills as its x scale goes from 0 to 1.
void progress_bar(MeshBuilder& mesh, float length);
/// A charge of explosive blocks, wires and a timer, 0.4 long, on its origin.
void bomb(MeshBuilder& mesh);

}  // namespace devices
