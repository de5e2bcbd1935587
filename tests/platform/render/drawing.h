#pragma once

// Draws a few objects made by hand and reads back what they look like.

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

constexpr Color red = rgb(0xff0000), green = rgb(0x00ff00), blue = rgb(0x0000ff);

/// A square in the xy plane whose front faces -z, with the whole of a picture on it, upright.
inline Mesh square(Color color = {}, float glow = 0) {
    std::vector<Vertex> corners;
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}})
        corners.push_back({{corner, 0}, {0, 0, -1}, color, (corner + 1.0f) / 2.0f, glow});
    return make_mesh(corners, {0, 1, 2, 0, 2, 3});
}

/// Looks along z at the origin, without perspective.
class Drawing : public testing::Test {
protected:
    void TearDown() override { display::close(); }

    static Camera& add_camera() {
        auto& camera = scenes::create("Camera", {0, 0, -10}).add<Camera>();
        camera.orthographic = true;
        return camera;
    }

    static Sprite& add_sprite(Vec3 place, Color color, Picture picture = {}) {
        auto& sprite = scenes::create("Sprite", place).add<Sprite>(picture, Vec2{2});
        sprite.color = color;
        return sprite;
    }

    Vec3 color_at(Vec3 place) const {
        const Image image = display::capture();
        const Vec3 point = camera.world_to_screen(place);
        const auto* pixel = image.at(int(point.x), image.height - 1 - int(point.y));
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    testing::AssertionResult shows(Vec3 place, Vec3 color) const { return is_near(color_at(place), color, 0.02f); }

    Camera& camera = add_camera();
};
