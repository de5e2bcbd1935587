#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

/// The camera of a take-down. Take-downs take turns between two framings for as long as the game runs: a still one
/// that jumps once, and one that travels round a loop. Either keeps facing its target, slows time for a moment, and
/// shows blood at set spots and times.
class Melecam : public Behaviour {
public:
    /// 0 chooses the still framing next.
    static inline float randomnum = 0;

    Ref<Object> Camtarget;
    List<Ref<Object>> Points;     ///< the still framing's spots; it jumps to one of the last four
    List<Ref<Object>> Waypoints;  ///< the loop; it starts at entry 5 or 6
    float Slowactinvaluemin = 0.75f, Slowactinvaluemax = 1.75f;
    List<Ref<Object>> Bloodpos;  ///< in order
    List<float> timetoshow;      ///< the first from the start, each other from the burst before
    Template Bloodparticleprefab;
    Ref<Object> Bloodparticle;
    int Count = 0;  ///< the waypoint it heads for
    bool Looknow = false;
    int i = 0;  ///< the next blood spot

    void Changepos();
    void Showbloodparticle();
    Routine Timechange();
    /// Small jolts of the view, for a take-down that wants them.
    Routine Camshakes();

private:
    void on_enable() override;
    void on_disable() override;
    void on_frame() override;

    /// Goes to a spot of its framing, or as near it as the scenery between it and its target allows.
    void stand_at(Vec3 spot);

    Vec3 spot_{};  ///< where the framing has it, which a wall may keep it from
};

/// The camera that follows the first knife of a mission.
class Knifecam : public Behaviour {
public:
    Ref<Object> Lookobj;

private:
    void on_frame() override;
};
