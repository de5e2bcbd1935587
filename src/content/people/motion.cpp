/*
 * Turns a few key poses into a sampled clip. The pose is flattened to a row of floats, Curve
 * interpolates each float smoothly between keys, and bake samples the curve at even times and lets
 * solve turn each pose into bone rotations. Clips that play once also get footsteps, laid over the
 * curve before solving. Key times must rise strictly and there must be at least two keys, since
 * the spans between them are divided by their length.
 */
#include "content/people/motion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float samples_per_second = 30;
// A clip of 0.5 seconds would get only 15 steps at 30 a second; this raises it to 24.
constexpr int fewest_samples = 24;

using Numbers = std::array<float, sizeof(Pose) / sizeof(float)>;

// Defines the order in which a pose is flattened, and numbers_of and pose_of both rely on it. It
// visits 11 vectors and 7 single floats, 40 numbers. A field added to Pose must be added here too,
// or it keeps its default in every sampled pose. Angles are visited as plain numbers, so a key at
// 170 followed by one at -170 turns back through 0.
template <class Visit>
void each_number(Pose& pose, Visit visit) {
    for (Vec3* vector : {&pose.hips, &pose.pelvis, &pose.chest, &pose.head, &pose.left_foot.at, &pose.right_foot.at,
                         &pose.left.at, &pose.left.angles, &pose.right.at, &pose.right.angles, &pose.support_grip})
        for (int i = 0; i < 3; ++i) visit((*vector)[i]);
    for (float* number : {&pose.left_foot.yaw, &pose.left_foot.pitch, &pose.right_foot.yaw, &pose.right_foot.pitch,
                          &pose.left.firm, &pose.right.firm, &pose.support})
        visit(*number);
}

Numbers numbers_of(Pose pose) {
    Numbers numbers{};
    each_number(pose, [next = numbers.begin()](float number) mutable { *next++ = number; });
    return numbers;
}

Pose pose_of(const Numbers& numbers) {
    Pose pose;
    each_number(pose, [next = numbers.begin()](float& number) mutable { number = *next++; });
    return pose;
}

/// The slope at a key between two others: level at a turning point, so that a planted foot stays put.
float slope(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

class Curve {
public:
    Curve(const Motion& keys, bool loops) : keys_(keys), loops_(loops) {}

    Pose at(float time) const {
        // Finds the last span that has begun. The search stops at the final span, so the end time
        // gives t = 1 there and does not read past the last key.
        int span = 0;
        while (span + 1 < span_count() && keys_[span + 1].time <= time) ++span;
        const float length = span_length(span);
        const float t = std::clamp((time - keys_[span].time) / length, 0.f, 1.f);
        const Numbers before = rates(span - 1), during = rates(span), after = rates(span + 1);
        auto numbers = numbers_of(keys_[span].value);
        // A cubic that starts on this key and, at t = 1, has added length * during, which is
        // exactly the next key. With a length of 1 and rates of 1, 3 and 0 for the three spans,
        // the slopes are 1.5 and 0, and halfway the number has grown by 1.5 + 1.5 * 0.125 =
        // 1.6875.
        for (std::size_t i = 0; i < numbers.size(); ++i)
            numbers[i] +=
                length * (during[i] * t * t * (3 - 2 * t) + slope(before[i], during[i]) * t * (1 - t) * (1 - t) -
                          slope(during[i], after[i]) * t * t * (1 - t));
        Pose pose = pose_of(numbers);
        if (!loops_) take_steps(keys_[span].value, keys_[span + 1].value, t, pose);
        return pose;
    }

private:
    int span_count() const { return static_cast<int>(keys_.size()) - 1; }
    float span_length(int span) const { return keys_[span + 1].time - keys_[span].time; }

    /// How fast each number changes, on average, over one span.
    Numbers rates(int span) const {
        // In a loop the span before the first is the last one, so speed carries over the seam.
        // Otherwise the spans outside count as still, which makes the motion start and end level.
        if (loops_) span = (span + span_count()) % span_count();
        if (span < 0 || span >= span_count()) return {};
        const auto from = numbers_of(keys_[span].value);
        auto result = numbers_of(keys_[span + 1].value);
        for (std::size_t i = 0; i < result.size(); ++i) result[i] = (result[i] - from[i]) / span_length(span);
        return result;
    }

    /// Lifts a foot that would slide. If both would, the left goes first.
    static void take_steps(const Pose& from, const Pose& to, float t, Pose& pose) {
        constexpr float shortest_step = 0.1f, highest_step = 0.1f, lowest_hips = 0.35f, share = 0.65f;
        // With the hips this low at either key he is on the ground, and his feet may slide.
        if (std::min(from.hips.y, to.hips.y) < lowest_hips) return;
        const auto slides = [&](Foot Pose::*foot) {
            const Vec3 a = (from.*foot).at, b = (to.*foot).at;
            // Both heights must be exactly 0: a foot that is raised in either key follows the
            // plain curve.
            return a.y == 0 && b.y == 0 && glm::distance(a, b) > shortest_step;
        };
        const auto step = [&](Foot Pose::*foot, float progress) {
            const Vec3 a = (from.*foot).at, b = (to.*foot).at;
            const float u = std::clamp(progress, 0.f, 1.f);
            (pose.*foot).at = blend(a, b, u * u * (3 - 2 * u)) +
                              axis::up * (std::min(highest_step, glm::distance(a, b) / 4) * std::sin(pi * u));
        };
        const bool left = slides(&Pose::left_foot), right = slides(&Pose::right_foot);
        if (left) step(&Pose::left_foot, right ? t / share : t);
        // When both feet move, the left uses t from 0 to 0.65 and the right from 0.35 to 1, so
        // they overlap in the middle.
        if (right) step(&Pose::right_foot, left ? 1 - (1 - t) / share : t);
    }

    // Held by reference: the keys must outlive the curve.
    const Motion& keys_;
    bool loops_;
};

Clip bake(const Motion& keys, bool loops) {
    const Curve curve(keys, loops);
    ClipData clip{.length = keys.back().time, .loops = loops};
    // Tracks are indexed by bone number below, so the links must be listed in bone order.
    for (const auto& link : skeleton::links) clip.tracks.push_back({.target = link.name});
    const int samples = std::max(fewest_samples, static_cast<int>(clip.length * samples_per_second));
    for (int i = 0; i <= samples; ++i) {
        const float time = clip.length * float(i) / float(samples);
        const BonePlacement placement = solve(curve.at(time));
        // Only the pelvis gets positions. The other bones just rotate, which keeps their lengths
        // fixed.
        clip.tracks[bone::pelvis].position.push_back({time, placement.hips});
        for (int id = 0; id < bone::count; ++id) clip.tracks[id].rotation.push_back({time, placement.rotations[id]});
    }
    return make_clip(std::move(clip));
}

}  // namespace

Clip play_once(const Motion& keys) { return bake(keys, false); }

Clip play_looped(Motion keys, float length) {
    // Closes the loop with a copy of the first pose. `length` must be later than the last key, or
    // the closing span has no duration to divide by.
    keys.push_back({length, keys.front().value});
    return bake(keys, true);
}

Clip breathing(const Pose& pose, float period) {
    return play_looped({{0, pose}, {period / 2, pose.shifted({0, 0.008f, 0}).twisted({-2, 0, 0})}}, period);
}
