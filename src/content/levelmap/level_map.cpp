/*
 * Builds the level map page from several scene roots and hands the moving or changing parts to one
 * Levelselection component, which sits on the front camera's object. Cameras at one shared point
 * split the page by distance: one draws the scrolling world, one the buttons and bar in front, and
 * a third, switched off at first, a close-up of the world. Many parts are placed outside the view
 * to begin with, and only the references in Levelselection tie them together afterwards.
 */
#include "content/levelmap/level_map.h"

#include <fmt/core.h>

#include "content/levelmap/map_art.h"
#include "content/levelmap/map_layout.h"
#include "content/levelmap/map_parts.h"
#include "content/levelmap/map_terrain.h"
#include "content/ui/widgets.h"
#include "flow/game_layers.h"
#include "levelmap/levelselection.h"
#include "levelmap/updatelives.h"
#include "menu/match3likepopups.h"
#include "platform/device/settings.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "presentation/motion_effects.h"
#include "upgrades/upgradepage.h"

namespace {

using namespace map_layout;

// Depths along the map camera's view: the pages' front parts near it, the drawn world behind.
constexpr float front_z = page_z - 4;
constexpr float world_z = page_z + 4;
// With page_z at -500 the camera stands at -510, the front parts at -504 and the world at -496.
// They are 6 and 14 units away, on either side of the split at 9; a part moved across that
// distance changes the camera that draws it.
constexpr float camera_z = page_z - 10;
/// The back cameras begin beyond the front parts, so that the close-up does not enlarge them.
constexpr float back_near_clip = 9;

/// Each camera draws over those of lower depth: the map over the main menu, below the popups of every page.
constexpr float map_depth = 20;

// The map's cameras share position and layer and differ only in view size, drawing order and the
// slice of distance they see.
Camera& add_camera(std::string name, float size, float depth, float near_clip, float far_clip) {
    Camera& view = ui::camera(std::move(name), {0, 0, camera_z}, size, depth, mask_of(layer::level_map));
    view.near_clip = near_clip;
    view.far_clip = far_clip;
    return view;
}

/// The drawn world, its icons and the marker: everything that scrolls.
void build_world(Levelselection& map) {
    // At height 10 the lower edge of the 9-unit ground is at 5.5, above the view's top at 4, so
    // the world starts out of sight.
    Object& set = scenes::create("Levelset", {0, 10, world_z});
    set.layer = layer::level_map;
    map.Levelset = set;
    for (int tile = 0; tile < tile_count; ++tile) {
        // This is the tile's centre: the first is at -6, the eighteenth at 198, and the ground
        // ends at 204. The extra 0.02 of width makes neighbours overlap, so that no seam shows
        // between them.
        const float x = first_tile_x + tile_width * (tile + 0.5f);
        ui::image(set, fmt::format("Ground{}", tile + 1), {x, 0, 2}, {tile_width + 0.02f, tile_height},
                  terrain_tile(tile));
    }
    for (const Region& region : regions) {
        // The first region begins at -12, left of what the screen shows. At 4:3 the view's edge is
        // -5.33, so its title starts at -5.03; the later regions keep their own start.
        const float x = std::max(region.from_x, -view_half_height * screen::aspect()) + 0.3f;
        ui::label(set, "Place", {x, -3.55f, 1.5f}, std::string(region_title(region.theme)),
                  {.font = Font::title,
                   .size = 0.55f,
                   .color = palette::white.with_alpha(0.8f),
                   .align = Align::left,
                   .shadow = true});
    }

    Object& levels = set.add_child("Levels");
    map.Levels = levels;
    // Both badges are drawn once and shared by all icons. Every icon starts as locked, and the map
    // keeps the two pictures to swap between.
    map.Locked = level_icon(false);
    map.Unlocked = level_icon(true);
    // Icons follow 1.65 * level - 2, so one past level 124 would stand beyond the ground's right
    // edge at 204. The ground's tile count has to grow with the number of levels.
    for (int level = 1; level <= Match3LikePopups::totalLevels; ++level) {
        const Vec2 at = icon_position(level);
        Sprite& icon = ui::image(levels, fmt::format("Level{}", level), {at, 0}, Vec2(0.86f), map.Locked);
        ui::make_touchable(icon.object(), Vec2(0.86f));
        ui::label(icon.object(), "Number", {0, 0.02f, -0.01f}, std::to_string(level),
                  {.font = Font::title, .size = 0.42f, .shadow = true});
    }
    map.MovingIcon1 =
        ui::image(set, "Marker", {icon_position(1), 0}, {0.6f, 0.8f}, pictures::named("map_marker")).object();
    // The pivot moves from the middle to near one end, so that the marker's position names that
    // end and not its centre.
    map.MovingIcon1->get<Sprite>()->pivot = {0.5f, 0.1f};
}

/// The ring under the chosen icon, the player's badge over it, and the close-up camera.
void build_selection(Levelselection& map) {
    // Parked far below the view until a level is chosen.
    const Vec3 home{0, -30, world_z + 0.2f};
    Object& ring =
        ui::image(scenes::create("Selection", home), "Levelselected", {}, {1.2f, 0.42f}, selection_ring()).object();
    for (const char* name : {"Levelselected1", "Levelselected2"})
        ui::image(ring, name, {0, 0, -0.01f}, Vec2(10), pulse_ring());
    // The layer is set from the root, since the ring is only a child of the "Selection" object.
    ring.root().set_tree_layer(layer::level_map);
    map.Levelselected = ring;

    // It rides with the map, so that it leaves with it.
    Object& badge = map.Levelset->add_child("Profilepic", {0, -30, -0.3f});
    // Set above the icon, clear of its number.
    ui::disc(badge, "Frame", {0, 0.38f, 0}, 0.46f, ui::panels::accent);
    ui::icon(badge, "map_target", {0, 0.38f, -0.01f}, 0.3f, palette::night);
    map.Profilepic = badge;

    // A half height of 3 against the map's 4 enlarges the world by a third. Its depth of 20.5 puts
    // it over the map at 20 and under the front parts at 21.
    Camera& close_up = add_camera("Highlighcamera", 3, map_depth + 0.5f, back_near_clip, 40);
    close_up.object().set_active(false);
    map.Highlighcamera = close_up.object();
}

/// The loops that animate the map while it is in: scan lines, a glint, two helicopters, and clouds at the edges.
void build_decorations(Levelselection& map) {
    // One unit nearer than the world, so these pass over the icons, yet still beyond the split, so
    // that the world camera draws them.
    Object& decorations = scenes::create("Decorations", {0, 0, world_z - 1});
    decorations.layer = layer::level_map;

    // The lines sweep a frame of 20 by 15, laid over the view.
    Object& scan = decorations.add_child("Scan", {0, 4, 0});
    // The scale turns the 20 by 15 frame into 18 by 8.25. Hung from height 4, it runs from the
    // view's top edge to -4.25, just past the bottom edge.
    scan.set_local_scale({0.9f, 0.55f, 1});
    const auto line = [&](const char* name, Vec3 at, Vec2 size) {
        // The longer side decides which way the dots run.
        Sprite& sprite = ui::image(scan, name, at, size, dotted_line(size.x > size.y));
        return Ref<Object>(sprite.object());
    };
    map.Leveldotlinces = line("Leveldotlinces", {0, 0, 0}, {24, 0.08f});
    map.Leveldot2 = line("Leveldot2", {0, -15, 0}, {24, 0.08f});
    map.Leveldotlincesvertical = line("Leveldotlincesvertical", {-10, -7.5f, 0}, {0.06f, 16});
    map.LeveldotV2 = line("LeveldotV2", {10, -7.5f, 0}, {0.06f, 16});

    Object& glint = decorations.add_child("Glint", {9, 0, -0.1f});
    glint.set_local_scale({0.9f, 1, 1});
    map.Levelbarobj = ui::image(glint, "Levelbarobj", {}, {1.6f, 12}, glint_bar()).object();

    Object& sky = decorations.add_child("Sky", {0, 0, -0.5f});
    sky.set_local_scale({0.9f, 0.45f, 1});
    const auto helicopter = [&](const char* name, float x, bool facing_left) {
        Object& craft = sky.add_child(name, {x, 0, 0});
        Object& body = ui::image(craft, "Body", {}, {2.2f, 1.1f}, pictures::named("map_helicopter")).object();
        // The 2 undoes the sky's squeeze: 0.45 * 2 = 0.9 matches the 0.9 across, so the craft
        // keeps its shape while its path stays flattened. A negative x mirrors the picture.
        body.set_local_scale({facing_left ? -1.0f : 1.0f, 2, 1});
        Object& rotor =
            ui::image(body, "Rotor", {0.4f, 0, -0.01f}, {1.7f, 1.7f}, pictures::named("map_rotor")).object();
        auto& spin = rotor.add<rotateobject>();
        spin.Yrot = 0;
        spin.Zrot = 24;
        return Ref<Object>(craft);
    };
    // The two start on opposite sides, each facing the middle. Scaled by 0.9 they stand at 9 and
    // -9, outside a 16:9 view that ends at 7.1.
    map.Helicopter1 = helicopter("Helicopter1", 10, true);
    map.Helicopter2 = helicopter("Helicopter2", -10, false);

    map.Cloudsimg = ui::image(decorations, "Cloudsimg", {0, 0, -0.8f}, {20, 9}, pictures::named("map_clouds")).object();
    decorations.set_tree_layer(layer::level_map);
}

/// The back button and the top bar with the lives and the highest level.
void build_top_bar(Levelselection& map) {
    Object& front = scenes::create("Mapbar", {0, 0, front_z});
    Object& back = ui::icon_button(front, "Backbtn", {-10, 3.55f, 0}, 0.8f, "arrow", ui::panels::raised);
    back.child("Icon")->set_local_angles({0, 0, -90});
    map.Backbtn = back;

    // Set from the right edge of the screen, whose shape is known when the scene is built.
    const float right = view_half_height * screen::aspect() - 0.15f;
    // Half the button's width is taken off, so its right side lies exactly on the margin. The
    // level plate at 3.75 leaves a gap of 0.15 between them. Height 6 keeps both above the view's
    // top at 4 for now.
    Object& energy = front.add_child("Energy", {right - 1.35f, 6, 0});
    Object& button = ui::panel(energy, "Energybtn", {}, {2.7f, 0.62f}, ui::panels::plain).object();
    ui::make_touchable(button, {2.7f, 0.62f});
    ui::icon(button, "map_energy", {-1.1f, 0, -0.01f}, 0.4f, palette::amber);
    Text& lives = ui::label(button, "Livestext", {-0.8f, 0.11f, -0.01f}, "Energy",
                            {.font = Font::title, .size = 0.3f, .color = palette::amber, .align = Align::left});
    Text& wait = ui::label(button, "Timertext", {-0.8f, -0.13f, -0.01f}, "",
                           {.size = 0.2f, .color = palette::muted, .align = Align::left, .max_width = 2});
    auto& texts = energy.add<UpdateLives>();
    texts.TimerTexts = {wait.object()};
    texts.LivesTexts = {lives.object()};
    map.Energy = energy;

    Object& number = front.add_child("Levelnumberset", {right - 3.75f, 6, 0});
    Object& plate = ui::panel(number, "Plate", {}, {1.8f, 0.62f}, ui::panels::plain).object();
    ui::label(plate, "Caption", {-0.55f, 0, -0.01f}, "LEVEL",
              {.font = Font::title, .size = 0.3f, .color = palette::muted});
    // Read once, as the scene is built; nothing here refreshes it later.
    ui::label(plate, "Levelnumbertext", {0.42f, 0, -0.01f}, std::to_string(Upgradepage::unlocked_level()),
              {.font = Font::title, .size = 0.44f, .color = palette::white});
    map.Levelnumberset = number;
    front.set_tree_layer(layer::level_map);
}

}  // namespace

void build_level_map_page() {
    Camera& world_view = add_camera("Mapcamera", view_half_height, map_depth, back_near_clip, 40);
    // Clears depth alone, so that the picture of the cameras below stays where the map draws
    // nothing.
    world_view.clear = Camera::Clear::depth;
    Camera& front_view = add_camera("Levelselection", view_half_height, map_depth + 1, 0.3f, back_near_clip);
    auto& map = front_view.object().add<Levelselection>();
    front_view.object().add<LsCam>();
    map.touch_layers = mask_of(layer::level_map);

    // A root of its own, so it does not scroll with the world, and 18 units from the camera it
    // lies behind the ground at 16.
    Object& background = scenes::create("Levelsbackground", {0, 0, page_z + 8});
    ui::gradient(background, "Sky", {}, {60, 14}, palette::night, palette::slate_dark);
    background.set_tree_layer(layer::level_map);
    map.Levelsbackground = background;

    // The world comes first, because build_selection hangs the player's badge on the Levelset made
    // there.
    build_world(map);
    build_selection(map);
    build_decorations(map);
    build_briefing(map, front_z);
    build_rate_popup(map, front_z);
    build_top_bar(map);
}
