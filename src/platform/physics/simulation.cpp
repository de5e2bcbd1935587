#include "platform/physics/simulation.h"

#include <utility>

#include "platform/physics/bullet_math.h"
#include "platform/scene/object.h"

namespace physics {

namespace {

constexpr float world_reach = 10'000;
constexpr unsigned most_occupants = 16'384;
constexpr float longest_substep = 1.0f / 120;
constexpr int solver_iterations = 12;
// Bullet keeps contact points for shapes that are still slightly apart; those within this gap
// count as touching.
constexpr float touching_gap = 0.01f;

// Bullet's default pools take several milliseconds to set up; beyond these it turns to the heap.
btDefaultCollisionConstructionInfo small_pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

Vec3 velocity_of(const Entry& entry) { return entry.body ? entry.body->velocity() : Vec3{}; }

}  // namespace

bool Simulation::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    const Occupant &one = Occupant::of(*a), &other = Occupant::of(*b);
    // Bodies tied together, directly or through others, share an assembly and pass through each
    // other.
    if (one.assembly == other.assembly || (!a->isActive() && !b->isActive())) return false;
    // A body would push for ever against an obstacle that it carries.
    if (!one.assembly && one.object().is_within(other.object())) return false;
    if (!other.assembly && other.object().is_within(one.object())) return false;
    // The first solid's layer decides for the whole occupant.
    return layers_collide(one.solid(0).layer(), other.solid(0).layer());
}

Simulation::Simulation()
    : configuration_(small_pools()),
      dispatcher_(&configuration_),
      broadphase_(to_bullet(Vec3(-world_reach)), to_bullet(Vec3(world_reach)), most_occupants, nullptr, true),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    // Bullet now refreshes the boxes of active objects only, so resting ones cost nothing here.
    world_.setForceUpdateAllAabbs(false);
    world_.getSolverInfo().m_numIterations = solver_iterations;
    // Overlaps of any depth are eased apart without giving speed: a dropped gun starts inside its owner's hands.
    world_.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

std::vector<Simulation::Collision> Simulation::step(float delta, const Roster<Body>& dynamic_bodies,
                                                    const Roster<Joint>& joints) {
    for (Body* body : dynamic_bodies) rigid_of(*body);
    for (auto& [serial, rigid] : rigids_) rigid.read(delta);
    if (joints_changed_) tie_joints(joints);
    // With everything asleep, touching_ stays as it was, so pairs at rest are not reported as new
    // once something wakes.
    if (std::ranges::none_of(rigids_, [](const auto& item) { return item.second.awake(); })) return {};
    add_stand_ins(delta);

    std::vector<Collision> begun;
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
    // A delta of 1/60 gives 2 substeps; the 0.01 keeps a rounding error from making it 3. A delta
    // of 0 still gives 1.
    const int substeps = std::max(static_cast<int>(std::ceil(delta / longest_substep - 0.01f)), 1);
    for (int i = 0; i < substeps; ++i) {
        // With 0 as its limit, Bullet takes the whole time given as a single step and carries no
        // remainder over.
        world_.stepSimulation(delta / static_cast<float>(substeps), 0);
        // Looking after each substep catches touches that end before the step does; the shared set
        // reports each pair once.
        find_collisions(touching, begun);
    }
    touching_ = std::move(touching);
    write_back();
    return begun;
}

Rigid& Simulation::rigid_of(Body& body) {
    // A map's elements stay where they are as others come and go, so ties can hold references to
    // them.
    const auto [place, is_new] = rigids_.try_emplace(body.serial(), world_, body);
    joints_changed_ |= is_new;
    return place->second;
}

void Simulation::tie_joints(const Roster<Joint>& joints) {
    for (const Joint* joint : joints) {
        const auto& [other, own] = joint->ends_;
        if (!other || !own || (other->kinematic() && own->kinematic()) || !other->live() || !own->live()) continue;
        if (!ties_.contains(joint->serial()))
            ties_.try_emplace(joint->serial(), world_, *joint, joint->rest_, rigid_of(*other), rigid_of(*own));
    }
    // Cleared last, because rigid_of may have raised it again in the loop.
    joints_changed_ = false;
    find_assemblies();
}

