#pragma once

#include "platform/random.h"
#include "platform/render/drawable.h"
#include "platform/render/picture.h"

/// Particles that face the camera, thrown in a cone about the object's forward.
class Emitter : public Drawable {
public:
    struct Particle {
        Vec3 position{};
        Vec3 velocity{};
        float age = 0;
        float life = 1;
        float angle = 0;
        float spin = 0;
    };

    Picture picture;  ///< with none, a soft dot
    Blend blend = Blend::alpha;
    int burst = 0;       ///< thrown at once on play
    float rate = 0;      ///< thrown each second while playing
    float duration = 0;  ///< of a play; 0 for ever
    bool play_on_enable = true;
    bool follows_object = false;  ///< otherwise particles stay behind in the world
    float cone = 25;              ///< half angle; 180 is all round
    float radius = 0;             ///< of the sphere in which they start
    Vec2 speed{1, 2};             ///< least and most
    Vec2 life{0.5f, 1};           ///< least and most
    float start_size = 0.2f;
    float growth = 1;  ///< size at the end against size at the start
    Color start_color;
    Color end_color{1, 1, 1, 0};
    float gravity = 0;
    float drag = 0;
    float spin = 0;     ///< most degrees a second
    float stretch = 0;  ///< if above 0, drawn as a streak as long as it flies in so many seconds

    void play();
    /// Throws no more; those in the air live on.
    void stop();

    Bounds local_bounds() const override;
    Kind kind() const override { return Kind::emitter; }

    /// For the engine: in the object's own space if they follow it, otherwise in the world.
    const std::vector<Particle>& particles() const { return particles_; }
    static void step_all(float delta);

private:
    /// A play begins at the end of its frame, when whoever asked for it has placed and tuned the emitter.
    enum class State { idle, just_enabled, starting, playing };

    void on_enable() override;
    void on_disable() override;
    void step(float delta);
    int due_in(float delta);
    void throw_one();

    std::vector<Particle> particles_;
    Random random_{serial()};
    State state_ = State::idle;
    float played_ = 0;
    float owed_ = 0;
};

/// For the engine: moves particles and trails on by one frame.
void step_effects(float delta);
