#pragma once

#include <cstdint>

/// One bit for each of the 32 layers that an object can be on.
using LayerMask = std::uint32_t;

template <class... Layers>
constexpr LayerMask mask_of(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

constexpr LayerMask all_layers = ~LayerMask{0};
/// Rays and overlaps pass this layer by unless their mask asks for it.
constexpr int unhittable_layer = 2;
constexpr LayerMask hittable_layers = ~mask_of(unhittable_layer);
