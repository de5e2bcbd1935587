/*
 * Answers ray and box searches against triangle meshes by way of Bullet's bounding volume trees. A
 * tree is built once for each mesh and kept in a cache under a lock, so later searches on the same
 * mesh reuse it. Each search carries its ray or box into the mesh's unscaled space, has Bullet
 * walk the tree there, and carries what it finds back through the shape's scale or placement.
 */
#include "platform/physics/mesh_shape.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <glm/matrix.hpp>
#include <mutex>
#include <unordered_map>

#include "platform/physics/bullet_math.h"

namespace physics {

namespace {

// The array points straight into the mesh's own buffers and the tree points to the array, so
// neither outlives `mesh`, and these objects must not be moved once built. The members are
// declared in that order so that they are destroyed in reverse.
struct Triangles {
    explicit Triangles(Mesh source) : mesh(std::move(source)) {
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(mesh->indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = static_cast<int>(mesh->vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh->vertices[0].position);
        part.m_vertexStride = sizeof(Vertex);
        array.addIndexedMesh(part);
        tree.emplace(&array, true);
    }

    Mesh mesh;
    btTriangleIndexVertexArray array;
    std::optional<btBvhTriangleMeshShape> tree;
};

struct NearestFront : btTriangleRaycastCallback {
    NearestFront(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    // The returned fraction becomes the limit for the rest of the walk. Only nearer triangles are
    // reported after it, so the last normal stored is that of the nearest hit.
    btScalar reportHit(const btVector3& hit_normal, btScalar fraction, int, int) override {
        normal = from_bullet(hit_normal);
        return fraction;
    }

    std::optional<Vec3> normal;
};

struct Visitor : btTriangleCallback {
    Visitor(const Shape& shape, const std::function<void(Vec3, Vec3, Vec3)>& visit) : shape(shape), visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        const auto corner = [&](int i) { return shape.mesh_to_world(from_bullet(corners[i])); };
        visit(corner(0), corner(1), corner(2));
    }

    const Shape& shape;
    const std::function<void(Vec3, Vec3, Vec3)>& visit;
};

}  // namespace

std::shared_ptr<btBvhTriangleMeshShape> triangle_tree(const Mesh& mesh) {
    static std::unordered_map<const MeshData*, std::shared_ptr<Triangles>> built;
    static std::mutex guard;  // the triggers' search runs on several threads
    const std::lock_guard lock(guard);
    auto known = built.find(mesh.get());
    if (known == built.end()) {
        // A count of one means that nothing but this cache still holds the mesh. Such entries go
        // only when another mesh has to be added.
        std::erase_if(built, [](const auto& item) { return item.second->mesh.use_count() == 1; });
        known = built.emplace(mesh.get(), std::make_shared<Triangles>(mesh)).first;
    }
    // The result points to the tree but shares ownership of the whole Triangles, so a caller's
    // tree stays valid after its cache entry is gone.
    return {known->second, &*known->second->tree};
}

std::optional<Crossing> cross_mesh(const Shape& shape, const Ray& ray, float length) {
    // An unlimited ray would cost the fraction all its precision.
    const Bounds& bounds = (*shape.mesh)->bounds;
    const Vec3 farthest_corner = glm::max(glm::abs(bounds.min), glm::abs(bounds.max)) * shape.mesh_scale;
    length = std::min(length, glm::length(ray.origin) + glm::length(farthest_corner) + 1);

    // Dividing by the scale leaves the fraction along the ray unchanged, so fraction times length
    // is still a distance in scaled space. Normals are divided by the scale as well, which keeps
    // them perpendicular to a surface that is stretched unevenly.
    NearestFront nearest(to_bullet(ray.origin / shape.mesh_scale), to_bullet(ray.at(length) / shape.mesh_scale));
    triangle_tree(*shape.mesh)->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return {};
    return Crossing{nearest.m_hitFraction * length, unit(*nearest.normal / shape.mesh_scale)};
}

void each_triangle_near(const Shape& shape, const Bounds& bounds, const std::function<void(Vec3, Vec3, Vec3)>& visit) {
    const Bounds local =
        bounds.transformed(glm::inverse(placement_matrix(shape.centre, shape.rotation, shape.mesh_scale)));
    Visitor visitor(shape, visit);
    triangle_tree(*shape.mesh)->processAllTriangles(&visitor, to_bullet(local.min), to_bullet(local.max));
}

}  // namespace physics
