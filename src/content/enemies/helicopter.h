#pragma once

#include "platform/list.h"
#include "platform/scene/object.h"

/// Where an enemy helicopter goes: it arrives at the first hover point and hops among them all, side on at
/// `heading`, until its gunner is gone; then it makes for `exit`. All are world points.
struct HelicopterRoute {
    List<Vec3> hover;
    Vec3 exit;
    float heading = 90;
};

/// A transport helicopter with a gunner in its open door, which faces the way of local +x. It is switched off until
/// the mission calls it in: hand it to the mission controller.
Object& add_helicopter(Object& parent, const HelicopterRoute& route);
