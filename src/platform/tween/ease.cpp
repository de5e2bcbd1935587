/*
 * Bends a linear share of time into an eased one, building most variants from a few slow-starting
 * curves that are reversed or joined in halves.
 */
#include "platform/tween/ease.h"

#include <cmath>

#include "platform/math.h"

namespace {

float quad(float t) { return t * t; }
float cubic(float t) { return t * t * t; }
float sine(float t) { return 1 - std::cos(t * pi / 2); }
// Dips below 0 before it rises: about -0.088 at t = 0.5.
float back(float t) { return t * t * (2.70158f * t - 1.70158f); }

/// A fall and three ever lower hops.
float bounce_out(float t) {
    // A parabola that is lowest, at 1 - depth, where 2.75t equals middle. Neighbouring hops meet
    // at 1.
    const auto hop = [&](float middle, float depth) { return 1 - depth + quad(2.75f * t - middle); };
    if (t < 1 / 2.75f) return hop(0, 1);
    if (t < 2 / 2.75f) return hop(1.5f, 1 / 4.0f);
    if (t < 2.5f / 2.75f) return hop(2.25f, 1 / 16.0f);
    return hop(2.625f, 1 / 64.0f);
}

using Curve = float (*)(float);

float reversed(Curve curve, float t) { return 1 - curve(1 - t); }
// With quad, t = 0.75 gives 1 - quad(0.5) / 2 = 0.875.
float both_ways(Curve curve, float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; }

}  // namespace

float eased(Ease ease, float t) {
    // The ends are fixed here because some formulas miss them: out_expo would end at about 0.999.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::in_quad: return quad(t);
        case Ease::out_quad: return reversed(quad, t);
        case Ease::in_out_quad: return both_ways(quad, t);
        case Ease::in_cubic: return cubic(t);
        case Ease::out_cubic: return reversed(cubic, t);
        case Ease::out_sine: return reversed(sine, t);
        case Ease::in_out_sine: return both_ways(sine, t);
        case Ease::out_expo: return 1 - std::exp2(-10 * t);
        case Ease::in_back: return back(t);
        case Ease::out_back: return reversed(back, t);
        case Ease::in_out_back: return both_ways(back, t);
        case Ease::in_bounce: return reversed(bounce_out, t);
        case Ease::out_bounce: return bounce_out(t);
        // Passes 1 while the cosine is negative: about 1.35 at t = 0.15.
        case Ease::out_elastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / 0.3f);
    }
    return t;
}
