/*
 * Turns new touches into commands for the hero and keeps the buttons, crosshair and zoom view in
 * step with them. Each touch is tested against the buttons and passed to AnimControlScript; if
 * that allows a shot, it calls back into Shott, which casts a ray from the screen's centre.
 * Entering the zoom view hides the hero and narrows the field of view over several frames, while
 * leaving it takes effect at once.
 */
#include "prototype/shootcontrols.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/screen.h"
#include "platform/render/screen_image.h"
#include "platform/scene/scenes.h"
#include "prototype/animcontrolscript.h"

namespace {

constexpr float shot_length = 1000;
/// A zoom icon tapped while the hero is down shows the zoom view once he has had time to rise.
constexpr float zoom_after_rising = 0.5f;

/// Where an element goes: its viewport point and its size, both sides as shares of the screen's width.
struct Placement {
    Vec2 at;
    Vec2 size;
};

constexpr Placement shoot_place{{0.9f, 0}, {0.1f, 0.1f}};
constexpr Placement cover_place{{0.93f, 0.24f}, {0.06f, 0.06f}};
constexpr Placement run_right_place{{0.93f, 0.5f}, {0.07f, 0.12f}};
constexpr Placement run_left_place{{0, 0.5f}, {0.07f, 0.12f}};
constexpr Placement zoom_place{{0.02f, 0.05f}, {0.06f, 0.06f}};
constexpr Placement pointer_place{{0.478f, 0.47f}, {0.05f, 0.05f}};
constexpr Vec2 overlay_at{0.025f, 0.01f};

void place(ScreenImage& element, Vec2 at, Vec2 pixels) {
    element.viewport_position = at;
    element.pixel_inset = {0, 0, pixels.x, pixels.y};
}

bool hit(const Ref<ScreenImage>& element, Vec2 point) { return element->screen_rect().contains(point); }
bool shown(const Ref<ScreenImage>& element) { return element->object().active_in_tree(); }

}  // namespace

void ShootControls::on_start() {
    obj = this;
    lay_out();
    hero = scenes::find("player");
    hero_inner_components.clear();
    // Parts that are inactive now are left out, so show_hero never touches their drawables.
    for (Ref<Object> part : hero->tree())
        if (part->active_in_tree()) hero_inner_components.push_back(part);
    is_view_zoom = false;
    hidePointer();
}

void ShootControls::on_remove() {
    if (obj == this) obj = nullptr;
}

void ShootControls::lay_out() {
    screenwidth = screen::width();
    screenheight = screen::height();
    const float w = screenwidth;
    // On a screen 1000 pixels wide this gives 100 by 100 pixels, whatever the height.
    place(*shootButton, shoot_place.at, shoot_place.size * w);
    // The hide and unhide buttons share one place, and only one of them is shown at a time. Which
    // one it is also tells handle_touch whether the hero is up or down.
    place(*unhideCharButton, cover_place.at, cover_place.size * w);
    place(*hideCharButton, cover_place.at, cover_place.size * w);
    hideCharButton->object().set_active(false);
    place(*runRightSide, run_right_place.at, run_right_place.size * w);
    place(*runLeftSide, run_left_place.at, run_left_place.size * w);
    place(*zoom_icon, zoom_place.at, zoom_place.size * w);
    place(*sniper_target_1, overlay_at, {screenwidth, screenheight});
    sniper_target_1->object().set_active(false);
    place(*pointer, pointer_place.at, pointer_place.size * w);
    pointer->object().set_active(false);
}

void ShootControls::on_frame() {
    const List<Touch>& touches = input::touches();
    // Only the frame in which a finger lands counts, so a finger held on a button acts once.
    for (std::size_t i = 0; i < touches.size(); ++i)
        if (touches[i].phase == TouchPhase::began) handle_touch(touches[i].position);
}

