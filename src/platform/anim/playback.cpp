/*
 * Samples a clip's keys at the current time and writes the result to the objects that its tracks
 * name. `start` resolves the names once and records each object's placement; `advance` then moves
 * two clocks, one for the clip and one for the blend, and `pose` reads both.
 */
#include "platform/anim/playback.h"

#include <algorithm>

namespace {

// The keys must not be empty and must be in order of time. Times outside them give the first or
// last value. With keys at 1 and 3, time 1.5 blends by 0.25. Of two keys at one time the later
// wins, and the division is never by zero because `next` lies strictly after `time`.
template <class T>
T sample(const std::vector<Key<T>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
    if (next == keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == keys.end() || next->value == last->value) return last->value;
    return blend(last->value, next->value, (time - last->time) / (next->time - last->time));
}

template <class T>
T mixed(const T& found, const std::vector<Key<T>>& keys, float time, float weight) {
    return weight < 1 ? blend(found, sample(keys, time), weight) : sample(keys, time);
}

}  // namespace

void Playback::start(Object& root, Clip clip, float fade) {
    clip_ = std::move(clip);
    time_ = 0;
    fade_ = fade;
    faded_ = 0;
    // Joints point at tracks inside the clip, so they are rebuilt with it, and `clip_` keeps those
    // tracks alive.
    joints_.clear();
    if (!clip_) return;
    // A track with no object is passed over, so that one clip can serve figures with different parts.
    for (const Track& track : clip_->tracks)
        if (const Ref<Object> object = track.target.empty() ? Ref<Object>(root) : root.descendant(track.target))
            joints_.push_back(
                {&track, object, object->local_position(), object->local_rotation(), object->local_scale()});
}

void Playback::advance(float delta, float speed) {
    time_ += delta * speed;
    faded_ += delta;
}

// No clip, or one without length, counts as played through.
float Playback::progress() const { return clip_ && clip_->length > 0 ? static_cast<float>(time_ / clip_->length) : 1; }

// Needs a clip. At 5 seconds into a clip of length 2, progress is 2.5: a looping clip is at 1, any
// other stays at 2.
float Playback::clip_time() const {
    return (clip_->loops ? glm::fract(progress()) : std::clamp(progress(), 0.0f, 1.0f)) * clip_->length;
}

float Playback::value_of(const ParameterCurve& curve) const {
    return curve.keys.empty() ? 0 : sample(curve.keys, clip_time());
}

void Playback::pose() {
    if (!clip_) return;
    const float time = clip_time();
    // Eases in: 0.1 seconds into a fade of 0.4 the weight is about 0.16. The comparison also keeps
    // a fade of 0 away from smoothstep, which would divide by it.
    const float weight = faded_ < fade_ ? glm::smoothstep(0.0f, fade_, faded_) : 1;
    for (const Joint& joint : joints_) {
        Object* object = joint.object.get();
        if (!object) continue;
        const Track& track = *joint.track;
        if (!track.position.empty()) object->set_local_position(mixed(joint.position, track.position, time, weight));
        if (!track.rotation.empty()) object->set_local_rotation(mixed(joint.rotation, track.rotation, time, weight));
        if (!track.scale.empty()) object->set_local_scale(mixed(joint.scale, track.scale, time, weight));
    }
}
