#pragma once

#include <functional>

#include "platform/render/model.h"

/// What a photograph shows: meshes that are no part of any scene, and where they are seen from.
struct PhotoSet {
    struct Item {
        Mesh mesh;
        Mat4 matrix{1};
        Color color{};
    };

    std::vector<Item> items{};
    Vec3 eye{0, 0, -3};
    Vec3 target{};
    float field_of_view = 30;
};

/// The meshes of an object tree as they stand, for a PhotoSet. Inactive branches below the root are left out.
std::vector<PhotoSet::Item> photo_items(Object& root);

namespace pictures {

/// A picture of models in studio light on a clear background. `arrange` runs when it is first drawn.
Picture photograph(Vec2 pixels, std::function<PhotoSet()> arrange);

}  // namespace pictures
