/*
 * Poses a figure or a gun before a fixed, narrow camera and has the scene photographed into a
 * picture, building the set inside the callback.
 */
#include "content/levelmap/map_photos.h"

#include "content/guns/guns.h"
#include "content/people/figure.h"
#include "content/people/stances.h"
#include "platform/render/photo.h"

Picture portrait(Outfit outfit) {
    return pictures::photograph({300, 340}, [outfit] {
        // The conditional yields a temporary mesh either way, kept alive by the reference; a
        // hostage gets an empty one.
        const Mesh& gun = outfit == Outfit::hostage ? Mesh{} : enemy_rifle().mesh;
        const Pose pose = outfit == Outfit::hostage ? stance::at_ease() : stance::ready();
        PhotoSet set{.eye = {0.75f, 1.62f, 2.3f}, .target = {0.05f, 1.38f, 0}, .field_of_view = 26};
        set.items.push_back({.mesh = statue(outfit, breathing(pose), 0, gun)});
        return set;
    });
}

Picture gun_photo(int weapon) {
    return pictures::photograph({420, 160}, [weapon] {
        PhotoSet set{.eye = {1.5f, 0.06f, 0.28f}, .target = {0, 0.02f, 0.28f}, .field_of_view = 24};
        set.items.push_back({.mesh = gun_model(weapon).mesh});
        return set;
    });
}
