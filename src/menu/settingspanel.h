#pragma once

#include "platform/scene/behaviour.h"

/// Slides the main menu's settings panel in while the page counts it as open, and out again when it no longer does.
class Settingspanel : public Behaviour {
public:
    float Shown_y = 0;
    float Hidden_y = 50;

private:
    void on_frame() override;

    bool shown_ = false;
};
