/*
 * Lays the gun models out in a captioned grid for viewing. Guns and captions are children of one
 * scaled object, so place and size are set once for the whole rack, and the armoury sets an
 * orthographic camera and daylight before it.
 */
#include "gallery/gun_rack.h"

#include "content/guns/guns.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/model.h"
#include "platform/render/text.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"

void add_gun_rack(Vec3 top, int columns, float scale) {
    const Vec2 cell{1.4f, 0.52f};
    Object& rack = scenes::create("Gun rack", top);
    rack.set_local_scale(Vec3{scale});
    for (int index = 0; index < gun_count; ++index) {
        const GunModel& gun = gun_model(index + 1);
        // Columns centre on the rack and rows step down. With 3 columns, index 4 is column 1 of
        // row 1: x = 0, y = -0.52.
        const Vec3 place{(float(index % columns) - float(columns - 1) / 2) * cell.x, -float(index / columns) * cell.y,
                         0};
        // The quarter turn lays the mesh's z axis along the rack's x, so its z centre is taken off
        // here.
        Object& peg = rack.add_child(std::string(gun.name), place - axis::right * gun.mesh->bounds.centre().z);
        peg.set_local_angles({0, 90, 0});
        peg.add<Model>(gun.mesh);

        Text& caption = rack.add_child("Caption", place + Vec3{0, -0.2f, 0}).add<Text>();
        caption.text = std::to_string(index + 1) + "  " + std::string(gun.name);
        caption.size = 0.085f;
        caption.color = rgb(0x20262e);
    }
}

void build_armoury() {
    Object& eye = scenes::create("Camera", {0.8f, 1.2f, -10});
    eye.tag = "MainCamera";
    eye.look_at({});
    Camera& camera = eye.add<Camera>();
    camera.orthographic = true;
    camera.size = 1.2f;
    camera.clear = Camera::Clear::color;
    camera.background = rgb(0xa9b8c4);
    eye.add<Daylight>().sun_direction = {0.45f, -0.5f, 0.75f};
    add_gun_rack({0, 0.78f, 0}, 3, 1);
}
