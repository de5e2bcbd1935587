#pragma once

#include "platform/scene/behaviour.h"

/// Switches on the layout of the selected level, and plays the theme's music.
class Showlevels : public Behaviour {
public:
    static constexpr int layout_count = 25;

    List<Ref<Object>> Totallevels;
    int Showlevelnumber = 0;

    /// The layout that a level plays, from 1 to layout_count.
    static constexpr int layout_of(int level) {
        return level % layout_count == 0 ? layout_count : level % layout_count;
    }

private:
    void on_create() override;
    void on_start() override;
};
