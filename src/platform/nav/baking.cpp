/*
 * Bakes physics shapes into a Detour navigation mesh by way of Recast. The shapes become
 * triangles, which are drawn into a grid of cells; the walkable cells are filtered, shrunk by the
 * agent's radius and grouped into regions, and these become outlines, polygons and finally Detour
 * data. Each stage reads what the one before it left, so their order is fixed. Shapes without a
 * mesh go through rings_of twice, once for their triangles and once to close off their insides.
 * The result is null if there is no area to cover or a checked stage fails.
 */
#include "platform/nav/baking.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace nav {

namespace {

using physics::Shape;

// The time goes with the number of cells, so a larger area gets larger ones.
constexpr float cell_budget = 78'000;
constexpr float finest_cell = 0.2f, coarsest_cell = 0.6f;
constexpr float cell_height = 0.05f;
/// In square metres. The tops of crates and low walls are smaller, and are left out.
constexpr float smallest_island = 4;
// In metres, and turned into cells by bake, whereas the edge error below is already in cells.
constexpr float longest_edge = 12;
constexpr float edge_error_in_cells = 0.9f;
constexpr float height_sample_spacing = 3, height_error = 0.2f;
// Detour's own limit; dtCreateNavMeshData refuses more.
constexpr int corners_per_polygon = 6;

// Ties a Recast object to its release function, so the early returns in bake free it too.
template <class T>
auto owned(T* made, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(made, release);
}

/// An upright prism round a sphere or capsule, or a box itself: a ring of corners below and the same above.
std::pair<std::vector<Vec3>, std::vector<Vec3>> rings_of(const Shape& shape) {
    const int sides = shape.radius > 0 ? 8 : 4;
    const Vec3 half = shape.half + shape.radius;
    std::vector<Vec3> below, above;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        // The half step in the angle puts corners between the axes, and the division pushes them
        // outwards. With 4 sides they land exactly on the box's corners; with 8 they lie 1.08
        // radii out, so the flat sides touch the round shape and the prism encloses it.
        const Vec3 out = Vec3(std::sin(angle), 0, std::cos(angle)) * half / std::cos(pi / static_cast<float>(sides));
        below.push_back(shape.centre + shape.rotation * (out - axis::up * half.y));
        above.push_back(shape.centre + shape.rotation * (out + axis::up * half.y));
    }
    return {below, above};
}

/// Adds three corners for each triangle.
void add_triangles(const Shape& shape, std::vector<Vec3>& corners) {
    if (shape.mesh) {
        const auto first = static_cast<long>(corners.size());
        for (auto index : (*shape.mesh)->indices)
            corners.push_back(shape.mesh_to_world((*shape.mesh)->vertices[index].position));
        const bool mirrored = shape.mesh_scale.x * shape.mesh_scale.y * shape.mesh_scale.z < 0;
        // A mirroring scale turns the triangles inside out, and rasterise would take floors for
        // ceilings. Reversing the whole run flips each triangle and keeps its three corners
        // together.
        if (mirrored) std::reverse(corners.begin() + first, corners.end());
        return;
    }
    const auto [below, above] = rings_of(shape);
    for (std::size_t i = 0; i < below.size(); ++i) {
        const std::size_t next = (i + 1) % below.size();
        corners.insert(corners.end(), {below[i], below[next], above[next], below[i], above[next], above[i]});
        // Top and bottom are fans from corner 0, so the first and last sides add no triangle. The
        // bottom runs the other way round in order to face down.
        if (i > 0 && next > 0)
            corners.insert(corners.end(), {above[0], above[i], above[next], below[0], below[next], below[i]});
    }
}

void rasterise(rcContext& context, const std::vector<Shape>& shapes, float max_slope, int climb, rcHeightfield& field) {
    std::vector<Vec3> corners;
    for (const Shape& shape : shapes) add_triangles(shape, corners);
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
        // The normal's height is 1 for flat ground and 0.71 at 45 degrees. Steep and downward
        // faces are still drawn, but as obstacles.
        const bool walkable = unit(glm::cross(b - a, c - a)).y > std::cos(glm::radians(max_slope));
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field, climb);
    }
}

// Recast sees only surfaces, and would take the inside of a tall box for a room.
void fill_insides(rcContext& context, const std::vector<Shape>& shapes, float headroom, rcCompactHeightfield& field) {
    for (const Shape& shape : shapes) {
        const Bounds bounds = shape.bounds();
        // Low shapes have no headroom inside, and a tilted one does not fit the upright prism that
        // is marked below.
        if (shape.mesh || bounds.size().y < headroom || (shape.rotation * axis::up).y < 0.999f) continue;
        const auto ring = rings_of(shape).first;
        // Stops half the headroom below the top, which stays walkable: a box from 0 to 3 with a
        // headroom of 2 is closed from -0.05 to 2.
        rcMarkConvexPolyArea(&context, &ring[0].x, static_cast<int>(ring.size()), bounds.min.y - cell_height,
                             bounds.max.y - headroom / 2, RC_NULL_AREA, field);
    }
}

