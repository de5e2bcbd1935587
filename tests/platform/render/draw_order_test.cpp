#include "platform/render/gpu/pass.h"
#include "platform/render/model.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

/// A model whose mesh reaches from `low` to `high`.
const Drawable* spanning(Vec3 low, Vec3 high) {
    std::vector<Vertex> corners{{.position = low}, {.position = high}, {.position = {low.x, high.y, high.z}}};
    return &scenes::create("Scenery").add<Model>(make_mesh(std::move(corners), {0, 1, 2}));
}

std::vector<const Drawable*> order_of(const std::vector<gpu::Pass::Item>& items) {
    std::vector<const Drawable*> order;
    for (const gpu::Pass::Item& item : items) order.push_back(item.drawable);
    return order;
}

}  // namespace

TEST(DrawOrder, GroundSeenFromAboveGoesAfterWhatStandsOnItAndBeforeWhatReachesFarBelowIt) {
    // A roof at 0 over a street 40 below; a bird, a box and a wall sunk a little into the roof; a taller block beside
    // it and a car on the street.
    const Drawable* ground = spanning({-50, -40, -50}, {50, 0, 50});
    const Drawable* bird = spanning({0, 8, 10}, {1, 9, 11});
    const Drawable* block = spanning({-30, -40, 20}, {-10, 5, 40});
    const Drawable* box = spanning({2, 0, 30}, {3, 1, 31});
    const Drawable* car = spanning({20, -40, 40}, {24, -38, 42});
    const Drawable* wall = spanning({5, -0.5f, 45}, {6, 2, 48});
    const std::vector<gpu::Pass::Item> near_first{{bird, 10}, {block, 20}, {ground, 25},
                                                  {box, 30},  {car, 40},   {wall, 45}};
    const auto is_ground = [&](const Drawable& drawable) { return &drawable == ground; };

    struct Case {
        const char* what;
        float eye_height;
        std::vector<const Drawable*> drawn;
    };
    const Case cases[]{
        {"from the roof", 1.7f, {bird, box, wall, ground, block, car}},
        {"from level with it", 0, {bird, box, wall, ground, block, car}},
        {"from the street, where the roof is seen from below", -38, {bird, block, ground, box, car, wall}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<gpu::Pass::Item> items = near_first;
        gpu::put_ground_early(items, each.eye_height, is_ground);
        EXPECT_EQ(order_of(items), each.drawn);
    }
}

TEST(DrawOrder, EachGroundGoesBelowWhatLiesWhollyAboveItWithoutLosingAnItem) {
    // A high terrace and the ground under it; a lamp on the terrace, a bench on the ground.
    const Drawable* ground = spanning({-50, 0, -50}, {50, 0, 50});
    const Drawable* terrace = spanning({0, 6, 0}, {10, 6, 10});
    const Drawable* lamp = spanning({5, 6, 5}, {5.2f, 9, 5.2f});
    const Drawable* bench = spanning({-3, 0, 8}, {-1, 1, 9});
    std::vector<gpu::Pass::Item> items{{bench, 5}, {ground, 8}, {terrace, 12}, {lamp, 14}};
    gpu::put_ground_early(items, 10,
                          [&](const Drawable& drawable) { return &drawable == ground || &drawable == terrace; });
    EXPECT_EQ(order_of(items), (std::vector{lamp, terrace, bench, ground}));
}
