#pragma once

#include "platform/color.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/roster.h"

/// Looks along its object's forward. Its object's scale plays no part.
class Camera : public Component {
public:
    enum class Clear { sky, color, depth, nothing };

    bool orthographic = false;
    float size = 5;            ///< orthographic: half the height in view
    float field_of_view = 60;  ///< perspective: from top to bottom
    float near_clip = 0.3f;
    float far_clip = 1000;
    float depth = 0;  ///< cameras draw from the lowest depth up
    LayerMask mask = all_layers;
    Clear clear = Clear::sky;
    Color background = rgb(0x000000);

    /// The first live camera whose object is tagged "MainCamera".
    static Ref<Camera> main();
    static const Roster<Camera>& all();
    /// The live cameras in the order in which they draw.
    static std::vector<Camera*> by_depth();

    float aspect() const;
    Mat4 view() const;
    Mat4 projection() const;

    // A screen point is in pixels and a viewport point runs from 0 to 1, both from the bottom left.
    // The z of either is the distance in front of the camera, negative behind it.

    Vec3 world_to_screen(Vec3 point) const;
    Vec3 world_to_viewport(Vec3 point) const;
    Vec3 screen_to_world(Vec3 point) const;
    Vec3 viewport_to_world(Vec3 point) const;
    /// Starts on the near clip plane.
    Ray screen_ray(Vec2 point) const;
    Ray viewport_ray(Vec2 point) const;

private:
    void on_enable() override;
    void on_disable() override;
};
