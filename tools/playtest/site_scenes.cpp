/*
 * Turns each row of a table into a scene. Building one creates the site, lets the row's function
 * dress it, adds the same ten pieces of cover, finishes the site and only then sets up the camera.
 */
#include "playtest/site_scenes.h"

#include "content/places/places.h"
#include "content/places/shipyard/sites.h"
#include "content/places/site.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "playtest/patrol.h"

namespace {

// The eye and target are offsets from the site's origin, which the build adds to both.
struct View {
    const char* scene;
    void (*dress)(Site&);
    Vec3 eye;
    Vec3 target;
};

void dress_patrolled_lanes(Site& site) {
    shipyard::dress_container_lanes(site);
    add_patrol(site);
}

const View views[] = {
    {"Shipyard", shipyard::dress_container_lanes, {-0.3f, 2, -3.5f}, {0, 1, 36}},
    {"ShipyardPatrol", dress_patrolled_lanes, {-0.3f, 2, -3.5f}, {0, 1, 36}},
    {"ShipyardAbove", shipyard::dress_container_lanes, {34, 24, 8}, {0, 2, 36}},
    {"Slipway", shipyard::dress_slipway, {0.5f, 7.5f, -0.5f}, {3, 3, 44}},
    {"SlipwayAbove", shipyard::dress_slipway, {-30, 22, 12}, {3, 3, 44}},
};

void build(const View& view) {
    Site site(scenes::create("Site"), shipyard_place());
    view.dress(site);
    for (Spot spot :
         {Spot{-1, 1}, {3.5f, 14}, {-6, 19}, {7, 22}, {-3, 27}, {2, 30}, {-6, 34}, {2, 40}, {-4, 45}, {7, 48}})
        site.put_cover(spot);
    site.finish();

    Object& viewer = scenes::create("Viewer", Site::origin + view.eye);
    viewer.tag = "MainCamera";
    viewer.look_at(Site::origin + view.target);
    viewer.add<Camera>();
}

}  // namespace

void register_site_scenes() {
    // The builder keeps a reference to its row, which stays valid because the table lives as long
    // as the program.
    for (const View& view : views) scenes::add(view.scene, [&view] { build(view); });
}
