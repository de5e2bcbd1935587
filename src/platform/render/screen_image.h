#pragma once

#include "platform/color.h"
#include "platform/math.h"
#include "platform/render/picture.h"
#include "platform/scene/behaviour.h"

/// A picture drawn over the view while its object is active, placed by a viewport point and a pixel rectangle.
class ScreenImage : public Behaviour {
public:
    Picture picture;
    Color color{};
    /// From 0 to 1 across and up the screen, from its bottom left.
    Vec2 viewport_position{};
    /// In pixels: an offset from the viewport point, and a size.
    Rect pixel_inset{};

    /// Where it lies, in pixels from the screen's bottom left, as touches are.
    Rect screen_rect() const;

private:
    void on_overlay() override;
};
