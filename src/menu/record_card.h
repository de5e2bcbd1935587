#pragma once

#include "platform/scene/behaviour.h"

/// The main menu's card of the player's standing: the next level, the cash and the kills, as stored. The armoury
/// spends cash while the menu scene stays, so the card reads them again while it is shown.
class RecordCard : public Behaviour {
public:
    Ref<Text> Level, Cash, Kills;

private:
    void on_enable() override;
    void refresh();
};
