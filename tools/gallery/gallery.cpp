/*
 * Builds a scene that shows the guns and the animated figures side by side before one fixed
 * camera. people() and states() turn the outfits and the states of a machine into lists of
 * exhibits, and add_row() sets each list out on a shelf, with a performer, its weapon and a
 * caption for every entry. build_gallery() places the camera first, then the gun rack and three
 * such rows from top to bottom.
 */
#include "gallery/gallery.h"

#include "content/guns/guns.h"
#include "content/kit/mesh_builder.h"
#include "content/people/figure.h"
#include "content/people/machines.h"
#include "gallery/gun_rack.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/model.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"

namespace {

constexpr float row_width = 21;
// In degrees about the upright axis. The camera looks along +z, so 180 would face it squarely and
// 145 shows some of the side.
constexpr float towards_camera = 145;

struct Exhibit {
    std::string caption;
    Outfit outfit;
    Clip clip;
    float heading = towards_camera;
};

void add_caption(Object& parent, Vec3 place, std::string_view text, float room) {
    Text& caption = parent.add_child("Caption", place).add<Text>();
    caption.text = text;
    caption.size = 0.2f;
    caption.max_width = room * 0.95f;
    caption.color = rgb(0x1c222a);
}

void arm(const Figure& figure, Outfit outfit) {
    constexpr int first_assault_gun = 1, first_rifle = 7;
    if (outfit == Outfit::player) {
        figure.gun_hand->add<Model>(gun_model(first_assault_gun).mesh);
        figure.back->add<Model>(gun_model(first_rifle).mesh);
    } else if (outfit != Outfit::hostage) {
        figure.gun_hand->add<Model>(enemy_rifle().mesh);
    }
}

/// The exhibits on a shelf, each above its caption.
void add_row(const std::vector<Exhibit>& exhibits, float height, float scale) {
    MeshBuilder shelf;
    // The box is centred half its height down, so its top lies at the row's zero, where the
    // figures stand.
    shelf.box({0, -0.18f, 0}, {row_width + 1, 0.36f, 2.4f}, rgb(0xd6d2c8));
    Object& row = scenes::create("Row", axis::up * height);
    row.add<Model>(shelf.build());

    const float spacing = row_width / float(exhibits.size());
    // Centres the row: three exhibits are 7 apart and stand at -7, 0 and 7.
    float x = (spacing - row_width) / 2;
    for (const Exhibit& exhibit : exhibits) {
        Object& stand = row.add_child(exhibit.caption, {x, 0, 0});
        stand.set_local_angles({0, exhibit.heading, 0});
        // Scaled on the stand, not the row, so the shelf and the captions keep their size.
        stand.set_local_scale(Vec3{scale});
        arm(add_performer(stand, exhibit.outfit, exhibit.clip), exhibit.outfit);
        // The shelf's front is at z -1.2; the caption hangs just before it, at mid-height.
        add_caption(row, {x, -0.18f, -1.3f}, exhibit.caption, spacing);
        x += spacing;
    }
}

std::vector<Exhibit> people() {
    // -15 is the others' 165 turned by half a circle.
    std::vector<Exhibit> exhibits{{"Player's back", Outfit::player, showpiece::at_ease(), -15}};
    for (Outfit outfit : all_outfits)
        exhibits.push_back(
            {name_of(outfit), outfit,
             outfit == Outfit::hostage ? clip_of(hostage_machine(), "Hostage_Idle") : showpiece::at_ease(), 165});
    return exhibits;
}

std::vector<Exhibit> states(const Machine& machine, Outfit outfit) {
    std::vector<Exhibit> exhibits;
    for (const auto& state : machine->states) exhibits.push_back({state.name, outfit, state.clip});
    return exhibits;
}

}  // namespace

void build_gallery() {
    Object& eye = scenes::create("Camera", {0, 10.1f, -30});
    eye.tag = "MainCamera";
    eye.look_at({0, 6.9f, 0});
    Camera& camera = eye.add<Camera>();
    camera.orthographic = true;
    camera.size = 7.6f;
    camera.clear = Camera::Clear::color;
    camera.background = rgb(0xa9b8c4);
    eye.add<Daylight>().sun_direction = {0.45f, -0.5f, 0.75f};

    add_gun_rack({0, 13.7f, 0}, 6, 2.8f);
    add_row(people(), 5.8f, 2.7f);
    add_row(states(player_machine(), Outfit::player), 2.9f, 1.15f);
    add_row(states(soldier_machine(), Outfit::rifleman), 0, 1.15f);
}
