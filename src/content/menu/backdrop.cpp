#include "content/menu/menu_parts.h"
#include "content/places/places.h"
#include "content/places/shipyard/sites.h"
#include "content/places/site.h"
#include "flow/game_layers.h"
#include "menu/menupage.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/tween/path.h"

namespace menu {
namespace {

/// The opening flight comes in over the water and settles on the perch above the slipway, in the site's space.
const List<Vec3> flight{{-14, 30, -46}, {-9, 22, -30}, {-5, 15, -17}, {-2, 12, -9}};
const Vec3 looked_at{6, 2, 44};
/// The sway of the camera is small against its holder; this makes it a gentle drift over the yard.
constexpr float sway_reach = 24;

}  // namespace

void add_backdrop(Menupage& page) {
    Object& place = scenes::create("Backdrop");
    Site site(place, shipyard_place());
    shipyard::dress_slipway(site);
    site.finish();
    place.set_tree_layer(layer::menu_backdrop);

    List<Vec3> points;
    for (Vec3 point : flight) points.push_back(Site::origin + point);
    scenes::create("Path1").add<Path>("Path1", points);

    Object& rig = scenes::create("Swayrig");
    rig.set_local_scale(Vec3(sway_reach));
    Object& holder = rig.add_child("Normalcam");
    page.Normalcam = holder;
    Object& eye = holder.add_child("Bgcam");
    eye.tag = "MainCamera";
    eye.set_position(points.front());
    eye.look_at(Site::origin + looked_at);
    auto& camera = eye.add<Camera>();
    camera.depth = camera_depth::backdrop;
    camera.mask = mask_of(layer::menu_backdrop);
    camera.field_of_view = 50;
    page.Bgcam = eye;
}

}  // namespace menu
