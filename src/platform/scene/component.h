#pragma once

#include <exception>

#include "platform/fwd.h"
#include "platform/scene/ref.h"

/// A part of an object: a camera, a collider, a behaviour. Made by Object::add.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    /// Created, enabled, and on an object that is active in its tree.
    bool live() const { return live_; }
    bool created() const { return created_; }

    /// Runs one callback of this component. A fault inside ends just that callback, with an error line.
    template <class Callback>
    void guarded(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& fault) {
            report(fault);
        }
    }

protected:
    /// Once, when the object is first active and its whole tree is built; also if disabled.
    virtual void on_create() {}
    /// Each time it becomes live.
    virtual void on_enable() {}
    /// Each time it stops being live, removal included.
    virtual void on_disable() {}
    /// Just before removal, if it was ever created.
    virtual void on_remove() {}
    /// While live: the object or an ancestor has moved. Not called again until its world placement has been read.
    virtual void on_moved() {}

private:
    friend class Object;
    friend struct Life;

    virtual Behaviour* as_behaviour() { return nullptr; }
    void report(const std::exception& fault) const;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool assembling_ = false;
};
