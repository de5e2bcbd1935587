#pragma once

#include "platform/list.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/roster.h"

/// A two-dimensional trigger: a polygon in its object's xy plane. It meets only others of its kind, whatever their z.
class FlatCollider : public Component {
public:
    explicit FlatCollider(List<Vec2> outline) : outline(std::move(outline)) {}

    List<Vec2> outline;

    static const Roster<FlatCollider>& all();
    bool overlaps(const FlatCollider& other) const;

private:
    void on_enable() override;
    void on_disable() override;
};
