#pragma once

#include <functional>
#include <map>
#include <optional>

#include "content/kit/mesh_builder.h"
#include "platform/fwd.h"
#include "platform/random.h"

class Scenery;

/// Something that stands still. It draws itself round the origin, on the ground, facing +z.
using Prop = std::function<void(Scenery&)>;

/// Where something stands, seen from above. Without a `y` it stands on the highest floor there, or on the ground.
struct Spot {
    float x = 0;
    float z = 0;
    float heading = 0;
    std::optional<float> y{};
};

/// Decides what a bullet throws up.
enum class Surface { concrete, metal, wood, dirt };

/// Gathers everything that stands still into a few fixed meshes, and gives it box colliders.
class Scenery {
public:
    /// `root` is neither turned nor scaled.
    explicit Scenery(Object& root) : root_(root) {}

    /// Places a prop; from inside another prop, against that one.
    void put(const Prop& prop, Vec3 position, float heading = 0);

    // For props, in their own space

    /// What is added here is only seen.
    MeshBuilder& mesh() { return *mesh_; }
    /// A convex face that lies on the ground, and so casts no shadow.
    void flat(MeshBuilder::Ring corners, Paint paint);
    /// An unseen box that stops people and bullets.
    void solid(Vec3 centre, Vec3 size, Surface surface, Vec3 angles = {});
    /// A solid on whose top later spots stand.
    void floor(Vec3 centre, Vec3 size, Surface surface, Vec3 angles = {});
    /// A floor in the air: people stand on it, but shots, sight lines and cameras pass through, and the spots under
    /// it stay on what lies below.
    void open_floor(Vec3 centre, Vec3 size, Vec3 angles = {});
    /// Armour that the player fires over: it stops people and the enemies' fire, and not his own shots.
    void armour(Vec3 centre, Vec3 size);
    /// A box that is both seen and solid.
    void block(Vec3 centre, Vec3 size, Paint paint, Surface surface);
    /// For variety. The same in every run.
    Random& chance() { return chance_; }
    template <class T, std::size_t N>
    const T& any_of(const T (&choices)[N]) {
        return choices[chance_.integer(0, N)];
    }

    /// The spot's point, against the root.
    Vec3 point_of(const Spot& spot) const;
    /// Keeps the surroundings' scattered trees and houses off the ground that a layout's own props and people take,
    /// given against the root, seen from above.
    void keep_clear(Bounds grounds) { grounds_ = grounds; }
    /// Whether a point in the current prop's space lies on that ground.
    bool is_kept_clear(Vec3 point) const;
    /// Makes the meshes. Nothing is put after this.
    void finish();

private:
    struct Frame {
        Vec3 position{};
        Quat rotation = no_rotation;
    };
    struct Floor {
        Frame top;
        Vec2 size;
    };

    Object& root_;
    /// By square of the map, so that what is out of view is not drawn.
    std::map<std::pair<int, int>, MeshBuilder> meshes_;
    MeshBuilder* mesh_ = nullptr;
    MeshBuilder flats_;
    Frame frame_;
    std::vector<Floor> floors_;
    Bounds grounds_;
    Random chance_{1};
};
