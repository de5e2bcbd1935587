#pragma once

#include "platform/render/gpu/flat_painter.h"
#include "platform/render/gpu/model_painter.h"
#include "platform/render/gpu/pass.h"
#include "platform/render/gpu/sky.h"
#include "platform/render/gpu/warm_up.h"

namespace gpu {

/// Draws frames, and owns all that lives in the graphics context. It only ever reads the scene.
class Renderer {
public:
    Renderer();

    /// The finished frame, as large as the screen.
    const Target& draw();
    const FrameHanded& last_handed() const { return last_handed_; }

    /// From the frame after the next one, each call to warm_up tries more of the ways in which frames are drawn,
    /// at least one, until the scene changes or all have been tried.
    void begin_warm_up();
    /// False once there is nothing more to try in this scene.
    bool warm_up(std::chrono::duration<double, std::milli> budget);

private:
    void develop_photographs(const std::vector<Pass>& passes);
    void develop(const Picture& picture);
    void draw_in_depth(std::span<const Pass> passes);
    void draw_pass(const Pass& pass, const ShadowMap* shadows);
    std::vector<Pass::Item> solid_in_order(const Pass& pass);
    void draw_items(const std::vector<Pass::Item>& items, bool solid);
    void draw_overlay();
    void plan(WarmUp& warm_up);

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
    std::optional<WarmUp> warm_up_;
    std::string warm_up_scene_;  ///< the one in which it was asked for
    bool warm_up_waits_ = false;
    bool warmed_up_ = false;
};

}  // namespace gpu
