#pragma once

#include "platform/scene/behaviour.h"

/// The splash scene's object. It stays for the whole run, as the game's way to the advertising service.
class GameConfigs : public Behaviour {
public:
    static inline Ref<GameConfigs> mee;

    void LoadMenu();
    void ShowAd();
    void ShowVideoAd();

private:
    void on_create() override;
    void on_start() override;
    void prepare_ad();
};
