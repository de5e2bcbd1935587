#pragma once

#include "platform/scene/behaviour.h"

/// A target that is worth points when destroyed: twice as many in level 2.
class ballDestroy : public Behaviour {
public:
    int level = 0;
    int giveScore = 0;
    int score = 0;

    void ScoreOnDestroy();

private:
    void on_start() override { giveScore = level == 2 ? 20 : 10; }
};

/// Holds the points that targets give. It has nothing to do each frame.
class ScoreManager : public Behaviour {
public:
    static inline int score = 0;

    void OnGui() {}
};
