#pragma once

#include "platform/list.h"
#include "platform/math.h"
#include "platform/scene/component.h"

/// A two-dimensional trigger: a polygon in its object's xy plane. It meets only others of its kind, whatever their z.
class FlatCollider : public Component {
public:
    explicit FlatCollider(List<Vec2> outline) : outline(std::move(outline)) {}

    List<Vec2> outline;
};
