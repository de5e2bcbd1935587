/*
 * Prepares meshes so that each frame can pick just the triangles it needs. A shape stores a plane
 * and corner normals for each triangle and groups the triangles into clusters with bounds.
 * Selecting from a cluster appends the corners of those that face the eye to an index list. Large
 * meshes keep their vertices in geometry of their own, while small ones have none and are meant
 * for a batch. Building a shape needs no graphics context, but handing it over does, so new large
 * shapes are built by workers and handed over afterwards.
 */
#include "platform/render/gpu/shape.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "platform/render/model.h"
#include "platform/workers.h"

namespace gpu {
namespace {

// A mesh of 600 triangles is still batched; one of 601 gets its own geometry.
constexpr std::size_t most_batched_triangles = 600;
constexpr std::uint32_t most_in_cluster = 96;
/// Level surfaces closer in height than this are one layer, such as paving and the markings painted on it.
constexpr float one_height = 0.05f;

/// Unlike an inverse, these exist also for a matrix that flattens.
struct Cofactors {
    Mat4 matrix{0};
    float volume;

    // Each column is the cross product of the other two, which equals the inverse transpose times
    // the determinant. The sign is turned for mirroring matrices, so that normals keep their side
    // and the volume is never negative.
    explicit Cofactors(const Mat4& source) {
        const Vec3 x = source[0], y = source[1], z = source[2];
        const float determinant = glm::dot(x, glm::cross(y, z));
        const float side = determinant < 0 ? -1 : 1;
        matrix[0] = {glm::cross(y, z) * side, 0};
        matrix[1] = {glm::cross(z, x) * side, 0};
        matrix[2] = {glm::cross(x, y) * side, 0};
        volume = determinant * side;
    }
};

}  // namespace

Geometry model_geometry() {
    // The five sizes below add up to these 13 floats; a change to Vertex has to be matched there.
    static_assert(sizeof(Vertex) == 13 * sizeof(float));
    return Geometry{3, 3, 4, 2, 1};
}

// The result also scales normals, by (1, 2, 2) for a matrix that stretches x by 2, so they have to
// be normalised after use.
Mat4 normal_matrix(const Mat4& matrix) { return Cofactors(matrix).matrix; }

// Takes a place (w of 1) or a direction (w of 0) into the mesh's space, multiplied throughout by
// the volume. That factor isn't negative, so the side of a plane comes out right without a
// division. For a scale of 2 and an offset of 10 along x, an eye at x = 14 gives 16 with a w of 8,
// which stands for 2.
Vec4 local_eye(Vec4 eye, const Mat4& matrix) {
    const Cofactors cofactors(matrix);
    return {Vec3((eye - matrix[3] * eye.w) * cofactors.matrix), cofactors.volume * eye.w};
}

Shape::Shape(const MeshData& mesh, Handover handover) {
    triangles_.reserve(mesh.indices.size() / 3);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        const Vec3 origin = mesh.vertices[a].position;
        // Not of unit length, which is enough because the plane is only tested for its sign.
        const Vec3 normal = glm::cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin);
        // One triangle tilted by more than about 0.8 degrees, facing down or without area makes
        // the whole mesh not level.
        level_ &= normal.y > glm::length(normal) * 0.9999f;
        const auto& vertices = mesh.vertices;
        triangles_.push_back({{normal, -glm::dot(normal, origin)},
                              {a, b, c},
                              {vertices[a].normal, vertices[b].normal, vertices[c].normal}});
    }
    if (!is_large(mesh)) {
        clusters_.push_back({mesh.bounds, 0, std::uint32_t(triangles_.size())});
        return;
    }
    divide(mesh, 0, std::uint32_t(triangles_.size()));
    if (handover == Handover::now) hand_over(mesh);
}

bool Shape::is_large(const MeshData& mesh) { return mesh.indices.size() / 3 > most_batched_triangles; }

void Shape::hand_over(const MeshData& mesh) {
    // A repeated call uploads nothing. Only vertices are loaded, since the indices are chosen anew
    // for each drawing.
    if (!is_large(mesh) || geometry_) return;
    geometry_ = model_geometry();
    geometry_->load(mesh.vertices, GL_STATIC_DRAW);
}

void make_new_shapes(Shapes& shapes) {
    std::vector<Mesh> fresh;
    for (const Drawable* drawable : Drawable::all()) {
        if (drawable->kind() != Drawable::Kind::model) continue;
        const Mesh& mesh = static_cast<const Model*>(drawable)->mesh;
        // Models can share a mesh, so one already listed is passed over, or it would be built
        // twice.
        if (mesh && Shape::is_large(*mesh) && !shapes.holds(mesh) && std::ranges::find(fresh, mesh) == fresh.end())
            fresh.push_back(mesh);
    }
    std::vector<std::optional<Shape>> made(fresh.size());
    // Each worker fills only its own element, so no lock is needed. The upload waits for the loop
    // below, on the calling thread.
    workers::for_each_index(int(fresh.size()), [&](int i) { made[i].emplace(*fresh[i], Shape::Handover::later); });
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        made[i]->hand_over(*fresh[i]);
        shapes.put(fresh[i], std::move(*made[i]));
    }
}

