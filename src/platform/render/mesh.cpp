/*
 * Builds shared geometry from vertices and indices, and throws unless the indices come in threes
 * and each names an existing vertex.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <stdexcept>

Mesh make_mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](auto index) { return index >= vertices.size(); }))
        throw std::invalid_argument("a mesh's indices do not make triangles of its vertices");
    // The bounds are taken before the vertices are moved away below.
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.include(vertex.position);
    return std::make_shared<MeshData>(MeshData{std::move(vertices), std::move(indices), bounds});
}
