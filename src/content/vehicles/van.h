#pragma once

#include "platform/color.h"
#include "platform/scene/object.h"

/// A delivery van that drives itself: a body on two axles, each a rigid body of its own, the rear one driven.
struct Van {
    Object& root;   ///< named "Van", at the ground point where it was put; it stays there
    Object& body;   ///< "Base", the body with its load; the axles hang from it by joints
    Object& drive;  ///< the rear axle, which carries the drive
    Object& mark;   ///< over the roof, for the van that the mission is about; switched off
};

/// A van on the ground point `ground`, facing `heading`, made a scene object of its own: the blast of a road bomb
/// knows a van by its root.
Van add_van(Vec3 ground, float heading, Color paint);
