#pragma once

#include "content/places/place.h"
#include "platform/scene/object.h"

/// A piece of a place as it is being dressed: its scenery, its daylight and its navigation mesh.
/// Spots are in the site's own space. Put decks and buildings first: whatever comes later stands on them.
class Site {
public:
    /// Where the site's (0, 0) lies in the world, far from the HUD's colliders.
    static inline const Vec3 origin{500, 0, 0};

    /// `parent` lies at the world's origin.
    Site(Object& parent, const Place& place);

    /// Moves and turns the place's surroundings, whose middle otherwise lies at (0, 35).
    void surroundings(Spot middle) { surroundings_ = middle; }
    /// Gives this site surroundings and a light of its own, in place of those that the place's sites share; an empty
    /// one keeps the place's.
    void restyle(Prop surroundings, std::function<void(Daylight&)> light);
    void put(const Prop& prop, Spot spot);
    void put(const Prop& prop, std::initializer_list<Spot> spots);
    /// Low cover, `ahead` of a spot along its heading. With none given, the next of the place's kinds.
    void put_cover(Spot spot, float ahead = 0, const Prop& cover = {});
    /// Makes sure that the navigation mesh and the shadows reach this spot.
    void walkable(Spot spot) { walked_.include(world(spot)); }

    /// The world point of a spot, `lift` above what it stands on.
    Vec3 world(Spot spot, float lift = 0) const;

    /// Called once, when everything has been put.
    void finish();

private:
    const Place& place_;
    Object& ground_;
    Scenery scenery_;
    Spot surroundings_{0, 35};
    Prop own_surroundings_;
    std::function<void(Daylight&)> own_light_;
    Bounds walked_;
    std::size_t covers_put_ = 0;
};
