#pragma once

#include "platform/scene/behaviour.h"

/// The loading scene: cycles its dots, then opens the scene named in Levelname.
class Loading : public Behaviour {
public:
    static inline std::string Levelname;
    Ref<Text> Loadingtext;

    /// Leaves the current scene for another, by way of the loading scene.
    static void open(std::string scene);

    void Navigatetolevel();

private:
    void on_create() override;
    void on_start() override;
    Routine Texts();
};

/// Shows "Loading." with one, two and three dots in turn, for ever.
Routine cycle_loading_dots(Ref<Text> label);
