#pragma once

#include "platform/scene/behaviour.h"

/// The loadout summary, the home view of the upgrade page.
class Currentupgradespage : public Behaviour {
public:
    static inline Ref<Currentupgradespage> Mee;

    Ref<Object> Currentupgradeset;
    Ref<Text> Availablemedikits, Availableknifes, Availablebombs;

    void Showcurrentupgrades();

private:
    void on_create() override;
    void show_stock();
};
