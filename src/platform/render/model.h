#pragma once

#include "platform/render/drawable.h"
#include "platform/render/mesh.h"
#include "platform/render/picture.h"

/// A mesh and its material. An opaque one whose colour is faded is drawn see-through.
class Model : public Drawable {
public:
    explicit Model(Mesh mesh) : mesh(std::move(mesh)) {}

    Mesh mesh;
    Picture texture;  ///< repeats
    Vec2 texture_offset{};
    Blend blend = Blend::opaque;
    bool lit = true;
    bool two_sided = false;
    bool casts_shadow = true;
    /// A promise that it never moves, so that its shadow need not be drawn anew each frame.
    bool fixed = false;

    Bounds local_bounds() const override;
    Kind kind() const override { return Kind::model; }
};
