/*
 * Keeps its object alive across scenes, prepares an interstitial after 1 second and opens
 * "Premenu" after 2.5, so later scenes can still show ads through mee.
 */
#include "flow/gameconfigs.h"

#include "platform/device/ads.h"
#include "platform/device/settings.h"
#include "platform/render/display.h"
#include "platform/scene/scenes.h"

void GameConfigs::on_create() {
    mee = this;
    object().keep_across_scenes();
}

void GameConfigs::on_start() {
    display::warm_up();  // while the title is up
    after(1, &GameConfigs::prepare_ad);
    after(2.5f, &GameConfigs::LoadMenu);
    // Written only when absent, so a value stored by an earlier run survives.
    if (!settings::has("isFirstTime")) settings::set_int("isFirstTime", 1);
}

void GameConfigs::prepare_ad() { ads::prepare(ads::Kind::interstitial); }

void GameConfigs::LoadMenu() { scenes::load("Premenu"); }

void GameConfigs::ShowAd() { ads::show(ads::Kind::interstitial); }

void GameConfigs::ShowVideoAd() { ads::show(ads::Kind::video); }
