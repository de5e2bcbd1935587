#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/color.h"
#include "platform/math.h"

struct Vertex {
    Vec3 position{};
    Vec3 normal{0, 1, 0};
    Color color{};
    Vec2 uv{};
    float glow = 0;  ///< 1 shows the colour as it is, whatever the light: lamps and lit windows
};

/// Triangles a, b, c whose front is the side that cross(b - a, c - a) points to.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

/// Shared, unchanging geometry.
using Mesh = std::shared_ptr<const MeshData>;

Mesh make_mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
