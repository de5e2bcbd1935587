#pragma once

#include "platform/color.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/roster.h"

enum class Blend { opaque, alpha, additive };

/// A component that is seen. Disabling it hides it.
/// What is see-through draws after what is solid: by `order`, then from far to near, then in creation order.
class Drawable : public Component {
public:
    enum class Kind { model, sprite, text, line, trail, emitter };

    Color color;  ///< multiplies what is drawn; this is what a fade changes
    int order = 0;

    static const Roster<Drawable>& all();

    /// The box round what it draws, in its object's own space. Empty if it draws nothing.
    virtual Bounds local_bounds() const = 0;
    virtual Kind kind() const = 0;

protected:
    void on_enable() override;
    void on_disable() override;
};
