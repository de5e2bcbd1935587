/*
 * Checks how a layout made for a 16:9 screen is moved and scaled on a wider one. The factor is
 * static, so components on other objects, such as the bar, can use it too.
 */
#include "flow/uiresolutionset.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

// Each call adds a new page, but the items can be the same objects, so any change carries over to
// the next call.
void fit_page(Vec2 screen_size, bool orthographic, List<ObjectCustom> items) {
    screen::set_window_size(screen_size);
    screen::fit_to_window();
    scenes::assemble([&] {
        Object& page = scenes::create("page");
        auto& helper = page.add<UIResolutionSet>();
        helper.UIObjects = items;
        helper.UICamera = page.add<Camera>();
        helper.UICamera->orthographic = orthographic;
    });
}

TEST(ScreenAspect, OnlyAnotherShapeSeenByAnOrthographicCameraMovesThings) {
    Object& button = scenes::create("button", {10, 2, 0});
    const List<ObjectCustom> items{{.MainObject = button, .Multiply = 1},
                                   {button, TransformProperty::SCALE, Direction::XY}};
    fit_page({2560, 1440}, true, items);
    fit_page({2340, 1080}, false, items);
    EXPECT_EQ(UIResolutionSet::Multiplier, 1);
    EXPECT_EQ(button.position().x, 10);

    // 2340/1080 over 2560/1440 gives 1.21875, the scale expected below; the new x is 10 times the
    // 0.21875 above one.
    fit_page({2340, 1080}, true, items);
    EXPECT_TRUE(is_near(button.position(), {2.188f, 2, 0}));
    EXPECT_TRUE(is_near(button.local_scale(), {1.219f, 1.219f, 1}));

    Object& bar = scenes::create("bar", {6.85f, 1, 0});
    bar.add<adjustToScreen>().ShouldScale = true;
    run_frames(1);
    // 6.85 times 1.21875 is 8.349; height and y stay as they were.
    EXPECT_TRUE(is_near(bar.position(), {8.349f, 1, 0}));
    EXPECT_TRUE(is_near(bar.local_scale(), {1.219f, 1, 1}));
}

}  // namespace