void Simulation::find_assemblies() {
    // Starting afresh lets a group fall apart once a tie is gone.
    for (auto& [serial, rigid] : rigids_) rigid.assembly = serial;
    // The lowest serial spreads along the ties until a pass changes nothing. With ties 5-9 and
    // then 3-5, the first pass leaves 9 at 5, the second brings it to 3, and the third ends the
    // loop.
    for (bool spreading = true; std::exchange(spreading, false);)
        for (auto& [serial, tie] : ties_) {
            spreading |= tie.own.assembly != tie.other.assembly;
            tie.own.assembly = tie.other.assembly = std::min(tie.own.assembly, tie.other.assembly);
        }
}

void Simulation::add_stand_ins(float delta) {
    std::vector<Entry*> near;
    for (const auto& [serial, rigid] : rigids_) {
        if (!rigid.awake() || rigid.solids().empty()) continue;
        find_near(rigid.reach(delta), near);
        std::erase_if(near, [](const Entry* entry) { return entry->stands_in || !is_obstacle(*entry); });
        std::ranges::sort(near, {}, &Entry::serial);
        for (Entry* entry : near) stand_ins_.try_emplace(entry->serial(), world_, *entry);
    }
}

void Simulation::find_collisions(std::set<std::pair<std::uint64_t, std::uint64_t>>& touching,
                                 std::vector<Collision>& begun) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > touching_gap) continue;
            const Entry& a = Occupant::of(*manifold.getBody0()).solid(point.m_index0);
            const Entry& b = Occupant::of(*manifold.getBody1()).solid(point.m_index1);
            // The smaller serial goes first, so 9 meeting 4 and 4 meeting 9 are both (4, 9).
            const std::pair key(std::min(a.serial(), b.serial()), std::max(a.serial(), b.serial()));
            // New means not yet seen in this step and not touching in the last one.
            if (touching.insert(key).second && !touching_.contains(key))
                begun.push_back({a.collider,
                                 {b.collider, from_bullet(point.getPositionWorldOnB()),
                                  from_bullet(point.m_normalWorldOnB), velocity_of(b) - velocity_of(a)}});
            break;
        }
    }
}

// Parents go first, since placing one moves all below it.
void Simulation::write_back() {
    std::vector<Rigid*> in_order;
    for (auto& [serial, rigid] : rigids_) {
        if (rigid.awake()) rigid.stop_at_walls();
        in_order.push_back(&rigid);
    }
    // Stable, so rigids of equal depth stay in order of serial.
    std::ranges::stable_sort(in_order, {}, &Rigid::depth);
    for (Rigid* rigid : in_order) rigid->write();
}

std::vector<Entry*> Simulation::moving_solids() const {
    std::vector<Entry*> solids;
    for (const auto& [serial, rigid] : rigids_)
        if (rigid.awake()) solids.insert(solids.end(), rigid.solids().begin(), rigid.solids().end());
    return solids;
}

void Simulation::wake_what_touches(const Occupant& occupant) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        const btCollisionObject *a = manifold.getBody0(), *b = manifold.getBody1();
        // A manifold without contacts only means that the boxes overlap.
        if (manifold.getNumContacts() == 0 || (&Occupant::of(*a) != &occupant && &Occupant::of(*b) != &occupant))
            continue;
        a->activate();
        b->activate();
    }
}

void Simulation::drop(const Body& body) {
    const auto place = rigids_.find(body.serial());
    if (place == rigids_.end()) return;
    const Rigid* rigid = &place->second;
    // A tie's destructor wakes both its rigids, so it must run while this one still exists.
    std::erase_if(ties_, [&](const auto& item) { return &item.second.own == rigid || &item.second.other == rigid; });
    // Must come before the erasure, while the manifolds still show what rested on it.
    wake_what_touches(*rigid);
    rigids_.erase(place);
    joints_changed_ = true;
}

// Raising the flag also has the assemblies found again, without which the two would go on passing
// through each other.
void Simulation::untie(const Joint& joint) { joints_changed_ |= ties_.erase(joint.serial()) > 0; }

void Simulation::take_in(const Entry& entry) {
    // The entry must have a body. A body with no rigid yet needs nothing done.
    const auto place = rigids_.find(entry.body->serial());
    if (place != rigids_.end() && !place->second.agrees_with(entry)) drop(*entry.body);
}

void Simulation::forget(const Entry& entry) {
    if (entry.stands_in) {
        wake_what_touches(stand_ins_.at(entry.serial()));
        stand_ins_.erase(entry.serial());
    }
    if (entry.is_dynamic()) drop(*entry.body);
}

}  // namespace physics
