#pragma once

#include "platform/scene/behaviour.h"

/// Slides the texture of its object's model along with game time.
class TextureScroller : public Behaviour {
public:
    float speed = 5;  ///< texture widths a second
    float Offset = 0;

protected:
    explicit TextureScroller(Vec2 direction) : direction_(direction) {}

private:
    void on_frame() override;

    Vec2 direction_;
};

/// Scrolls sideways.
class cloudrun : public TextureScroller {
public:
    cloudrun() : TextureScroller({1, 0}) {}
};

/// Scrolls upwards.
class runimage : public TextureScroller {
public:
    static inline Ref<runimage> mee;

    runimage() : TextureScroller({0, 1}) {}

private:
    void on_create() override { mee = this; }
};
