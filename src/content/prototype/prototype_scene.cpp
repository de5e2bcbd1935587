/*
 * Puts together the prototype's playable scene: the yard, soldiers to shoot at, three covers, the
 * camera rig, the hero and the screen controls. The cover spots drive most of it, since each
 * yields one place for the hero and one for the rig, and both lists go to the hero's controller.
 * The camera made with the rig is passed on to the controls. The order of the steps in the last
 * function matters.
 */
#include "content/prototype/prototype_scene.h"

#include <fmt/core.h>

#include "content/effects/effects.h"
#include "content/guns/guns.h"
#include "content/kit/mesh_builder.h"
#include "content/people/figure.h"
#include "content/people/machines.h"
#include "content/places/places.h"
#include "content/places/shipyard/sites.h"
#include "content/places/site.h"
#include "content/prototype/hero_machine.h"
#include "content/prototype/prototype_art.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/screen.h"
#include "platform/render/screen_image.h"
#include "platform/scene/scenes.h"
#include "prototype/animcontrolscript.h"
#include "prototype/controllerscript.h"
#include "prototype/shootcontrols.h"

namespace {

/// The covers along the front of the yard, from left to right; the hero kneels `behind` each.
constexpr Spot cover_spots[] = {{-5, -3}, {0, -3.5f}, {5, -3}};
constexpr float behind = 1.1f;
constexpr float root_height = 1;
/// The rig over the hero's right shoulder, and the camera's near place within it.
constexpr Vec3 rig_offset{0.85f, 0.75f, -2.4f};
// Together with the rig's offset this is {1.4, 0.85, -1.5} from the hero while the rig is
// unturned.
constexpr Vec3 near_camera{0.55f, 0.1f, 0.9f};
/// The aim may swing this far either way and rise or fall this far from the rig's height.
constexpr float swing = 35;
constexpr float rise = 2.5f, fall = 1.6f;
/// Soldiers down the lane to shoot at.
constexpr Spot targets[] = {{-3, 16, 180}, {3.5f, 22, 200}, {-7, 29, 170}, {8, 34, 190}};

Template enemy_gun() {
    return {"EnemyGun", [](Object& root) {
                root.add<Model>(enemy_rifle().mesh);
                // The box is centred 0.3 ahead of the grip, so it reaches from 0.15 behind the
                // hand to 0.75 in front of it.
                root.add<BoxCollider>(Vec3{0.08f, 0.2f, 0.9f}, Vec3{0, 0, 0.3f});
            }};
}

/// A puff of dust and a scuff that stays where a shot landed.
Template bullet_ground_hit() {
    return {"BulletGroundHit", [](Object& root) {
                MeshBuilder scuff;
                // The disc is 0.02 thick and centred on the origin, so half of it stands clear of
                // the surface that was hit. Its axis is the root's y, which must point along the
                // surface's normal for the scuff to lie flat.
                scuff.cylinder({0, -0.01f, 0}, {0, 0.01f, 0}, 0.07f, rgb(0x1c1b1d));
                root.add<Model>(scuff.build()).casts_shadow = false;
                effects::add(root, effects::dust()).set_active(true);
            }};
}

ScreenImage& element(Object& parent, std::string name, Picture picture) {
    auto& image = parent.add_child(std::move(name)).add<ScreenImage>();
    image.picture = std::move(picture);
    return image;
}

void add_targets(Site& site) {
    scenes::add_template(enemy_gun());
    for (const Spot& spot : targets) {
        Object& ground = scenes::create("Target", site.world(spot));
        // The headings lie around 180, which turns the soldiers back towards the covers; at 0 they
        // would face away down the lane.
        ground.set_angles({0, spot.heading, 0});
        const Figure figure = add_performer(ground, Outfit::rifleman, showpiece::at_ease());
        ground.add<BoxCollider>(Vec3{0.6f, 1.8f, 0.4f}, Vec3{0, 0.9f, 0});
        // The gun is spawned at the hand's world position and rotation before it is attached, so
        // it already lies in the hand when the hand becomes its parent.
        scenes::spawn(enemy_gun(), figure.gun_hand->position(), figure.gun_hand->rotation())
            .set_parent(figure.gun_hand);
    }
}

// Two parallel lists: the same index in both means the same cover, so they must be filled together
// and in the same order.
struct Locations {
    List<Ref<Object>> hero, rig;
};

/// The cover locations and a rig location with its limits for each.
Locations add_locations(Site& site) {
    Locations locations;
    int number = 1;
    for (const Spot& spot : cover_spots) {
        site.put_cover(spot);
        // The middle cover at z -3.5 puts the hero at z -4.6 in the site's terms, with his root 1
        // above the ground.
        const Vec3 at = site.world({spot.x, spot.z - behind}, root_height);
        locations.hero.push_back(scenes::create(fmt::format("Coverspot{}", number), at));
        // The offset is added in world axes, so it lies over his right shoulder only while the
        // site itself is unturned.
        Object& camspot = scenes::create(fmt::format("Camspot{}", number), at + rig_offset);
        auto& limits = camspot.add<CamRestrictions>();
        // Angles run from 0 to 360, so 35 degrees to the left is written as 325 and the allowed
        // range passes through 0. The heights are absolute: a rig spot at 1.75 gets the limits
        // 4.25 and 0.15.
        limits.leftlimit = 360 - swing;
        limits.rightlimit = swing;
        limits.toplimit = camspot.position().y + rise;
        limits.bottomlimit = camspot.position().y - fall;
        locations.rig.push_back(camspot);
        ++number;
    }
    return locations;
}

// The root carries the hero's place in the world, while the figure, animator and controller sit on
// the child model, which can then turn without turning the root. There must be at least one
// location, because he starts at the first.
void add_hero(const Locations& locations) {
    Object& root = scenes::create("player");
    Object& model = root.add_child("Model");
    const Figure figure = add_figure(model, Outfit::player);
    figure.gun_hand->add_child("Rifle").add<Model>(gun_model(7).mesh);
    model.add<Animator>(prototype_hero_machine());
    auto& hero = model.add<AnimControlScript>();
    hero.CharLocs = locations.hero;
    hero.CamLocs = locations.rig;
    // There is a single wave that holds all the covers. The count comes from the same array as the
    // location lists, so a new spot keeps them in step.
    hero.waves = {int(std::size(cover_spots))};
    root.set_position(locations.hero[0]->position());
}

/// Made before the hero, who hands it the first cover's limits when he starts.
Camera& add_rig(const Locations& locations) {
    Object& rig = scenes::create("CamController", locations.rig[0]->position());
    Camera& camera = rig.add_child("Main Camera").add<Camera>();
    camera.object().tag = "MainCamera";
    camera.near_clip = 0.1f;
    // The two points are children of the rig, so they travel with it: the first stays at its
    // origin and the second marks the near place.
    rig.add_child("initcampoint");
    rig.add_child("finalcampoint", near_camera);
    rig.add<ControllerScript>().cam = camera;
    return camera;
}

void add_controls(Camera& camera) {
    Object& controls = scenes::create("ShootControls");
    auto& shoot = controls.add<ShootControls>();
    shoot.runningcam = camera;
    // The screen's shape is read once, here; the sight is not drawn again if the shape changes
    // later.
    shoot.sniper_target_1 = element(controls, "Sniperview", prototype_art::sniper_sight(screen::aspect()));
    shoot.pointer = element(controls, "Pointer", prototype_art::pointer());
    shoot.shootButton = element(controls, "Shoot", prototype_art::button("fire"));
    // The turns suit an arrow glyph that points down: unturned it means hide, 180 points it up,
    // -90 to the right and 90 to the left.
    shoot.hideCharButton = element(controls, "Hide", prototype_art::button("arrow"));
    shoot.unhideCharButton = element(controls, "Unhide", prototype_art::button("arrow", 180));
    shoot.runRightSide = element(controls, "Runright", prototype_art::button("arrow", -90));
    shoot.runLeftSide = element(controls, "Runleft", prototype_art::button("arrow", 90));
    shoot.zoom_icon = element(controls, "Zoom", prototype_art::button("scope"));
}

}  // namespace

void build_prototype_scene() {
    scenes::add_template(bullet_ground_hit());
    Site site(scenes::create("Shipyard"), shipyard_place());
    shipyard::dress_container_lanes(site);
    add_targets(site);
    const Locations locations = add_locations(site);
    // The site is finished only after the lanes and covers have been put into it.
    site.finish();
    Camera& camera = add_rig(locations);
    add_hero(locations);
    add_controls(camera);
}
