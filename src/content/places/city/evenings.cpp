// The evenings of the city's roofs. Each roof has its own hour, finish and quarter, so that no two look alike from the
// air: the light and the sky, the roof underfoot, the heights and colours of the blocks round it and their lights.

#include "content/places/city/city.h"

namespace city {

namespace {

// An evening's facades are a span, which points at its colours and does not own them. These arrays
// live as long as the program, so the spans stay valid; a local array would leave them dangling.
constexpr Color mixed_facades[] = {rgb(0x8c4c3c), rgb(0x9a8a78), rgb(0x6d7077),
                                   rgb(0xb3a08a), rgb(0x5a5f6e), rgb(0x7a6658)};
constexpr Color brick_facades[] = {rgb(0x8c4c3c), rgb(0x9b5a42), rgb(0x7a4634), rgb(0xa06a4a), rgb(0x6e5a4c)};
constexpr Color downtown_facades[] = {rgb(0x5a5f6e), rgb(0x6d7077), rgb(0x8a8fa0), rgb(0x3f4a5c), rgb(0x9a8a78)};
constexpr Color glass_facades[] = {rgb(0x3f5873), rgb(0x4d6a86), rgb(0x5b6f80),
                                   rgb(0x6d7f92), rgb(0x2f4560), rgb(0x8a96a0)};
constexpr Color night_facades[] = {rgb(0x4a4e5a), rgb(0x5a5048), rgb(0x3f4652), rgb(0x6a5a50)};
constexpr Color stucco_facades[] = {rgb(0xc0a090), rgb(0xb3a08a), rgb(0xa08878), rgb(0xd0b49a), rgb(0x8c6a5c)};

}  // namespace

// The header's extern declaration gives these constants external linkage, which a const at
// namespace scope would otherwise lack. The sun's direction is the way its light travels, about 1
// long: y -0.3 puts the sun some 17 degrees up. Tops are measured against our roof, so -14 is 26
// above a street that lies 40 down. The sign is transparent and its share 0, so no near roof
// carries one.
const Evening common_evening{
    // A low sun behind the course, so that it lights the soldiers' faces.
    .sun_direction = {-0.5f, -0.3f, 0.81f},
    .sun = rgb(0xffb27a),
    .sky_light = rgb(0x7b7fb4),
    .ground_light = rgb(0x5e4e5c),
    .zenith = rgb(0x263563),
    .horizon = rgb(0xe59a78),
    .fog_start = 90,
    .fog_end = 640,
    .roof = tar,
    .slab = 6,
    .joint = 0.05f,
    .walls = brick,
    .facades = mixed_facades,
    .near_tops = {-14, 4},
    .tower_heights = {12, 45},
    .skyline_heights = {45, 130},
    .lit = {.share = 0.22f, .warm = rgb(0xffcf7a), .cool = rgb(0xd7e6ff), .warm_share = 0.7f},
    .sign = rgb(0, 0),
    .sign_share = 0,
    .seed = 1,
};

// The flattest light of the six, about 13 degrees. A joint of 0 leaves the roof without dark
// lines, whatever the slab size. Of all tower windows 0.28 * 0.9, about a quarter, are lit warm.
const Evening brick_quarter_evening{
    .sun_direction = {-0.45f, -0.22f, 0.86f},
    .sun = rgb(0xffa464),
    .sky_light = rgb(0x8a86b0),
    .ground_light = rgb(0x6a5048),
    .zenith = rgb(0x3a4a7a),
    .horizon = rgb(0xf0a060),
    .fog_start = 90,
    .fog_end = 620,
    .roof = rgb(0xa08a72),
    .slab = 8,
    .joint = 0,
    .walls = rgb(0x9a5038),
    .facades = brick_facades,
    .near_tops = {-10, 2},
    .tower_heights = {8, 24},
    .skyline_heights = {30, 70},
    .lit = {.share = 0.28f, .warm = rgb(0xffc46a), .cool = rgb(0xffe0a8), .warm_share = 0.9f},
    .sign = rgb(0xe8503a),
    .sign_share = 0.12f,
    .seed = 13,
};

// Near roofs reach up to 10 above ours and over a third carry a sign, the largest share here. The
// lit windows split almost evenly, 0.165 of all warm and 0.135 cool.
const Evening neon_evening{
    .sun_direction = {-0.55f, -0.28f, 0.79f},
    .sun = rgb(0xff9a86),
    .sky_light = rgb(0x8a72b0),
    .ground_light = rgb(0x5a4660),
    .zenith = rgb(0x2a2458),
    .horizon = rgb(0xd9738a),
    .fog_start = 80,
    .fog_end = 600,
    .roof = rgb(0x85827f),
    .slab = 4,
    .joint = 0.06f,
    .walls = rgb(0xa49c90),
    .facades = downtown_facades,
    .near_tops = {-6, 10},
    .tower_heights = {30, 75},
    .skyline_heights = {70, 150},
    .lit = {.share = 0.3f, .warm = rgb(0xffcf7a), .cool = rgb(0xb8e0ff), .warm_share = 0.55f},
    .sign = rgb(0xff3fa4),
    .sign_share = 0.35f,
    .seed = 9,
};

// The one evening whose cool windows outnumber the warm: 0.32 * 0.35 gives 0.11 of all windows
// warm, against 0.21 cool.
const Evening glass_evening{
    .sun_direction = {-0.5f, -0.3f, 0.81f},
    .sun = rgb(0xe8a8a8),
    .sky_light = rgb(0x6f86c0),
    .ground_light = rgb(0x4a5068),
    .zenith = rgb(0x1c2f5e),
    .horizon = rgb(0x8aa0d0),
    .fog_start = 90,
    .fog_end = 640,
    .roof = rgb(0x4f6e66),
    .slab = 5,
    .joint = 0.08f,
    .walls = rgb(0x8d9196),
    .facades = glass_facades,
    .near_tops = {-4, 8},
    .tower_heights = {40, 90},
    .skyline_heights = {90, 170},
    .lit = {.share = 0.32f, .warm = rgb(0xfff0c0), .cool = rgb(0xa8d8ff), .warm_share = 0.35f},
    .sign = rgb(0x3fd0ff),
    .sign_share = 0.15f,
    .seed = 16,
};

// No near roof rises above ours, since their highest top is 0. The fog starts and ends nearer than
// on the other evenings, and the smallest share of windows is lit.
const Evening night_evening{
    .sun_direction = {-0.5f, -0.3f, 0.81f},
    .sun = rgb(0xc89aa8),
    .sky_light = rgb(0x6a70a8),
    .ground_light = rgb(0x3a3448),
    .zenith = rgb(0x0f1634),
    .horizon = rgb(0x4a4470),
    .fog_start = 70,
    .fog_end = 560,
    .roof = rgb(0xb4b8be),
    .slab = 6,
    .joint = 0.06f,
    .walls = rgb(0x6d7077),
    .facades = night_facades,
    .near_tops = {-16, 0},
    .tower_heights = {14, 50},
    .skyline_heights = {50, 120},
    .lit = {.share = 0.12f, .warm = rgb(0xffc878), .cool = rgb(0xc8dcff), .warm_share = 0.6f},
    .sign = rgb(0xff5a3a),
    .sign_share = 0.06f,
    .seed = 19,
};

// The walls take the first of the stucco colours, so that our own building belongs to the quarter
// round it.
const Evening rose_evening{
    .sun_direction = {-0.4f, -0.26f, 0.88f},
    .sun = rgb(0xffb090),
    .sky_light = rgb(0x9a88b8),
    .ground_light = rgb(0x6a5058),
    .zenith = rgb(0x3b3a6e),
    .horizon = rgb(0xf0a8a0),
    .fog_start = 90,
    .fog_end = 640,
    .roof = rgb(0x8a6050),
    .slab = 4,
    .joint = 0.05f,
    .walls = rgb(0xc0a090),
    .facades = stucco_facades,
    .near_tops = {-12, 2},
    .tower_heights = {16, 40},
    .skyline_heights = {40, 100},
    .lit = {.share = 0.2f, .warm = rgb(0xffd090), .cool = rgb(0xffe8c8), .warm_share = 0.85f},
    .sign = rgb(0xffb347),
    .sign_share = 0.1f,
    .seed = 25,
};

}  // namespace city
