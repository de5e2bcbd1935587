#pragma once

// The city rooftops' own props. The roof that missions are played on lies at height 0, and the street far below.

#include <span>

#include "content/places/scenery.h"

class Daylight;
class Site;

namespace city {

constexpr Color tar = rgb(0x4d4f57);
constexpr Color gravel = rgb(0x6d6a6c);
constexpr Color brick = rgb(0x8c4c3c);
constexpr Color stone = rgb(0xa49c90);
constexpr Color steel = rgb(0x7b8790);
constexpr Color dark_steel = rgb(0x3f474f);
constexpr Color stave = rgb(0x7c5a3e);
constexpr Color unit_white = rgb(0xc9cdd0);
constexpr Color beacon_red = rgb(0xff3b2e);
constexpr Color lamp_warm = rgb(0xffd38a);

/// How far the street lies under the roofs.
constexpr float street_depth = 40;

/// A mushroom vent, a knee high pipe with a cap.
void vent(Scenery& scenery);
/// A row of three vents on a low curb.
void vent_row(Scenery& scenery);
/// A wooden water tank on a steel stand, its staves about `height` up; only its legs and tank stop shots.
Prop water_tank(float height);
/// The hut over a roof's stairs, with a lit door on its +z side. Its flat top is a floor.
Prop stair_hut(Vec3 size);
/// A storey built on the roof, `size` across, high and deep, with lit windows all round and a door on its +z side.
/// Its top is a floor with a low rim.
Prop penthouse(Vec3 size);
/// A dish on a short post that looks along +z and up.
void dish(Scenery& scenery);
/// A braced mast `height` tall with a red beacon on top; only seen.
Prop antenna(float height);
/// A pitched skylight, lit from the rooms below, `size` across x and deep along z; 0.4 + 0.35 of its depth high.
Prop skylight(Vec2 size);
/// A landing pad painted on a roof: a ring and a letter, `radius` across; only seen.
Prop helipad(float radius);
/// A square air duct along z on low stands, 1.1 high.
Prop duct(float length);
/// A roof edge wall along x, knee to waist high, with a stone coping.
Prop parapet(float length, float height = 1.1f, Color walls = brick);

/// Low cover: a boxed air conditioner with a fan in its top.
void air_conditioner(Scenery& scenery);
/// Low cover: a short length of brick wall, such as a light well's rim.
void brick_rim(Scenery& scenery);
/// Low cover: a squat duct on its stands.
void duct_run(Scenery& scenery);

/// The lights in a quarter's windows.
struct Windows {
    float share;  ///< of the towers' windows that are lit
    Color warm;
    Color cool;
    float warm_share;  ///< of those that are lit
};

/// What sets one roof's evening apart from another's: how far the sun has gone down, what the roof is finished in,
/// and the quarter round it.
struct Evening {
    Vec3 sun_direction;
    Color sun, sky_light, ground_light, zenith, horizon;
    float fog_start, fog_end;

    Color roof;  ///< its finish, laid in slabs `slab` across with dark joints if `joint` is over 0
    float slab, joint;
    Color walls;  ///< of the building under it, and of its edge wall

    std::span<const Color> facades;
    Vec2 near_tops;        ///< the lowest and highest of the roofs round ours, against ours
    Vec2 tower_heights;    ///< of the blocks behind those
    Vec2 skyline_heights;  ///< of the ring of towers far off
    Windows lit;
    Color sign;          ///< the neon on the near roofs' signs
    float sign_share;    ///< of the near roofs that carry one
    std::uint64_t seed;  ///< which blocks stand where
};

/// The dusk that the city's place gives a site that chooses none.
extern const Evening common_evening;
/// The tank roof's: the sun just down over an old quarter of low brick roofs.
extern const Evening brick_quarter_evening;
/// The billboard roof's: among tall blocks whose signs are coming on.
extern const Evening neon_evening;
/// The relay roof's: the blue hour among the glass towers of the business district.
extern const Evening glass_evening;
/// The quiet perch's: night has nearly fallen, and few windows are lit.
extern const Evening night_evening;
/// The terrace roof's: the last rose light over a tiled courtyard and a quarter of low stucco blocks.
extern const Evening rose_evening;

/// The roof and the city round it, on such an evening.
Prop surroundings(const Evening& evening);
void light(const Evening& evening, Daylight& day);
/// Gives a site its own evening in place of the common one.
void restyle(Site& site, const Evening& evening);

/// A tower block for the skyline: few triangles, lit windows on the faces that look towards `viewer`, no collider.
Prop tower(Vec3 size, Color walls, Vec3 viewer, const Windows& lit);
/// A roof for the middle distance, `top` above our own, which rises from the street, with a few things on it, and
/// with a lit sign in `sign` if that is not transparent.
Prop neighbour(Vec3 size, float top, Color walls, Vec3 viewer, const Windows& lit, Color sign);

}  // namespace city
