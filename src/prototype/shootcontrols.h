#pragma once

#include "platform/list.h"
#include "platform/scene/behaviour.h"

class ScreenImage;

/// The prototype's screen buttons: shoot, zoom, hide, unhide and run, the centre shot and the zoom view.
class ShootControls : public Behaviour {
public:
    static inline ShootControls* obj = nullptr;
    static inline bool charAimTargeted = false;

    Ref<ScreenImage> shootButton, hideCharButton, unhideCharButton, runRightSide, runLeftSide, zoom_icon;
    Ref<ScreenImage> sniper_target_1;  ///< the full-screen sniper overlay
    Ref<ScreenImage> pointer;          ///< the crosshair
    Ref<Camera> runningcam;

    float screenwidth = 0, screenheight = 0;  ///< read once: a later change of size keeps the first layout
    Ref<Object> hero;
    List<Ref<Object>> hero_inner_components;
    bool is_view_zoom = false;
    int zoom_normal = 60;
    int zoom_first_view = 40;
    Vec3 finalcam{1, 1, -0.8f};

    void Shott();
    void DisplayZoomView();
    void DisplayNormView();
    Routine AnimateZoomFlowIn();
    void CharacterVisibleoff();
    void CharacterVisibleOn();
    void shotPointer();
    void hidePointer();
    void RunShoot();

private:
    void on_start() override;
    void on_frame() override;
    void on_remove() override;
    void lay_out();
    void handle_touch(Vec2 point);
    void stand_display();
    void show_hero(bool shown);
};
