#pragma once

#include "platform/scene/behaviour.h"

enum class TransformProperty { POSITION, ROTATION, SCALE };
enum class Direction { X, Y, Z, XY, YZ, XZ, XYZ };

/// One interface object to fit to the screen.
struct ObjectCustom {
    Ref<Object> MainObject{};
    TransformProperty transformPropery = TransformProperty::POSITION;
    Direction direction = Direction::X;
    float Multiply = 0;  ///< a value v becomes (Multiplier - Multiply) x v
};

/// Pages are laid out for one design resolution. This works out how much wider or narrower the real screen is.
class UIResolutionSet : public Behaviour {
public:
    static inline float Multiplier = 0;
    static inline bool isDefaultResolution = false;

    Ref<Camera> UICamera;
    Vec2 DefaultRes{1280, 720};
    List<ObjectCustom> UIObjects;
    float screenHeight = 0;
    float screenWidth = 0;
    float currentAspectRatio = 0;
    float defaultAspectRatio = 0;

    static float newPosX(float posX) { return Multiplier * posX; }
    static float newScaleValue(float scaleValue) { return Multiplier * scaleValue; }
    static Vec3 checkScale(Vec3 scale) { return {Multiplier * scale.x, Multiplier * scale.y, scale.z}; }
    static Vec3 checkPosition(Vec3 position) { return position; }
    /// An aspect ratio to three decimals.
    static float rounded_aspect(float ratio);

    void checkResolution(const ObjectCustom& item);
    void checkPosition(const ObjectCustom& item);
    void checkRotation(const ObjectCustom& item);
    void checkScale(const ObjectCustom& item);
    void checkPosition(const ObjectCustom& item, Direction direction);
    void checkRotation(const ObjectCustom& item, Direction direction);
    void checkScale(const ObjectCustom& item, Direction direction);

private:
    void on_create() override;
};

/// Fits its own object to the screen's shape when it starts.
class adjustToScreen : public Behaviour {
public:
    bool ShouldScale = false;
    bool scalexy = false;

private:
    void on_start() override;
};
