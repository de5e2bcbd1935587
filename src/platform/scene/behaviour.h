#pragma once

#include "platform/scene/object.h"
#include "platform/scene/routine.h"

/// The base of all game code: a component that is called every frame, and can wait.
/// Component has on_create, on_enable, on_disable and on_remove.
class Behaviour : public Component {
public:
    // Timed calls, in game time. They outlive deactivation and end with the behaviour.

    template <class T>
    void after(float delay, void (T::*operation)()) {
        schedule(static_cast<Operation>(operation), delay, 0);
    }
    template <class T>
    void every(float first, float period, void (T::*operation)()) {
        schedule(static_cast<Operation>(operation), first, period);
    }
    /// Drops all pending calls of one operation.
    template <class T>
    void cancel(void (T::*operation)()) {
        unschedule(static_cast<Operation>(operation));
    }
    template <class T>
    bool is_pending(void (T::*operation)()) const {
        return is_scheduled(static_cast<Operation>(operation));
    }
    void cancel_all() { calls_.clear(); }

    // Routines. They stop when the object is deactivated, and do not start on an inactive one.

    /// Runs a routine now, up to its first wait.
    void run(Routine routine);
    void stop_routines() { ++routine_epoch_; }

    // Called by the engine

    /// Just before the behaviour's first frame.
    virtual void on_start() {}
    virtual void on_physics_step() {}
    virtual void on_frame() {}
    /// After every on_frame, the tweens, navigation and animation.
    virtual void on_late_frame() {}
    /// Last in each frame: the place to call overlay::draw.
    virtual void on_overlay() {}
    /// The first finger went down on this object's collider.
    virtual void on_press() {}
    /// That finger was lifted, wherever it is now. Nothing is called if the system took it away.
    virtual void on_release() {}
    virtual void on_trigger_enter(Collider&) { ignores_trigger_enters_ = true; }
    virtual void on_trigger_stay(Collider&) { ignores_trigger_stays_ = true; }
    virtual void on_trigger_exit(Collider&) { ignores_trigger_exits_ = true; }
    virtual void on_flat_trigger_enter(FlatCollider&) {}
    virtual void on_flat_trigger_exit(FlatCollider&) {}
    virtual void on_collision(const Contact&) {}
    /// The named messages that this class answers. Return a function-local static table.
    virtual const MessageTable& messages() const;

    /// False once on_trigger_stay has been found to do nothing here. A crowd has tens of thousands of such stays in a
    /// frame, and hardly anyone listens to them.
    bool hears_trigger_stays() const { return !ignores_trigger_stays_; }
    /// As hears_trigger_stays, for what enters and leaves. A crowd's comings and goings are told as often as every
    /// other callback of the game put together.
    bool hears_trigger_enters() const { return !ignores_trigger_enters_; }
    bool hears_trigger_exits() const { return !ignores_trigger_exits_; }

private:
    friend struct Life;
    friend struct Schedule;

    using Operation = void (Behaviour::*)();
    struct Call {
        std::uint64_t id;
        Operation operation;
        float period;
    };

    Behaviour* as_behaviour() final { return this; }
    void schedule(Operation operation, float delay, float period);
    void unschedule(Operation operation);
    bool is_scheduled(Operation operation) const;

    std::vector<Call> calls_;
    unsigned routine_epoch_ = 0;
    bool started_ = false;
    bool ignores_trigger_stays_ = false;
    bool ignores_trigger_enters_ = false;
    bool ignores_trigger_exits_ = false;
};
