#pragma once

#include "platform/list.h"
#include "platform/scene/behaviour.h"

class CamRestrictions;

/// Drives the prototype hero: up to aim, down into cover, one shot at a time, and runs from cover to cover.
class AnimControlScript : public Behaviour {
public:
    static inline AnimControlScript* obj = nullptr;
    /// The animator state in which a shot may be fired.
    static constexpr const char* fire_ready_state = "Base Layer.FireIdle[R-Cover]";

    List<Ref<Object>> CharLocs;  ///< the hero's cover locations, in order along the level
    List<Ref<Object>> CamLocs;   ///< a rig location for each, carrying its CamRestrictions
    List<int> waves;             ///< how many consecutive cover locations each wave holds

    Ref<Animator> anim;
    Ref<Object> camcontroller;
    Ref<Object> main_char;  ///< the hero root, this object's parent
    int current_wave = 1;
    int c_index = 0;
    int nxt_index = 0;
    bool runstarted = false;
    Vec3 direction{};
    Ref<Object> targett, targett_cam;

    void StandAndAim();
    void HideDown();
    void FireOnce();
    bool isStand() const;
    float StandCount() const;
    void startRun(const std::string& dir);
    void LoopAnimChecks();
    void LoopRunChecks();
    void CamFollowChar();

private:
    void on_start() override;
    void on_frame() override;
    void on_remove() override;
    CamRestrictions& restrictions_at(int index) const;
};
