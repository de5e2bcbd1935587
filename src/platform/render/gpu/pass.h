#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/gpu/view.h"

namespace gpu {

/// What one camera sees, in the order in which it is drawn.
struct Pass {
    struct Item {
        const Drawable* drawable;
        float depth;
    };

    explicit Pass(const Camera& camera);

    const Camera* camera;
    View view;
    std::vector<Item> solid;
    std::vector<Item> see_through;
    bool has_models = false;
};

/// A pass for each live camera, but for those that a later one paints over completely.
std::vector<Pass> plan_passes();

}  // namespace gpu
