#pragma once

#include <optional>
#include <string_view>

#include "platform/audio/sound.h"
#include "platform/physics/physics.h"
#include "platform/render/picture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

/// What the player's three kinds of gun share. A shot is a ray along the forward of the gun's parent.
class Gun : public Behaviour {
public:
    int damage = 50;
    int bulletsPerMag = 50;
    int magazines = 5;
    int bulletsLeft = 0;
    float fireRate = 0.1f;  ///< seconds between shots
    float range = 1000;
    double nextFireTime = 0;
    bool reloading = false;
    bool selected = true;  ///< ready for use

    Ref<Object> weaponAnim;  ///< carries the ClipPlayer
    Sound soundFire, soundReload, soundEmpty;
    Ref<Drawable> muzzleFlash;
    Ref<Light> muzzleLight;
    Template Metal, Concrete, Wood, Dirt, Blood, untagged;
    /// One of each impact effect, moved to every hit.
    Ref<Object> MetalHole, Concretehole, Woodhole, Dirthole, Bloodhole, Untaggedhole;

    Ref<Object> weaponCamera;  ///< draws the gun
    Ref<Object> mainCamera;    ///< draws the world
    bool aiming = false;
    Vec3 hipPosition{}, aimPosition{};
    Vec3 curVect{};  ///< the whole of the move between the two that is under way
    float aimSpeed = 0.25f;
    float zoomSpeed = 0.5f;
    int FOV = 40;

    virtual void Gunfire() = 0;
    virtual void Zoom() = 0;
    const MessageTable& messages() const override;

protected:
    void on_start() override;
    void on_disable() override;

    /// Whether the pace allows a shot now.
    bool shot_is_due();
    /// As shot_is_due, and books the shot.
    bool take_turn();
    std::optional<Hit> cast_shot(LayerMask mask) const;
    static void show_impact(Object& effect, const Hit& hit);
    void click_empty();

    bool can_refill() const { return magazines > 0 && bulletsLeft < bulletsPerMag; }
    /// The one-second reload of the rifle and the shotgun.
    Routine slow_reload(const char* clip, float speed, int magazines_used);
    void begin_reload(std::string_view clip, float speed);
    void play_clip(std::string_view clip, float speed = 1);
    void restart_clip(std::string_view clip);
    void play_once(const Sound& sound);
    void show_size_and_bullets() const;

    /// Begins the move to the eye or the hip. False if the gun is already on its way there.
    bool set_aiming(bool raised);
    void step_sight();
    /// `widening` is the share of the hip view that opens in a second.
    void step_fields_of_view(bool raised, float widening);
    void show_models(bool shown);
    /// A picture's place at half its size in the middle of the screen.
    static Rect centred_at_half_size(const Picture& picture);

private:
    double next_click_ = 0;
};
