/*
 * Keeps the roster of enabled drawables and measures the boxes of models and sprites.
 */
#include "platform/render/drawable.h"

#include "platform/render/model.h"
#include "platform/render/sprite.h"

namespace {
Roster<Drawable> roster;
}

const Roster<Drawable>& Drawable::all() { return roster; }

void Drawable::on_enable() { roster.add(*this); }

void Drawable::on_disable() { roster.remove(*this); }

Bounds Model::local_bounds() const { return mesh ? mesh->bounds : Bounds{}; }

Bounds Sprite::local_bounds() const {
    Bounds bounds;
    bounds.include({-pivot * size, 0});
    bounds.include({(1.0f - pivot) * size, 0});
    if (!faces_camera) return bounds;
    // It may turn any way about its pivot: a centred 1 by 1 sprite reaches about 0.71 each way.
    const float reach = glm::length(glm::max(-bounds.min, bounds.max));
    return {Vec3{-reach}, Vec3{reach}};
}