Bounds area_to_cover(const NavMesh& settings, const std::vector<Shape>& shapes) {
    Bounds area;
    for (const Shape& shape : shapes) {
        area.include(shape.bounds().min);
        // The extra metre gives even a flat floor some height; without it bake would find the area
        // empty.
        area.include(shape.bounds().max + axis::up);
    }
    if (settings.area.empty()) return area;
    return {glm::max(area.min, settings.area.min), glm::min(area.max, settings.area.max)};
}

std::unique_ptr<dtNavMesh> to_detour(const NavMesh& settings, rcPolyMesh& polygons, const rcPolyMeshDetail& heights) {
    // Detour's query filters pass over a polygon that has no flag set.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams input{};
    input.verts = polygons.verts;
    input.vertCount = polygons.nverts;
    input.polys = polygons.polys;
    input.polyAreas = polygons.areas;
    input.polyFlags = polygons.flags;
    input.polyCount = polygons.npolys;
    input.nvp = polygons.nvp;
    input.detailMeshes = heights.meshes;
    input.detailVerts = heights.verts;
    input.detailVertsCount = heights.nverts;
    input.detailTris = heights.tris;
    input.detailTriCount = heights.ntris;
    input.walkableHeight = settings.agent_height;
    input.walkableRadius = settings.agent_radius;
    input.walkableClimb = settings.step_height;
    rcVcopy(input.bmin, polygons.bmin);
    rcVcopy(input.bmax, polygons.bmax);
    input.cs = polygons.cs;
    input.ch = polygons.ch;
    input.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&input, &data, &size)) return nullptr;
    auto mesh = std::make_unique<dtNavMesh>();
    // On success the mesh owns the data and frees it; on failure it is still ours to free.
    if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
    dtFree(data);
    return nullptr;
}

}  // namespace

std::unique_ptr<dtNavMesh> bake(const NavMesh& settings, const std::vector<Shape>& shapes) {
    const Bounds area = area_to_cover(settings, shapes);
    // Also catches a list without shapes, and a settings area that misses them all.
    if (glm::any(glm::lessThanEqual(area.max, area.min))) return nullptr;

    // An area of 100 by 100 metres gets cells of 0.36; one of 50 by 50 would get 0.18 and is held
    // at 0.2.
    const float cell = std::clamp(std::sqrt(area.size().x * area.size().z / cell_budget), finest_cell, coarsest_cell);
    // Rounds up, but the small allowance keeps a rounding error from adding a cell: 40.001 stays
    // 40, and 2.5 becomes 3.
    const auto in_cells = [](float length, float size) { return static_cast<int>(std::ceil(length / size - 0.01f)); };
    const int headroom = in_cells(settings.agent_height, cell_height);
    const int climb = in_cells(settings.step_height, cell_height);
    // An area in cells: 4 square metres at a cell of 0.2 are 100.
    const int island = in_cells(smallest_island, cell * cell);

    rcContext context(false);
    const auto solid = owned(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, in_cells(area.size().x, cell), in_cells(area.size().z, cell),
                             &area.min.x, &area.max.x, cell, cell_height))
        return nullptr;
    rasterise(context, shapes, settings.max_slope, climb, *solid);
    // Lets agents step onto obstacles no higher than climb, before the next filter removes floors
    // with too little room above them.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, headroom, *solid);

    const auto open = owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!rcBuildCompactHeightfield(&context, headroom, climb, *solid, *open)) return nullptr;
    // Has to precede the erosion, which keeps its distance from the cells closed here.
    fill_insides(context, shapes, settings.agent_height, *open);

    const auto outlines = owned(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = owned(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto heights = owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // The chain ends at the first stage that fails. Erosion comes first, so that an agent's centre
    // may follow the edge of the mesh without its body entering a wall.
    const bool built = rcErodeWalkableArea(&context, in_cells(settings.agent_radius, cell), *open) &&
                       rcBuildDistanceField(&context, *open) &&
                       rcBuildRegions(&context, *open, 0, island, 4 * island) &&
                       rcBuildContours(&context, *open, edge_error_in_cells, in_cells(longest_edge, cell), *outlines) &&
                       rcBuildPolyMesh(&context, *outlines, corners_per_polygon, *polygons) &&
                       rcBuildPolyMeshDetail(&context, *polygons, *open, height_sample_spacing, height_error, *heights);
    return built ? to_detour(settings, *polygons, *heights) : nullptr;
}

}  // namespace nav
