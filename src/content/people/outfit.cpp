/*
 * Dresses the six kinds of people and keeps the finished meshes. Each dress function sets the base
 * colours of a BodyParts, layers gear over it and builds one mesh per bone. The wardrobes table
 * joins these functions and their names to the Outfit values by position, and meshes_of runs a
 * function the first time its outfit is asked for. A new outfit therefore needs an entry at the
 * same place in the enum, in all_outfits and in the table.
 */
#include "content/people/outfit.h"

#include "content/people/gear.h"

namespace {

constexpr Color fair = rgb(0xe0ac86), tanned = rgb(0xc48a60), brown = rgb(0x8d5c3e);
// This black is a little lighter than the constant of the same name in gear.cpp, which colours
// fixed details such as buckles and the peak of a cap.
constexpr Color black = rgb(0x26282d), red = rgb(0xd8282a), gold = rgb(0xf0bb45);

PerBone<Mesh> dress_player() {
    constexpr Color fatigues = rgb(0x5d7052), webbing = rgb(0xb39868), straps = rgb(0x3d3a33), amber = rgb(0xffb02e);
    // Forearms and hands are coloured apart from the shirt: here bare forearms between sleeves and
    // dark gloves.
    BodyParts body({.skin = fair,
                    .shirt = fatigues,
                    .trousers = rgb(0x4e5f4a),
                    .boots = rgb(0x6f5539),
                    .belt = straps,
                    .forearms = fair,
                    .hands = straps});
    gear::beard(body, rgb(0x5a3f2b));
    gear::dark_glasses(body, black);
    gear::helmet(body, webbing, straps);
    gear::headset(body, straps);
    gear::scarf(body, rgb(0xd9952f));
    gear::vest(body, webbing, webbing.shaded(0.88f));
    gear::pack(body, rgb(0x877248), straps, amber);
    gear::belt_pouches(body, webbing.shaded(0.9f));
    // Lighter than the shirt, so that the rolled sleeve stands out against the bare forearm.
    gear::cuffs(body, fatigues.shaded(1.18f));
    gear::armbands(body, fatigues.shaded(0.75f));
    gear::knee_pads(body, straps);
    gear::thigh_pockets(body, fatigues);
    gear::holster(body, straps);
    return body.build(1.04f);
}

// The red of the beret, scarf and armbands, over charcoal, is what tells him from the others at a
// distance.
PerBone<Mesh> dress_rifleman() {
    constexpr Color fatigues = rgb(0x4b4f59);
    BodyParts body({.skin = tanned,
                    .shirt = fatigues,
                    .trousers = rgb(0x41444d),
                    .boots = black,
                    .belt = black,
                    .forearms = fatigues,
                    .hands = tanned});
    gear::hair(body, rgb(0x2b221d));
    gear::beret(body, red, gold);
    gear::scarf(body, red);
    gear::vest(body, black, rgb(0x77736a));
    gear::armbands(body, red);
    gear::belt_pouches(body, rgb(0x77736a));
    return body.build(1);
}

PerBone<Mesh> dress_raider() {
    constexpr Color orange = rgb(0xf2661c), leather = rgb(0x3c2c22);
    // The mask is no piece of gear: the face itself is painted black, and eye_slit then lays a
    // strip of skin over it. The strip uses the same tone as the bare arms, so change the two
    // together.
    BodyParts body({.skin = brown,
                    .shirt = orange,
                    .trousers = rgb(0x38342f),
                    .boots = leather,
                    .belt = leather,
                    .forearms = tanned,
                    .hands = black,
                    .upper_arms = tanned,
                    .face = black});
    gear::eye_slit(body, tanned);
    gear::headband(body, orange);
    gear::bandolier(body, leather, gold);
    gear::armbands(body, black);
    gear::knee_pads(body, orange.shaded(0.85f));
    gear::thigh_pockets(body, rgb(0x57503f));
    return body.build(0.98f);
}

PerBone<Mesh> dress_heavy() {
    constexpr Color steel = rgb(0x3c68a8), under = rgb(0x272d3a);
    BodyParts body({.skin = fair,
                    .shirt = under,
                    .trousers = under,
                    .boots = black,
                    .belt = black,
                    .forearms = steel,
                    .hands = black,
                    .face = black});
    gear::helmet(body, steel, black);
    // The glowing paint reaches the lenses through visor, which hands it on to dark_glasses. The
    // lower mask takes the undersuit's colour.
    gear::visor(body, under, glowing(rgb(0xff4a2a)));
    gear::vest(body, steel, under);
    // The pale plates break up the blue at the shoulders.
    gear::shoulder_plates(body, rgb(0xdfe3e6));
    gear::knee_pads(body, steel);
    gear::thigh_pockets(body, steel);
    return body.build(1.2f);
}

PerBone<Mesh> dress_boss() {
    constexpr Color crimson = rgb(0xb01c34);
    BodyParts body({.skin = fair,
                    .shirt = crimson,
                    .trousers = black,
                    .boots = black,
                    .belt = black,
                    .forearms = crimson,
                    .hands = black});
    gear::hair(body, rgb(0xc9c9c4));
    gear::beard(body, rgb(0xc9c9c4));
    gear::dark_glasses(body, black);
    gear::peaked_cap(body, rgb(0xf1ede2), gold);
    // The coat brings its own collar, buttons and hem, so no vest, scarf or pouches are added over
    // it.
    gear::long_coat(body, crimson, gold);
    return body.build(1.12f);
}

PerBone<Mesh> dress_hostage() {
    constexpr Color white = rgb(0xf2f2ec);
    BodyParts body({.skin = fair,
                    .shirt = white,
                    .trousers = rgb(0x3aa0b8),
                    .boots = rgb(0x5b3d28),
                    .belt = rgb(0x5b3d28),
                    .forearms = fair,
                    .hands = fair});
    gear::hair(body, rgb(0xb9823a));
    gear::tie(body, rgb(0x1f8f6a));
    // Cuffs in the shirt's colour end the sleeves above bare forearms.
    gear::cuffs(body, white);
    return body.build(0.92f);
}

// A plain function pointer, so the table can be constexpr and nothing is built until it is called.
struct Wardrobe {
    const char* name;
    PerBone<Mesh> (*dress)();
};

/// In the order of Outfit.
constexpr Wardrobe wardrobes[] = {{"Player", dress_player}, {"Rifleman", dress_rifleman}, {"Raider", dress_raider},
                                  {"Heavy", dress_heavy},   {"Boss", dress_boss},         {"Hostage", dress_hostage}};

}  // namespace

// Indexes the table without a range check, so the value must be a real Outfit. add_soldier_figure
// uses the name for the soldier's body object.
std::string name_of(Outfit outfit) { return wardrobes[static_cast<int>(outfit)].name; }

const PerBone<Mesh>& meshes_of(Outfit outfit) {
    // Static storage keeps the returned references valid for later calls, and figures in the same
    // outfit can share one set.
    static std::array<PerBone<Mesh>, all_outfits.size()> dressed;
    const auto index = static_cast<std::size_t>(outfit);
    // An empty first mesh means not yet dressed, so a dress function must give bone 0 a mesh;
    // otherwise the set would be rebuilt on each call.
    if (!dressed[index].front()) dressed[index] = wardrobes[index].dress();
    return dressed[index];
}
