#pragma once

#include "platform/anim/clip.h"
#include "platform/scene/object.h"

/// Inside the animation library: one clip playing on an object tree, blending in from the pose that it found.
class Playback {
public:
    void start(Object& root, Clip clip, float fade);
    void rewind() { time_ = 0; }
    /// The blend runs on `delta`, the clip on `delta` times `speed`.
    void advance(float delta, float speed);
    void pose();

    const Clip& clip() const { return clip_; }
    /// How many times the clip has played through.
    float progress() const;
    float value_of(const ParameterCurve& curve) const;

private:
    struct Joint {
        const Track* track;
        Ref<Object> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    float clip_time() const;

    Clip clip_;
    std::vector<Joint> joints_;
    double time_ = 0;
    float fade_ = 0;
    float faded_ = 0;
};
