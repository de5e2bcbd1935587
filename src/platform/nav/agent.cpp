#include "platform/nav/agent.h"

#include "platform/nav/surface.h"
#include "platform/scene/object.h"
#include "platform/scene/roster.h"

using nav::level;

namespace {

/// How far from its feet an agent looks for the mesh.
const Vec3 footing_reach{1.5f};
/// The speed of the last frame of a walk, by which patrols know that a leg has ended. No other frame has one like it.
constexpr float settling_pace = 0.0925f;
constexpr float slowest_pace = 0.11f;
/// An agent that is told to stop brakes so much harder than it speeds up.
constexpr float stopping_factor = 4;
constexpr float close_enough = 0.01f;
constexpr float elbow_room = 1.1f;

Roster<Agent> live_agents;

/// How hard, from -1 to 1, to step to the right in order to pass the others who are ahead or alongside.
float urge_to_right(Vec3 position, Vec3 heading, const std::vector<Vec3>& others) {
    const Vec3 right = glm::cross(axis::up, heading);
    float urge = 0;
    for (Vec3 other : others) {
        const Vec3 offset = other - position;
        const float squared = glm::dot(offset, offset);
        if (squared == 0 || squared >= elbow_room * elbow_room || glm::dot(offset, heading) < -elbow_room / 4) continue;
        // Those who meet head on both keep right.
        urge += (glm::dot(offset, right) > close_enough ? -2.0f : 2.0f) * (1 - std::sqrt(squared) / elbow_room);
    }
    return std::clamp(urge, -1.0f, 1.0f);
}

}  // namespace

Agent::Agent() = default;

Agent::~Agent() = default;

void Agent::set_destination(Vec3 point) {
    const bool is_new = destination_ != point || !under_way_;
    destination_ = point;
    under_way_ = true;
    stopped_ = false;
    if (is_new && route_ && !surface_.expired()) route_->aim_at(point);
}

Vec3 Agent::destination() const { return destination_.value_or(object().position()); }

float Agent::remaining_distance() const {
    if (!destination_) return 0;
    return route_ ? route_->length() : nav::level_distance(object().position(), *destination_);
}

void Agent::on_enable() { live_agents.add(*this); }

void Agent::on_disable() {
    live_agents.remove(*this);
    route_.reset();
    left_at_.reset();
    destination_.reset();
    under_way_ = false;
    pace_ = 0;
}

bool Agent::find_footing() {
    const auto& surface = NavMesh::current_surface();
    const Vec3 position = object().position();
    const bool stayed = left_at_ && glm::distance(*left_at_, position) < close_enough;
    if (stayed && surface && surface == surface_.lock()) return route_ != nullptr;

    surface_ = surface;
    left_at_ = position;
    route_.reset();
    const auto spot = surface ? surface->nearest(position - axis::up * height_above_mesh, footing_reach) : std::nullopt;
    if (!spot) return false;
    route_ = std::make_unique<nav::Route>(*surface, *spot);
    off_edge_ = level(position - spot->point);
    if (under_way_) route_->aim_at(*destination_);
    stand_on_route();
    return true;
}

void Agent::stand_on_route() {
    Vec3 place = route_->position();
    place.y = NavMesh::current_surface()->ground_height(place) + height_above_mesh;
    object().set_position(place + off_edge_);
    left_at_ = object().position();
}

float Agent::next_pace(float distance_left, float delta) const {
    if (stopped_) {
        const float braked = std::min(pace_ - stopping_factor * acceleration * delta, speed);
        return braked < slowest_pace ? 0 : braked;
    }
    const float able_to_stop = std::sqrt(2 * acceleration * distance_left);
    return std::min(speed, std::max(std::min(pace_ + acceleration * delta, able_to_stop), slowest_pace));
}

void Agent::walk(float delta, const std::vector<Vec3>& others) {
    if (!find_footing() || !under_way_ || speed <= 0) {
        pace_ = 0;
        return;
    }
    const float distance_left = route_->length() - stopping_distance;
    if (distance_left <= close_enough) {
        pace_ = stopped_ ? 0 : settling_pace;
        under_way_ = stopped_;
        return;
    }
    pace_ = next_pace(distance_left, delta);
    if (pace_ <= 0) return;

    const float stride = std::min(pace_ * delta, distance_left);
    const Vec3 from = route_->position();
    heading_ = unit(level(route_->corners().front() - from));
    // Close to its goal it gives way no longer, or two with the same goal would never arrive.
    const float urge = distance_left > elbow_room ? urge_to_right(object().position(), heading_, others) : 0;
    const Vec3 aside = glm::cross(axis::up, heading_) * urge * stride;
    route_->move_to(route_->point_after(stride * (1 - std::abs(urge) / 2)) + aside * 0.8f);
    off_edge_ = towards(off_edge_, {}, stride / 2);
    stand_on_route();

    if (turn_speed <= 0) return;
    const float facing = object().angles().y;
    const float turn = signed_angle(glm::degrees(std::atan2(heading_.x, heading_.z)) - facing);
    object().set_angles({0, facing + towards(0, turn, turn_speed * delta), 0});
}

void nav::step(float delta) {
    if (delta <= 0) {
        // The frames of a pause must not each look like an arrival.
        for (Agent* agent : live_agents)
            if (!agent->under_way_) agent->pace_ = 0;
        return;
    }
    std::vector<Vec3> positions;
    for (const Agent* agent : live_agents) positions.push_back(agent->object().position());
    for (Agent* agent : live_agents) agent->walk(delta, positions);
}
