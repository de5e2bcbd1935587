/*
 * Sets up small targets, textures and a view for the queued steps, which take_steps then runs in
 * order over as many calls as the budget needs.
 */
#include "platform/render/gpu/warm_up.h"

#include "platform/render/gpu/shadow_map.h"
#include "platform/render/gpu/textures.h"

namespace gpu {
namespace {

/// A side of 4 is a power of two, one of 3 is not.
Pixels sides_of_kind(std::size_t kind) { return {kind & 1 ? 4 : 3, kind & 2 ? 4 : 3}; }

}  // namespace

WarmUp::WarmUp() : sun_map(sun_map_texture({3, 3})), view({0, 0, -1}, no_rotation, {true, 1, 0, 2}, {4, 4}) {
    // Kinds 0 to 3 give 3x3, 4x3, 3x4 and 4x4, at the same index in both lists.
    for (std::size_t kind = 0; kind < pictures.size(); ++kind) {
        pictures[kind] = picture_texture(sides_of_kind(kind), false);
        resolved.emplace_back(sides_of_kind(kind), Target::Kind::multisampled_with_depth);
    }
}

const MeshData& WarmUp::triangle() {
    static const MeshData triangle{
        .vertices = {{.position = {-1, -1, 0}}, {.position = {1, -1, 0}}, {.position = {0, 1, 0}}},
        .indices = {0, 1, 2},
        .bounds = {{-1, -1, 0}, {1, 1, 0}}};
    return triangle;
}

bool WarmUp::take_steps(std::chrono::duration<double, std::milli> budget) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(budget);
    do {
        if (taken_ == steps_.size()) return false;
        // The clock is read only after a step, so a slow one can overrun the budget, and a budget
        // of 0 still takes one step a call.
        steps_[taken_++]();
    } while (Clock::now() < end);
    return taken_ < steps_.size();
}

}  // namespace gpu
