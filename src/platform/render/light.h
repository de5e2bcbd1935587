#pragma once

#include "platform/color.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/roster.h"

/// The sun, sky and fog of a scene. The newest live one holds; with none there is plain studio light and no fog.
class Daylight : public Component {
public:
    Vec3 sun_direction{0.45f, -0.7f, 0.55f};  ///< the way its light travels
    Color sun = rgb(0xffeacc);
    Color sky_light = rgb(0x7f93b2);     ///< falls on what faces up
    Color ground_light = rgb(0x5c554d);  ///< falls on what faces down
    Color zenith = rgb(0x4a86c8);
    Color horizon = rgb(0xd5e2ea);  ///< also the fog's colour
    float fog_start = 40;
    float fog_end = 300;
    Bounds shadow_area;  ///< where the sun casts shadows; nowhere if empty

    static const Roster<Daylight>& all();

private:
    void on_enable() override;
    void on_disable() override;
};

/// A lamp that shines all round and casts no shadow.
class Light : public Component {
public:
    Color color;
    float intensity = 1;
    float range = 5;

    static const Roster<Light>& all();

private:
    void on_enable() override;
    void on_disable() override;
};
