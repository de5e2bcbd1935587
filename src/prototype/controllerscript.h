#pragma once

#include "platform/scene/behaviour.h"

/// The limits within which the aim may move at one cover location.
class CamRestrictions : public Component {
public:
    float leftlimit = 360;  ///< lowest yaw on the left, between 180 and 360
    float rightlimit = 0;   ///< highest yaw on the right, between 0 and 180
    float toplimit = 0;     ///< highest world height of the aim point
    float bottomlimit = 0;  ///< lowest world height of the aim point
};

/// The camera rig of the cover-shooter prototype: a drag moves the aim, the rig and a standing hero face it.
class ControllerScript : public Behaviour {
public:
    static inline ControllerScript* obj = nullptr;
    static inline bool controlsActive = true;
    static inline bool is_Cam_Restricted = true;

    Ref<Camera> cam;
    float offsety = 0.03f;  ///< metres of aim height per pixel of vertical drag
    float offsetx = 0.3f;   ///< degrees of yaw per pixel of horizontal drag
    float xdiff = 0, ydiff = 0;

    Ref<Object> dummyobj;     ///< the look-at point, "targetPoint"
    Ref<Object> init_target;  ///< the aim point, "initPoint"
    Ref<Object> dummyobj_2;   ///< the rotation centre, "rotationCenter"
    Ref<Object> hero;
    Ref<Object> finalcampoint, initcampoint;
    Vec3 positions{}, angless{};
    Ref<CamRestrictions> cam_restrict_vals;

    void getCamResScr(CamRestrictions& restrictions) { cam_restrict_vals = restrictions; }
    void ResetDumPoints();
    void zoomIn();
    void zoomOut();
    void aimChar();
    void CameraRestrictions();

private:
    void on_start() override;
    void on_frame() override;
    void on_remove() override;
    void drag();
};
