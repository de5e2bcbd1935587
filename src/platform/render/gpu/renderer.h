#pragma once

#include "platform/render/gpu/flat_painter.h"
#include "platform/render/gpu/model_painter.h"
#include "platform/render/gpu/pass.h"
#include "platform/render/gpu/sky.h"

namespace gpu {

/// Draws frames, and owns all that lives in the graphics context. It only ever reads the scene.
class Renderer {
public:
    Renderer();

    /// The finished frame, as large as the screen.
    const Target& draw();
    const FrameHanded& last_handed() const { return last_handed_; }

private:
    void develop_photographs(const std::vector<Pass>& passes);
    void develop(const Picture& picture);
    void draw_in_depth(std::span<const Pass> passes);
    void draw_pass(const Pass& pass, const ShadowMap* shadows);
    std::vector<Pass::Item> solid_in_order(const Pass& pass);
    void draw_items(const std::vector<Pass::Item>& items, bool solid);
    void draw_overlay();

    Shapes shapes_;
    Textures textures_;
    FlatPainter flats_{textures_};
    ModelPainter models_{shapes_, textures_};
    ShadowMap shadows_{shapes_};
    Sky sky_;
    std::optional<Target> multisampled_;
    std::optional<Target> frame_;
    FrameHanded last_handed_;
    std::string scene_;  ///< the one last drawn
};

}  // namespace gpu
