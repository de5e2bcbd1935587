/*
 * Fits interface objects to a screen whose aspect ratio differs from the design one. on_create
 * divides the real ratio by the design ratio to get Multiplier, then applies it to the position,
 * rotation or scale of the listed objects, one axis at a time. Multiplier is static and starts at
 * 0, so adjustToScreen, which reads it in on_start, needs a UIResolutionSet to have been created
 * before.
 */
#include "flow/uiresolutionset.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/render/camera.h"

namespace {

std::vector<Direction> axes_of(Direction direction) {
    using enum Direction;
    switch (direction) {
        case XY: return {X, Y};
        case YZ: return {Y, Z};
        case XZ: return {X, Z};
        case XYZ: return {X, Y, Z};
        default: return {direction};
    }
}

Vec3 adjusted(Vec3 value, const ObjectCustom& item, Direction axis) {
    // X, Y and Z double as the vector indices 0 to 2, so their order in the enum matters. A
    // combined direction has no index and leaves the value unchanged.
    if (axis > Direction::Z) return value;
    const float multiplier = UIResolutionSet::Multiplier;
    float& part = value[static_cast<int>(axis)];
    // Works out to (multiplier - Multiply) x part. With multiplier 1.25, Multiply 0.25 and part 8:
    // 10 - 0.8 x 2.5 = 8.
    part = multiplier * part + (-1 / multiplier) * (item.Multiply * (multiplier * part));
    return value;
}

}  // namespace

// 1280 / 720 = 1.7777... becomes 1.778.
float UIResolutionSet::rounded_aspect(float ratio) { return static_cast<float>(std::nearbyint(ratio * 1000.0) / 1000); }

void UIResolutionSet::on_create() {
    defaultAspectRatio = rounded_aspect(DefaultRes.x / DefaultRes.y);
    if (!UICamera) UICamera = Camera::main();
    if (!UICamera) return logs::debug("No Camera found with the tag MainCamera");
    if (!UICamera->orthographic) return logs::debug("It works for only OrthoGraphic Cameras");

    currentAspectRatio = rounded_aspect(UICamera->aspect());
    // An orthographic camera's size is half its visible height: size 5 at aspect 1.5 gives a
    // height of 10 and a width of 15.
    screenHeight = 2 * UICamera->size;
    screenWidth = screenHeight * currentAspectRatio;
    // Both ratios are already rounded to three decimals, so the small tolerance only absorbs float
    // error. Ratios that round differently do not pass as equal.
    isDefaultResolution =
        std::abs(currentAspectRatio - defaultAspectRatio) < 1e-6f * std::max(currentAspectRatio, defaultAspectRatio);
    Multiplier = currentAspectRatio / defaultAspectRatio;
    // At the design ratio nothing is touched, not even entries with a nonzero Multiply.
    if (isDefaultResolution) return;
    // Each entry works on the object's current value, so an object listed twice for the same
    // property and axis is adjusted twice.
    for (const ObjectCustom& item : UIObjects) checkResolution(item);
}

void UIResolutionSet::checkResolution(const ObjectCustom& item) {
    switch (item.transformPropery) {
        case TransformProperty::POSITION: return checkPosition(item);
        case TransformProperty::ROTATION: return checkRotation(item);
        case TransformProperty::SCALE: return checkScale(item);
    }
}

void UIResolutionSet::checkPosition(const ObjectCustom& item) {
    for (Direction axis : axes_of(item.direction)) checkPosition(item, axis);
}

void UIResolutionSet::checkRotation(const ObjectCustom& item) {
    for (Direction axis : axes_of(item.direction)) checkRotation(item, axis);
}

void UIResolutionSet::checkScale(const ObjectCustom& item) {
    for (Direction axis : axes_of(item.direction)) checkScale(item, axis);
}

void UIResolutionSet::checkPosition(const ObjectCustom& item, Direction direction) {
    item.MainObject->set_position(adjusted(item.MainObject->position(), item, direction));
}

void UIResolutionSet::checkRotation(const ObjectCustom& item, Direction direction) {
    item.MainObject->set_local_angles(adjusted(item.MainObject->local_angles(), item, direction));
}

void UIResolutionSet::checkScale(const ObjectCustom& item, Direction direction) {
    item.MainObject->set_local_scale(adjusted(item.MainObject->local_scale(), item, direction));
}

// Position and ShouldScale change x alone. ShouldScale wins if scalexy is set as well.
void adjustToScreen::on_start() {
    const Vec3 position = object().position();
    object().set_position({UIResolutionSet::newPosX(position.x), position.y, position.z});

    const Vec3 scale = object().local_scale();
    if (ShouldScale)
        object().set_local_scale({UIResolutionSet::newScaleValue(scale.x), scale.y, scale.z});
    else if (scalexy)
        object().set_local_scale(UIResolutionSet::checkScale(scale));
}
