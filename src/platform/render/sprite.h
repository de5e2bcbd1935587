#pragma once

#include "platform/render/drawable.h"
#include "platform/render/picture.h"

/// An unlit picture in its object's xy plane, seen from both sides and the right way round when looking along z.
class Sprite : public Drawable {
public:
    Sprite(Picture picture, Vec2 size) : picture(std::move(picture)), size(size) {}

    Picture picture;  ///< with none it is a plain rectangle of its colour
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};  ///< where the object sits in it, from the bottom left
    Blend blend = Blend::alpha;
    bool faces_camera = false;

    Bounds local_bounds() const override;
    Kind kind() const override { return Kind::sprite; }
};
