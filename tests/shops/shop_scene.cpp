#include "shops/shop_scene.h"

#include "content/upgrades/upgrade_page.h"
#include "flow/uiresolutionset.h"
#include "platform/device/settings.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "shops/currentupgradespage.h"
#include "upgrades/purchasegun.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float parked = -10;
/// Long enough for every opening's delayed tweens.
constexpr float opening = 1.5f;
constexpr float settling = 0.4f;

/// The shops over the upgrade page, as in the menu.
constexpr float shops_depth = 30;

void build() {
    auto& fit = scenes::create("Fit").add<UIResolutionSet>();
    Upgradepage& upgrades = build_upgrade_page();
    fit.UICamera = upgrades.Cam;
    upgrades.Meleeset = build_shop_pages(shops_depth).Meleeset;
}

}  // namespace

ShopScene::ShopScene(Driver& game) : game(game) {
    if (!scenes::exists(name)) scenes::add(name, build);
    game.open(name);
    game.wait(0.1f);
}

void ShopScene::reload() {
    game.open(name);
    game.wait(0.1f);
}

void ShopScene::bring_in_upgrade_page(int cash) {
    Purchasegun::Mee->object().set_active(false);  // as the main menu does
    settings::set_int(Upgradepage::Earnedcash, cash);
    Currentupgradespage::Mee->Isinupgrade = "Menu";
    Currentupgradespage::Mee->Showcurrentupgrades();
    Upgradepage::Mee->Upgradeup();
    game.wait(1.5f);
}

// As the upgrade page opens a section: the summary, which an Equip shows, makes way. Its closings of the sections
// are delayed, so a player who opens a section at once is overtaken by them; nobody is that quick.
void ShopScene::make_way() {
    game.wait(settling);
    Currentupgradespage::Mee->Hidecurrentupgrades();
}

void ShopScene::open_melee() {
    make_way();
    Upgradepage::Mee->Meleesetup();
    game.wait(opening);
}

void ShopScene::open_armor() {
    make_way();
    Armorpage::Mee->Armorup();
    game.wait(opening);
}

void ShopScene::open_packs() {
    make_way();
    Equipmentpage::Mee->Equipup();
    game.wait(opening);
}

int ShopScene::cash() const { return settings::get_int(Upgradepage::Earnedcash); }

std::string ShopScene::cash_label() const { return Upgradepage::Mee->Totalcash->text; }

bool ShopScene::summary_shown() const {
    return Currentupgradespage::Mee->Currentupgradeset->local_position().y > parked / 2;
}
