/*
 * Builds one scene with many kinds of drawable, keeps its picture as a reference and then warms
 * the renderer up in small steps. Ordinary frames are drawn between the steps and must match the
 * reference byte for byte, so the trial drawing may leave no trace in a visible frame.
 */
#include "drawing.h"
#include "platform/render/gpu/renderer.h"
#include "platform/render/light.h"
#include "platform/render/model.h"
#include "platform/render/text.h"

namespace {

using namespace std::chrono_literals;

TEST_F(Drawing, AWarmUpTriesOneWayOfDrawingAfterAnotherBetweenLaterFramesAndChangesNoPicture) {
    // Of each kind something: sky and sun's shadows of fixed and moving things, a lamp, textured and see-through
    // meshes, solid and see-through sprites, and text.
    camera.orthographic = false;
    camera.clear = Camera::Clear::sky;
    camera.object().set_position({0, 6, -8});
    camera.object().set_angles({35, 0, 0});
    scenes::create("Daylight").add<Daylight>().shadow_area = {{-9, 0, -9}, {9, 4, 9}};
    // Lays a grey square flat by turning it 90 degrees about x, and returns its model so that the
    // caller can change one property and get a different way of drawing.
    const auto add_square = [](Vec3 place, float size) -> Model& {
        Object& object = scenes::create("Square", place);
        object.set_angles({90, 0, 0});
        object.set_local_scale(Vec3{size});
        return object.add<Model>(square(rgb(0x808080)));
    };
    add_square({}, 6).fixed = true;
    add_square({-2, 1, 0}, 1).texture = pictures::from_svg(
        R"(<svg viewBox="0 0 2 2"><path d="M0 0H2V2H0z" fill="blue"/><path d="M0 0H1V1H0z" fill="red"/></svg>)");
    Model& glass = add_square({2, 1, 0}, 1);
    glass.blend = Blend::alpha;
    glass.color = green.with_alpha(0.5f);
    scenes::create("Lamp", {0, 1, -1}).add<Light>().color = rgb(0xffaa55);
    add_sprite({0, 2, 2}, red).blend = Blend::opaque;
    add_sprite({1, 2, 2}, blue.with_alpha(0.5f));
    scenes::create("Text", {0, 3, 0}).add<Text>().text = "READY";

    display::open_hidden();
    // The renderer needs the hidden window's GL context, so the window is opened first.
    gpu::Renderer renderer;
    const Image before = renderer.draw().read();
    renderer.begin_warm_up();
    renderer.draw();
    const std::size_t drawn = gpu::handed().draws;
    // True means that work remains. This first call must leave the draw count alone.
    EXPECT_TRUE(renderer.warm_up(0ms));
    EXPECT_EQ(gpu::handed().draws, drawn) << "the frame being made when it was asked for is shown first";

    int steps = 0;
    // With a budget of 0 ms a call does as little as it can. The limit of 1000 stops the loop if
    // the warm-up never reports its end, and the check below then fails.
    while (renderer.warm_up(0ms) && steps < 1000) {
        if (++steps % 8 == 0) {
            EXPECT_EQ(renderer.draw().read().rgba, before.rgba) << "after " << steps << " steps";
        }
    }
    EXPECT_LT(steps, 1000) << "it never ends";
    EXPECT_GT(gpu::handed().draws, drawn + steps / 2) << "most steps draw something";
    EXPECT_EQ(renderer.draw().read().rgba, before.rgba);

    // A second warm-up finds nothing left to try, so its first call already returns false.
    renderer.begin_warm_up();
    EXPECT_FALSE(renderer.warm_up(0ms)) << "all was ready";
}

}  // namespace
