#pragma once

#include <functional>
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

/// Moves each solid item that `is_ground` picks, and that the eye at `eye_height` sees from above, to just after the
/// items that stand on it or higher, before all the others: seen from above, ground can only hide what reaches below
/// it, and nothing that lies wholly higher. What is sunk into it by less than a storey counts as standing on it. Each
/// group keeps its order.
void put_ground_early(std::vector<Pass::Item>& solid, float eye_height,
                      const std::function<bool(const Drawable&)>& is_ground);

}  // namespace gpu
