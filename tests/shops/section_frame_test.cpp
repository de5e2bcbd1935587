// The gun sections and the shops stand inside the upgrade page's frame, clear of its line, on every screen shape.

#include <fmt/core.h>

#include "platform/render/sprite.h"
#include "playtest/driver.h"
#include "playtest/sight.h"
#include "shops/shop_scene.h"
#include "support/support.h"

namespace {

// Edges of an upright box in scene units, with y growing upwards.
struct Extent {
    float left, right, bottom, top;
};

// Works from the sprite's centre and size: one at x 2 with width 4 reaches from 0 to 4. A missing
// object throws, which ends the test with the name in the message instead of dereferencing null.
Extent extent_of(std::string_view name) {
    const Ref<Object> object = sight::find(name);
    if (!object) throw std::runtime_error(fmt::format("no {}", name));
    const Vec2 size = object->get<Sprite>()->size;
    const Vec3 at = object->position();
    return {at.x - size.x / 2, at.x + size.x / 2, at.y - size.y / 2, at.y + size.y / 2};
}

class SectionFrame : public testing::TestWithParam<Vec2> {
protected:
    // The members below are built before this body runs, so the scene is already open when the
    // upgrade page is brought in.
    SectionFrame() { shop.bring_in_upgrade_page(20000); }

    // The panels slide in, and measuring them before they come to rest would give false edges.
    void open(std::string_view button) {
        game.tap(button);
        game.wait(1.5f);
    }

    /// Each named panel lies within the outer one, with at least `gap` between their edges.
    void expect_within(std::string_view outer, std::initializer_list<std::string_view> names, float gap = 0.05f) {
        // With the default gap, a frame from 0 to 10 allows a panel from 0.05 to 9.95.
        const Extent frame = extent_of(outer);
        for (std::string_view name : names) {
            const Extent inner = extent_of(name);
            EXPECT_GE(inner.left, frame.left + gap) << name << " in " << outer;
            EXPECT_LE(inner.right, frame.right - gap) << name << " in " << outer;
            EXPECT_GE(inner.bottom, frame.bottom + gap) << name << " in " << outer;
            EXPECT_LE(inner.top, frame.top - gap) << name << " in " << outer;
        }
    }

    // Must stay above shop, which keeps a reference to it and opens its scene while being
    // constructed.
    Driver game{{.size = GetParam()}};
    ShopScene shop{game};
};

// Each section is opened from the one before it, so the order of the steps matters. The first and
// last buttons stand for the whole row.
TEST_P(SectionFrame, EverySectionAndShopStandsInsideTheFrame) {
    open("Sniperupgrade");
    expect_within("Box2", {"Gundetailset/Stats", "Snp1", "Snp6", "Ammoupgrade", "Silenceupgrade"});
    // A gap of 0 lets the picture touch its button's edge but not cross it.
    expect_within("Snp1", {"Snp1/Picture"}, 0);
    open("Assaultbtn");
    expect_within("Box2", {"Ast1", "Ast6"});
    expect_within("Ast6", {"Ast6/Picture"}, 0);
    open("Meleebtn");
    expect_within("Box2", {"Meleeset/Panel", "Itembuybtn1", "Itembuybtn5"});
    open("Bodyarmor");
    expect_within("Box2", {"Armorbuttondetails/Panel", "Armorbutton1", "Armorbutton6"});
    open("Equipmentbtn");
    expect_within("Box2", {"Equipmentbuttondetails/Panel", "Equipmentbutton1", "Equipmentbutton6"});
}

// The shapes are 4:3, 16:9 and 20:9. Whole numbers keep the generated names, such as 1280x720,
// within the letters and digits that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(, SectionFrame, testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1600, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
