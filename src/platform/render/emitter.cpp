/*
 * Moves particles on frame by frame: a step first ages and moves those in the air, then throws
 * what due_in finds owing, so a new particle first moves in the next step. Calls to play and stop
 * only set a state that the next step acts on. With follows_object, positions and velocities are
 * kept in the object's space, otherwise in the world's, and gravity, bounds and throwing convert
 * to match.
 */
#include "platform/render/emitter.h"

#include <cmath>

#include "platform/render/line.h"
#include "platform/scene/object.h"

namespace {

constexpr std::size_t most_particles = 1000;

Roster<Emitter> emitters;

/// Spread evenly over a cone about z.
Vec3 direction_in_cone(Random& random, float half_angle) {
    // Equal steps in z cover equal areas of a sphere, so an even z gives an even spread; 180
    // degrees lets z run from -1 to 1.
    const float z = random.real(std::cos(glm::radians(half_angle)), 1);
    const float round = random.real(0, 2 * pi);
    const float out = std::sqrt(std::max(0.0f, 1 - z * z));
    return {out * std::cos(round), out * std::sin(round), z};
}

}  // namespace

void Emitter::play() { state_ = State::starting; }

void Emitter::stop() { state_ = State::idle; }

Bounds Emitter::local_bounds() const {
    Bounds bounds;
    const float reach = start_size * std::max(growth, 1.0f) / 2;
    for (const Particle& particle : particles_) {
        const Vec3 centre = follows_object ? particle.position : object().to_local(particle.position);
        bounds.include(centre - reach);
        bounds.include(centre + reach);
    }
    return bounds;
}

void Emitter::step_all(float delta) {
    for (Emitter* emitter : emitters) emitter->step(delta);
}

void Emitter::step(float delta) {
    if (!particles_.empty()) {
        const Vec3 down = follows_object ? glm::conjugate(object().rotation()) * -axis::up : -axis::up;
        // An exponential makes two half steps slow a particle exactly as much as one whole step.
        const float kept_speed = std::exp(-drag * delta);
        for (Particle& particle : particles_) {
            particle.velocity = (particle.velocity + down * (gravity * delta)) * kept_speed;
            particle.position += particle.velocity * delta;
            particle.angle += particle.spin * delta;
            particle.age += delta;
        }
        std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    }
    // What the limit holds back is dropped, since due_in has already taken it off the debt.
    for (int due = due_in(delta); due > 0 && particles_.size() < most_particles; --due) throw_one();
}

int Emitter::due_in(float delta) {
    if (state_ == State::just_enabled) state_ = play_on_enable ? State::starting : State::idle;
    if (state_ == State::idle) return 0;
    if (state_ == State::starting) {
        state_ = State::playing;
        played_ = 0;
        owed_ = float(burst);
    }
    owed_ += rate * delta;
    played_ += delta;
    if (duration > 0 && played_ >= duration) state_ = State::idle;
    // The fraction carries over: 0.8 owed throws none, and 0.8 more makes 1.6, which throws one
    // and keeps 0.6.
    const int due = int(owed_);
    owed_ -= float(due);
    return due;
}

void Emitter::throw_one() {
    Particle particle;
    particle.position = random_.in_sphere() * radius;
    particle.velocity = direction_in_cone(random_, cone);
    particle.velocity *= random_.real(speed.x, speed.y);
    // Keeps age / life from dividing by zero when the particle is drawn.
    particle.life = std::max(random_.real(life.x, life.y), 1e-3f);
    if (spin != 0) {
        particle.angle = random_.real(0, 360);
        particle.spin = random_.real(-spin, spin);
    }
    if (!follows_object) {
        particle.position = object().position() + object().rotation() * particle.position;
        particle.velocity = object().rotation() * particle.velocity;
    }
    particles_.push_back(particle);
}

void Emitter::on_enable() {
    Drawable::on_enable();
    emitters.add(*this);
    // A play asked for while disabled survives, even without play_on_enable.
    if (state_ != State::starting) state_ = State::just_enabled;
}

void Emitter::on_disable() {
    Drawable::on_disable();
    emitters.remove(*this);
    particles_.clear();
    state_ = State::idle;
}

void step_effects(float delta) {
    Emitter::step_all(delta);
    Trail::step_all(delta);
}
