/*
 * Turns spots into placed props and completes a site with surroundings, navigation and daylight.
 * Props go into one Scenery under a child object at the site's origin, while walkable gathers
 * bounds in the world. finish runs last and uses those bounds to keep the surroundings away, to
 * limit the navigation mesh and to frame the shadows.
 */
#include "content/places/site.h"

#include "platform/nav/nav_mesh.h"
#include "platform/render/light.h"

namespace {

/// Room to walk round what stands beside the outermost spots.
const Vec3 walk_margin{8, 3, 8};
// Its height does not matter, as finish sets the lowest and highest shadow points itself.
const Vec3 shadow_margin{28, 0, 22};
constexpr float lowest_shadow = -3;
constexpr float tallest_shadow_caster = 45;

}  // namespace

Site::Site(Object& parent, const Place& place)
    : place_(place), ground_(parent.add_child("Scenery", origin)), scenery_(ground_) {}

void Site::put(const Prop& prop, Spot spot) { scenery_.put(prop, scenery_.point_of(spot), spot.heading); }

void Site::put(const Prop& prop, std::initializer_list<Spot> spots) {
    for (Spot spot : spots) put(prop, spot);
}

void Site::put_cover(Spot spot, float ahead, const Prop& cover) {
    // Only a default cover advances the counter, so a given one does not disturb the cycle.
    const Prop& prop = cover ? cover : place_.covers[covers_put_++ % place_.covers.size()];
    scenery_.put(prop, scenery_.point_of(spot) + rotation_of({0, spot.heading, 0}) * Vec3{0, 0, ahead}, spot.heading);
}

void Site::restyle(Prop surroundings, std::function<void(Daylight&)> light) {
    own_surroundings_ = std::move(surroundings);
    own_light_ = std::move(light);
}

Vec3 Site::world(Spot spot, float lift) const { return origin + scenery_.point_of(spot) + Vec3{0, lift, 0}; }

void Site::finish() {
    // Without any spot the bounds would hold nothing to widen, so (0, 0) is taken.
    if (walked_.empty()) walkable({});
    // In the world's space; the scenery works in the site's, hence the subtraction of origin
    // below.
    const Bounds walk_area{walked_.min - walk_margin, walked_.max + walk_margin};
    // A site may reach past the square that the surroundings keep clear round their middle.
    scenery_.keep_clear({walk_area.min - origin, walk_area.max - origin});
    const Vec3 middle{surroundings_.x, surroundings_.y.value_or(0), surroundings_.z};
    scenery_.put(own_surroundings_ ? own_surroundings_ : place_.surroundings, middle, surroundings_.heading);
    scenery_.finish();

    ground_.add<NavMesh>().area = walk_area;

    auto& day = ground_.add<Daylight>();
    if (own_light_)
        own_light_(day);
    else
        place_.light(day);
    day.shadow_area = {walked_.min - shadow_margin, walked_.max + shadow_margin};
    day.shadow_area.min.y = lowest_shadow;
    day.shadow_area.max.y = tallest_shadow_caster;
}
