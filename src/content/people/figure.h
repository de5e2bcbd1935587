#pragma once

#include "content/people/outfit.h"
#include "content/people/skeleton.h"
#include "platform/anim/clip.h"
#include "platform/fwd.h"
#include "platform/render/mesh.h"
#include "platform/scene/ref.h"

/// A dressed, jointed person with no colliders and no animator.
struct Figure {
    PerBone<Ref<Object>> bones;
    Ref<Object> head;      ///< the middle of the head
    Ref<Object> gun_hand;  ///< the grip of the right hand
    Ref<Object> back;      ///< where a gun is slung
};

/// Builds a figure that stands on the origin of `ground` and faces its +z.
Figure add_figure(Object& ground, Outfit outfit);

/// A figure that plays one clip whenever it is shown, for menus and scenery.
Figure add_performer(Object& ground, Outfit outfit, Clip clip);

/// A figure frozen `time` seconds into a clip, as one mesh: for photographs, pilots and crowds.
Mesh statue(Outfit outfit, const Clip& clip, float time = 0, const Mesh& gun = {});
