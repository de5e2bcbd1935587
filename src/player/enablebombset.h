#pragma once

#include "platform/scene/behaviour.h"

/// A mission's pools of bombs and knives, each item inactive until it is thrown.
class Enablebombset : public Behaviour {
public:
    static inline Ref<Enablebombset> Mee;

    List<Ref<Object>> Bombs, Knifes;
    int count = 0;           ///< 1 for half a second after an item left, in which no other can
    bool Isthorwn = false;   ///< a throw is under way
    Vec3 Towardsposition{};  ///< where the flying knife is heading

    Routine Enablebombnow(float sec) {
        co_await seconds(sec);
        release_from(Bombs);
    }
    Routine Enableknifenow(float sec) {
        co_await seconds(sec);
        release_from(Knifes);
    }
    void Makecountreset() { count = 0; }

private:
    void on_start() override { Mee = this; }

    void release_from(const List<Ref<Object>>& pool);
};
