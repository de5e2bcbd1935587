/*
 * Follows the GPU memory held for pictures as they are seen at different sizes over many frames. A
 * test asks for a texture with seen_at, closes frames with end_frame and compares the byte count
 * with sums taken earlier, so it needs no knowledge of how large one texture is.
 */
#include "platform/render/gpu/textures.h"

#include <fmt/core.h>

#include <optional>

#include "platform/render/display.h"
#include "support/support.h"

namespace {

Picture square_of(const char* color) {
    return pictures::from_svg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="{}"/></svg>)",
        color));
}

class PictureTextures : public testing::Test {
protected:
    // Members are built before this body runs, so the texture store and both pictures exist before
    // the window does.
    PictureTextures() { display::open_hidden(); }
    void TearDown() override {
        // The store must go while the window's GL context still exists; that is why it sits in an
        // optional instead of waiting for the destructor.
        textures.reset();
        display::close();
    }

    /// Draws each picture at its size, as a frame would.
    void frames(int count, std::initializer_list<std::pair<const Picture*, float>> seen) {
        for (int frame = 0; frame < count; ++frame) {
            for (const auto& [picture, side] : seen) textures->seen_at(*picture, Vec2(side));
            textures->end_frame();
        }
    }

    std::optional<gpu::Textures> textures{std::in_place};
    const Picture red = square_of("#f00");
    const Picture blue = square_of("#00f");
};

TEST_F(PictureTextures, APictureKeepsOnlyTheSizesThatItIsStillSeenAt) {
    textures->seen_at(red, Vec2(100));
    const std::size_t red_small = textures->bytes();
    const GLuint large = textures->seen_at(red, Vec2(400));
    textures->seen_at(blue, Vec2(100));
    const std::size_t all = textures->bytes();
    // Seeing the same three sizes again must add no bytes, so repeated sightings share one
    // texture.
    frames(40, {{&red, 100}, {&red, 400}, {&blue, 100}});
    EXPECT_EQ(textures->bytes(), all);

    // The blue one, out of sight altogether, is kept for its return; the red one is no longer seen small.
    frames(40, {{&red, 400}});
    EXPECT_EQ(textures->bytes(), all - red_small);
    // The same GL name comes back, so the large texture was kept and not made anew.
    EXPECT_EQ(textures->seen_at(red, Vec2(400)), large);
}

TEST_F(PictureTextures, ANewSceneKeepsOnlyWhatItsFirstFrameDraws) {
    const GLuint first = textures->seen_at(red, Vec2(100));
    const std::size_t red_alone = textures->bytes();
    frames(1, {{&blue, 100}});
    ASSERT_GT(textures->bytes(), red_alone);

    // Without this call blue would outlast a single unseen frame, as the test above shows. With
    // it, the next frame decides what stays, and red survives because that frame draws it.
    textures->keep_only_this_frame();
    frames(1, {{&red, 100}});
    EXPECT_EQ(textures->bytes(), red_alone);
    EXPECT_EQ(textures->seen_at(red, Vec2(100)), first);
}

}  // namespace
