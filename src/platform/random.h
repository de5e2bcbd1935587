#pragma once

#include <cstdint>

#include "platform/math.h"

/// A repeatable stream of random numbers, the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// A whole number from `low` up to but not including `high`; `low` if there is none.
    int integer(int low, int high);
    float real(float low = 0, float high = 1);
    bool chance(float probability) { return real() < probability; }
    /// A point inside the sphere of radius 1.
    Vec3 in_sphere();

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// The game's one source of chance, seeded at launch. Art and effects keep a Random of their own.
Random& dice();
