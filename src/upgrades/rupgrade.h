#pragma once

#include "platform/scene/behaviour.h"

/// Shows one of two models of a gun at a time.
class RUpgrade : public Behaviour {
public:
    static inline Ref<RUpgrade> obj;

    Ref<Object> gun1, gun2;
    int current_gun = 1;  ///< 1 or 2: the model shown

    /// Shows model 1 or 2; any other number changes nothing.
    void UpgradeTo(int no) {
        if (no != 1 && no != 2) return;
        current_gun = no;
        if (gun1) gun1->set_active(no == 1);
        if (gun2) gun2->set_active(no == 2);
    }
    int getCurrentGun() const { return current_gun; }

private:
    void on_start() override {
        obj = this;
        UpgradeTo(1);
    }
};
