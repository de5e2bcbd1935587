#pragma once

#include "platform/scene/behaviour.h"

/// The start-up scene: writes the first-run defaults, fetches the level data, and opens the tutorial or the menu.
class Premenu : public Behaviour {
public:
    /// The key that holds "false" until the second tutorial has been finished.
    static constexpr const char* Isshown = "Isnotshown";
    Ref<Text> Loadingtext;

    Routine loadMissionData();
    void Loadlevenow();
    void Loadnow() {}

    Routine Texts();
    Routine Playmovieclipfunc();
    Routine Playmovieclipfunc1();

private:
    void on_create() override;
};
