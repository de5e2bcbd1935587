#pragma once

#include <optional>

#include "platform/render/gpu/cache.h"
#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/view.h"
#include "platform/render/mesh.h"

namespace gpu {

using Indices = std::vector<std::uint32_t>;

/// Room for vertices laid out as Vertex is.
Geometry model_geometry();
/// The matrix that turns normals as `matrix` turns surfaces. It does not keep their length.
Mat4 normal_matrix(const Mat4& matrix);
/// An eye, as View has it, in the space that `matrix` places in the world.
Vec4 local_eye(Vec4 eye, const Mat4& matrix);

/// A mesh made ready for culling. A software driver spends as long on a triangle that it then rejects as on one
/// that it draws, so only those that face the eye, in clusters that are in view, are ever handed over.
class Shape {
public:
    struct Cluster {
        Bounds bounds;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    enum class Handover { now, later };

    /// With Handover::later it only reads the mesh, so that several can be made at once on other threads; a large
    /// one then needs hand_over, on the drawing thread, before it is drawn.
    explicit Shape(const MeshData& mesh, Handover handover = Handover::now);

    /// Whether a mesh is large enough to be cut into clusters.
    static bool is_large(const MeshData& mesh);
    /// Gives a large mesh's vertices to the driver.
    void hand_over(const MeshData& mesh);

    /// A large mesh keeps its vertices with the driver and is drawn on its own. Null for a small one.
    const Geometry* geometry() const { return geometry_ ? &*geometry_ : nullptr; }
    /// True if every triangle is level and faces up, as the ground's do.
    bool level() const { return level_; }
    /// Triangles that lie close together. A small mesh is one cluster.
    const std::vector<Cluster>& clusters() const { return clusters_; }
    /// Adds the triangles whose front the eye sees; all of them with no eye.
    void select(const Cluster& cluster, const std::optional<Vec4>& eye, Indices& selected) const;
    /// As select, but puts those whose corners all turn their normals from `to_light` into `unlit`, since no shade
    /// can fall on them.
    void select(const Cluster& cluster, const std::optional<Vec4>& eye, Vec3 to_light, Indices& lit,
                Indices& unlit) const;

private:
    struct Triangle {
        Vec4 plane;
        std::uint32_t corners[3];
        Vec3 normals[3];
    };

    void divide(const MeshData& mesh, std::uint32_t first, std::uint32_t count);

    std::vector<Triangle> triangles_;
    std::vector<Cluster> clusters_;
    std::optional<Geometry> geometry_;
    bool level_ = true;
};

using Shapes = Cache<MeshData, Shape>;

/// Makes the shapes of the large meshes that the scene has brought since the last frame, side by side: a mission
/// brings dozens at once.
void make_new_shapes(Shapes& shapes);

/// Small meshes, placed in the world here so that many go in one draw.
class MeshBatch {
public:
    bool empty() const { return indices_.empty(); }
    /// `place` gives the world's version of each vertex that a chosen triangle uses.
    template <class Place>
    void add(const MeshData& mesh, const Indices& chosen, Place place) {
        placed_.assign(mesh.vertices.size(), unplaced);
        for (std::uint32_t index : chosen) {
            if (placed_[index] == unplaced) {
                placed_[index] = std::uint32_t(vertices_.size());
                vertices_.push_back(place(mesh.vertices[index]));
            }
            indices_.push_back(placed_[index]);
        }
    }
    /// Draws with the program in use, and starts afresh.
    void draw();

private:
    static constexpr std::uint32_t unplaced = ~0u;

    Geometry geometry_ = model_geometry();
    std::vector<Vertex> vertices_;
    Indices indices_;
    Indices placed_;
};

}  // namespace gpu
