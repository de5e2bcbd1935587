#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <vector>

#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/view.h"
#include "platform/render/mesh.h"

namespace gpu {

/// Readies the driver for the ways in which the first frame of a scene draws. A software driver builds the code for
/// each program, with each state, kind of target and kind of texture, when something is first drawn that way, and a
/// scene's first frame would wait for all of its own. Here each way is tried once, on small stand-ins, a few at a time.
/// What only some moments of play draw, such as see-through or textured meshes, is left out: its code would take more
/// memory than the game can spare.
class WarmUp {
public:
    WarmUp();

    /// One triangle over the middle of the view, its corners 0, 1 and 2.
    static const MeshData& triangle();

    /// A step draws one small thing in one way, into the target that it binds.
    void add(std::function<void()> step) { steps_.push_back(std::move(step)); }
    /// Takes steps until `budget` has passed, and at least one. False once none is left.
    bool take_steps(std::chrono::duration<double, std::milli> budget);

    /// One for each kind of target that frames draw into.
    const Target world{{4, 4}, Target::Kind::multisampled_with_depth};
    const Target flat{{4, 4}, Target::Kind::flat};
    /// By whether a side is a power of two, bit 0 for the width and bit 1 for the height, as the driver's code for
    /// reading a texture or a target differs with that: textures made as pictures' are, and multisampled targets to
    /// be resolved into `flat`.
    std::array<Texture, 4> pictures;
    std::vector<Target> resolved;
    /// Made as the sun's map is, with no side a power of two, as it is as good as always.
    Texture sun_map;
    /// Looks at the square from -1 to 1 in x and y, at z 0.
    const View view;

private:
    std::vector<std::function<void()>> steps_;
    std::size_t taken_ = 0;
};

}  // namespace gpu
