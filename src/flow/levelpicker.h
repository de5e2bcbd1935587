#pragma once

#include <optional>

#include "platform/physics/physics.h"
#include "platform/scene/behaviour.h"

/// The developers' level picker: touch the silencers to fit, a level, then "Go".
class Menu : public Behaviour {
public:
    std::optional<Hit> hit;
    Ray ray{};

private:
    void on_start() override;
    void on_frame() override;
    void pick(Object& button);
};