void ShootControls::handle_touch(Vec2 point) {
    // Needs a started AnimControlScript, as obj is used without a test.
    AnimControlScript& hero_control = *AnimControlScript::obj;
    if (hit(shootButton, point)) {
        hero_control.StandAndAim();
        // FireOnce checks the animator's state itself, so a tap that first has to raise the hero
        // may fire no shot.
        hero_control.FireOnce();
        stand_display();
    }
    if (hit(zoom_icon, point)) {
        // The icon has three cases: a zoomed view goes back to normal, a hero in cover rises first
        // and the zoom follows later, and a standing hero gets the zoom at once.
        if (is_view_zoom) {
            DisplayNormView();
        } else if (shown(unhideCharButton)) {
            hero_control.StandAndAim();
            hero_control.FireOnce();
            stand_display();
            after(zoom_after_rising, &ShootControls::DisplayZoomView);
        } else {
            DisplayZoomView();
        }
    }
    if (shown(hideCharButton) && hit(hideCharButton, point)) {
        // DisplayNormView also brings back the hero's drawables, so he can be seen as he goes
        // down.
        if (is_view_zoom) DisplayNormView();
        hero_control.HideDown();
        hideCharButton->object().set_active(false);
        unhideCharButton->object().set_active(true);
        hidePointer();
    } else if (shown(unhideCharButton) && hit(unhideCharButton, point)) {
        hero_control.StandAndAim();
        stand_display();
    }
    if (shown(runRightSide) && hit(runRightSide, point)) {
        // Pressing during a run still leaves the zoom view, although startRun then ignores the
        // command.
        if (is_view_zoom) DisplayNormView();
        hero_control.startRun("right");
    }
    if (shown(runLeftSide) && hit(runLeftSide, point)) {
        if (is_view_zoom) DisplayNormView();
        hero_control.startRun("left");
    }
}

void ShootControls::stand_display() {
    hideCharButton->object().set_active(true);
    unhideCharButton->object().set_active(false);
    shotPointer();
}

void ShootControls::Shott() {
    // Uses the size read at the start, the same one the layout was made with.
    const Ray ray = runningcam->screen_ray({screenwidth / 2, screenheight / 2});
    const std::optional<Hit> hit = physics::cast(ray, shot_length);
    if (!hit) return;
    // A hit on an enemy's gun ends here; other objects get the impact effect at the point struck.
    if (hit->object->name == "EnemyGun(Clone)") return;
    const Template effect = scenes::template_named("BulletGroundHit");
    scenes::spawn(effect, hit->point);
}

void ShootControls::DisplayZoomView() {
    sniper_target_1->object().set_active(true);
    // The hero vanishes before the view starts to narrow, so he does not block it on the way in.
    CharacterVisibleoff();
    run(AnimateZoomFlowIn());
}

Routine ShootControls::AnimateZoomFlowIn() {
    // Going from 60 to 40 takes 20 frames at one degree each. A view already that narrow skips the
    // loop, and the flag is set straight away.
    while (runningcam->field_of_view > float(zoom_first_view)) {
        runningcam->field_of_view -= 1;
        co_await next_frame();
    }
    is_view_zoom = true;
}

void ShootControls::DisplayNormView() {
    sniper_target_1->object().set_active(false);
    // Goes back in one step, without the gradual change used on the way in.
    runningcam->field_of_view = float(zoom_normal);
    is_view_zoom = false;
    CharacterVisibleOn();
}

void ShootControls::show_hero(bool shown) {
    // Parts without a drawable are passed over.
    for (const Ref<Object>& part : hero_inner_components)
        if (Ref<Drawable> drawable = part->get<Drawable>()) drawable->set_enabled(shown);
}

void ShootControls::CharacterVisibleoff() { show_hero(false); }
void ShootControls::CharacterVisibleOn() { show_hero(true); }

void ShootControls::shotPointer() { pointer->object().set_active(true); }
void ShootControls::hidePointer() { pointer->object().set_active(false); }

void ShootControls::RunShoot() {
    charAimTargeted = true;
    runningcam->object().set_local_position(finalcam);
}
