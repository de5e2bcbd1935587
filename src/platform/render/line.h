#pragma once

#include "platform/list.h"
#include "platform/render/drawable.h"
#include "platform/render/picture.h"

/// An unlit ribbon through some points, turned to the camera.
class Line : public Drawable {
public:
    List<Vec3> points;
    bool in_world = false;  ///< otherwise the points are in the object's own space
    float start_width = 0.05f;
    float end_width = 0.05f;
    Picture picture;
    Blend blend = Blend::alpha;

    Bounds local_bounds() const override;
    Kind kind() const override { return Kind::line; }
};

/// A ribbon that its object leaves behind, thinning and fading with age. It starts afresh when enabled.
class Trail : public Drawable {
public:
    struct Mark {
        Vec3 position{};
        float age = 0;
    };

    float life = 0.3f;
    float width = 0.05f;
    Blend blend = Blend::alpha;

    Bounds local_bounds() const override;
    Kind kind() const override { return Kind::trail; }

    /// For the engine: where it has been in the world, oldest first.
    const std::vector<Mark>& marks() const { return marks_; }
    static void step_all(float delta);

private:
    void on_enable() override;
    void on_disable() override;
    void step(float delta);

    std::vector<Mark> marks_;
};
