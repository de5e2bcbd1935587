/*
 * Works out the bounds of ribbons in their object's own space and moves trails on in time. An
 * enabled Trail stands in a shared roster, through which step_all ages its marks and adds a new
 * one.
 */
#include "platform/render/line.h"

#include "platform/scene/object.h"

namespace {

Roster<Trail> trails;

Bounds widened(Bounds bounds, float width) {
    // Half the width goes on each side; empty bounds stay empty.
    return bounds.empty() ? bounds : Bounds{bounds.min - width / 2, bounds.max + width / 2};
}

}  // namespace

Bounds Line::local_bounds() const {
    Bounds bounds;
    for (Vec3 point : points) bounds.include(in_world ? object().to_local(point) : point);
    return widened(bounds, std::max(start_width, end_width));
}

Bounds Trail::local_bounds() const {
    Bounds bounds;
    for (const Mark& mark : marks_) bounds.include(object().to_local(mark.position));
    return widened(bounds, width);
}

void Trail::step_all(float delta) {
    for (Trail* trail : trails) trail->step(delta);
}

void Trail::step(float delta) {
    for (Mark& mark : marks_) mark.age += delta;
    std::erase_if(marks_, [this](const Mark& mark) { return mark.age > life; });
    const Vec3 here = object().position();
    // While the object rests, its newest mark is replaced by one of age 0, so marks don't pile up
    // on one spot.
    if (!marks_.empty() && marks_.back().position == here) marks_.pop_back();
    marks_.push_back({here});
}

void Trail::on_enable() {
    Drawable::on_enable();
    trails.add(*this);
}

void Trail::on_disable() {
    Drawable::on_disable();
    trails.remove(*this);
    // Without this, a trail enabled again elsewhere would stretch from its old place.
    marks_.clear();
}