/// Halves the space until few triangles are left in each part. They keep their order, so neighbours share vertices.
/// The ground's parts are also kept to one height each, and within a part go highest first, since clusters are drawn
/// highest first: a roof then never comes after the street below it that it hides.
void Shape::divide(const MeshData& mesh, std::uint32_t first, std::uint32_t count) {
    const std::span triangles(&triangles_[first], count);
    const auto place_of = [&](const Triangle& triangle) { return mesh.vertices[triangle.corners[0]].position; };
    Bounds places;
    for (const Triangle& triangle : triangles) places.include(place_of(triangle));
    const Vec3 size = places.size();
    // Height comes first for level meshes, however few triangles there are. Heights of 0, 0.04 and
    // 6 are split at 3; the lower two differ by less than one layer and stay together.
    const bool heights_apart = level_ && size.y > one_height;
    if (count > most_in_cluster || heights_apart) {
        const int longest = heights_apart ? 1 : size.x >= std::max(size.y, size.z) ? 0 : size.y >= size.z ? 1 : 2;
        const float middle = places.centre()[longest];
        const auto upper = std::uint32_t(std::ranges::stable_partition(triangles, [&](const Triangle& t) {
                                             return place_of(t)[longest] < middle;
                                         }).size());
        // If all first corners share one place, none lies below the middle and a split would leave
        // one side empty. The triangles then become one cluster, however many, instead of dividing
        // without end.
        if (upper > 0 && upper < count) {
            divide(mesh, first, count - upper);
            divide(mesh, first + count - upper, upper);
            return;
        }
    }
    if (level_) std::ranges::stable_sort(triangles, std::greater{}, [&](const Triangle& t) { return place_of(t).y; });
    Bounds bounds;
    for (const Triangle& triangle : triangles)
        for (std::uint32_t corner : triangle.corners) bounds.include(mesh.vertices[corner].position);
    // Clusters refer to triangles by position, so the triangles must not be reordered once this is
    // stored.
    clusters_.push_back({bounds, first, count});
}

void Shape::select(const Cluster& cluster, const std::optional<Vec4>& eye, Indices& selected) const {
    // Each triangle is written and then kept or not: a branch here would be guessed wrong half the time.
    std::size_t end = selected.size();
    // Room for the whole cluster is made first, since even rejected triangles are written; the
    // next one overwrites them, and the last resize cuts off what is left over.
    selected.resize(end + cluster.count * 3);
    const Vec4 from = eye.value_or(Vec4{});
    for (const Triangle& triangle : std::span(triangles_).subspan(cluster.first, cluster.count)) {
        std::copy_n(triangle.corners, 3, &selected[end]);
        // Without an eye everything is kept. With one, triangles seen exactly edge-on are dropped.
        end += 3 * (!eye | (glm::dot(triangle.plane, from) > 0));
    }
    selected.resize(end);
}

void Shape::select(const Cluster& cluster, const std::optional<Vec4>& eye, Vec3 to_light, Indices& lit,
                   Indices& unlit) const {
    // Either list may receive the whole cluster, so both get full room. Of 4 triangles with 3
    // seen, 2 of them sunward, lit grows by 6 indices and unlit by 3.
    std::size_t lit_end = lit.size(), unlit_end = unlit.size();
    lit.resize(lit_end + cluster.count * 3);
    unlit.resize(unlit_end + cluster.count * 3);
    const Vec4 from = eye.value_or(Vec4{});
    for (const Triangle& triangle : std::span(triangles_).subspan(cluster.first, cluster.count)) {
        std::copy_n(triangle.corners, 3, &lit[lit_end]);
        std::copy_n(triangle.corners, 3, &unlit[unlit_end]);
        const bool seen = !eye | (glm::dot(triangle.plane, from) > 0);
        // One corner normal turned to the light is enough, as part of the triangle may then be
        // lit. The light's direction must be in the mesh's space, like the normals.
        const bool sunward = (glm::dot(triangle.normals[0], to_light) > 0) |
                             (glm::dot(triangle.normals[1], to_light) > 0) |
                             (glm::dot(triangle.normals[2], to_light) > 0);
        lit_end += 3 * (seen & sunward);
        unlit_end += 3 * (seen & !sunward);
    }
    lit.resize(lit_end);
    unlit.resize(unlit_end);
}

void MeshBatch::draw() {
    geometry_.load(vertices_);
    geometry_.draw(indices_);
    // Indices count from the start of these vertices, so both are emptied together before the next
    // batch.
    vertices_.clear();
    indices_.clear();
}

}  // namespace gpu
