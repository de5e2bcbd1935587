#pragma once

#include "platform/scene/behaviour.h"

class Camera;

/// Turns a tap on a usable cover point into a run. Sits on the gameplay camera, switched off until the intro ends.
class Movetothis : public Behaviour {
public:
    Ref<Object> Destobj;  ///< the marker that is moved to each run's target
    Ref<Camera> Cam;
    Vec3 Pos{};  ///< the cover point that was tapped last

    /// Acts on the cover point under the pointer, if there is one.
    void Movemethod();
    /// Runs to the near side of `Pos`.
    void Moveit();

private:
    void on_frame() override;
};
