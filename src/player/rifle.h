#pragma once

#include "flow/game_layers.h"
#include "player/gun.h"

/// What assault guns and sniper rifles share: what a hit does, the spread, the kick and the four-piece crosshair.
class Rifle : public Gun {
public:
    static constexpr LayerMask shot_layers = ~mask_of(layer::blocked, layer::markers);

    Ref<Object> Fireeffect;
    Template Metalmark, Woodmark, Groundmark;

    bool isFiring = false;
    float triggerTime = 0.05f;  ///< the spread; it moves the crosshair's pieces, never the shot
    float baseInaccuracy = 0, maximumInaccuracy = 0;
    float baseInaccuracyHIP = 1.5f, maxInaccuracyHIP = 5;
    float baseInaccuracyAIM = 0.005f, maxInaccuracyAIM = 1;
    float inaccuracyIncreaseOverTime = 0.2f;
    float kickUpside = 0.5f, kickSideways = 0.5f;

    Picture crosshairFirstModeHorizontal, crosshairFirstModeVertical;
    float adjustMaxCroshairSize = 6;
    Rect position1, position2, position3, position4;  ///< right, bottom, left, top

    /// Plays a sound on an object of its own, which outlives the gun's being put away.
    Ref<SoundSource> PlayAudioClip(const Sound& clip, Vec3 position, float volume);
    void Disablefireeffect();

protected:
    float pitch_variation_ = 0;

    /// Copies the family's statistics. A tutorial first overwrites its scope value.
    void take_statistics(float power, float magazine, float& scope);
    void show_fire_effect(float duration);
    /// Casts the ray and acts on what it hits. `ground_mark` is left on all but metal and wood.
    std::optional<Hit> resolve_shot(const Template& ground_mark);
    void play_shot(std::string_view clip);
    void kick_back();
    void step_view(bool raised);
    bool shows_crosshair() const;
    void draw_crosshair();
    static void show_scope_overlay(bool shown);

private:
    void mark_surface(const Hit& hit, const Template& ground_mark);
};
