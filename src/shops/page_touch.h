#pragma once

#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

class Camera;
class Object;

/// The object that a touch released in this frame lands on through `camera`, on the layers of `mask`; none in other
/// frames. A page drawn over this camera's that has something under the finger takes the touch instead, so that one
/// tap never acts on two pages.
Ref<Object> released_touch(const Camera& camera, LayerMask mask);
