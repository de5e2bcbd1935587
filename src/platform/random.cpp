/*
 * Draws repeatable numbers from a single 64-bit state, which each call to next moves on.
 */
#include "platform/random.h"

// A counter whose bits are stirred. The standard distributions differ between libraries, so they won't do.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::integer(int low, int high) {
    if (high <= low) return low;
    // Widened first, since the span of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // From 3 to 7 the span is 4, giving 3 to 6.
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

// Keeps 24 bits, which a float holds exactly.
float Random::real(float low, float high) { return low + (high - low) * static_cast<float>(next() >> 40) / (1 << 24); }

Vec3 Random::in_sphere() {
    while (true) {
        const Vec3 point{real(-1, 1), real(-1, 1), real(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Random& dice() {
    static Random source;
    return source;
}
