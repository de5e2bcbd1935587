#pragma once

#include <functional>
#include <vector>

#include "platform/render/mesh.h"

/// What a surface looks like. A plain Color will do wherever one is asked for.
struct Paint {
    Color color;
    float glow;

    constexpr Paint(Color color, float glow = 0) : color(color), glow(glow) {}
};

/// A colour that shows as it is, whatever the light.
constexpr Paint glowing(Color color) { return {color, 1}; }

/// Gathers flat-shaded, vertex-coloured solids into one mesh.
///
///     MeshBuilder cart;
///     cart.bevelled_box({0, 0.6f, 0}, {1, 0.4f, 2}, 0.05f, wood);
///     cart.mirrored([&] { cart.cylinder({0.5f, 0.4f, 0}, {0.6f, 0.4f, 0}, 0.4f, iron); });
///     cart.placed({0, 0.6f, 1}, {-20, 0, 0}, [&] { cart.box({0, 0, 0.5f}, {0.1f, 0.1f, 1}, wood); });
///     Mesh mesh = cart.build();
class MeshBuilder {
public:
    /// Points round a flat shape, in either direction. It may be concave but must not cross itself.
    using Outline = std::vector<Vec2>;
    /// Points round one cross-section of a solid.
    using Ring = std::vector<Vec3>;

    MeshBuilder();

    /// 12 triangles.
    void box(Vec3 centre, Vec3 size, Paint paint);
    /// A box with every edge cut back by `bevel`: 44 triangles.
    void bevelled_box(Vec3 centre, Vec3 size, float bevel, Paint paint);
    /// The solid between two level rectangles, each given by its centre and its size along x and z.
    void tapered_box(Vec3 bottom, Vec2 bottom_size, Vec3 top, Vec2 top_size, Paint paint);
    /// A bar between two points, of the given width and height.
    void beam(Vec3 from, Vec3 to, Vec2 section, Paint paint);
    void cylinder(Vec3 from, Vec3 to, float radius, Paint paint, int sides = 8);
    /// Either radius may be 0.
    void cone(Vec3 from, Vec3 to, float from_radius, float to_radius, Paint paint, int sides = 8);
    void ball(Vec3 centre, Vec3 radii, Paint paint, int sides = 8);
    /// A profile of (radius, height) points turned about the upright through `base`. Its ends are closed.
    void lathe(Vec3 base, const Outline& profile, Paint paint, int sides = 8);
    /// A side view of (z, y) points, made solid between two values of x. `bevel` chamfers both rims.
    void extrude_x(const Outline& side_view, float from, float to, Paint paint, float bevel = 0);
    /// The same for a plan of (x, z) points.
    void extrude_y(const Outline& plan, float from, float to, Paint paint, float bevel = 0);
    /// The same for a front view of (x, y) points.
    void extrude_z(const Outline& front_view, float from, float to, Paint paint, float bevel = 0);
    /// A skin over convex rings of equally many points, closed at both ends unless `capped` is false.
    void loft(const std::vector<Ring>& rings, Paint paint, bool capped = true);

    /// One convex face, seen from the side where its corners run clockwise.
    void face(const Ring& corners, Paint paint);
    /// One convex face, seen from the side that `outward` points to.
    void face_towards(Vec3 outward, Ring corners, Paint paint);
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint) { face({a, b, c, d}, paint); }
    /// A rectangle facing `outward`, for markings and windows. Level ones are sized along x and z.
    void panel(Vec3 centre, Vec2 size, Vec3 outward, Paint paint);

    void append(const Mesh& mesh, Vec3 position = {}, Vec3 angles = {}, Vec3 scale = Vec3{1});

    /// Whatever is added until the matching `pop` is scaled, turned and moved. Calls nest.
    void push(Vec3 position, Vec3 angles = {}, Vec3 scale = Vec3{1});
    void push(const Mat4& matrix);
    void pop();
    /// `push`, `add`, `pop`.
    void placed(Vec3 position, Vec3 angles, const std::function<void()>& add);
    /// Runs `add` twice, the second time with x turned into -x.
    void mirrored(const std::function<void()>& add);

    /// Puts the triangles whose highest corner is higher first, keeping the order of those as high. For level
    /// surfaces seen from above, that is near to far, so what lies on top hides what is under it before it is shaded.
    void highest_first();

    bool empty() const { return indices_.empty(); }
    Mesh build() const { return make_mesh(vertices_, indices_); }

private:
    /// An extrusion whose outline lies along `across` and `up`.
    void extrude(const Outline& outline, Vec3 across, Vec3 up, Vec3 along, float from, float to, Paint paint,
                 float bevel);
    void add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    struct Frame {
        Mat4 matrix;
        bool mirrors;
    };
    std::vector<Frame> frames_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};
