#include "shops/shop_scene.h"

#include "content/ui/widgets.h"
#include "flow/game_layers.h"
#include "platform/device/settings.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "shops/currentupgradespage.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float parked = -10;
/// Long enough for every opening's delayed tweens.
constexpr float opening = 1.5f;

void build() {
    Camera& backdrop = ui::camera("Backdrop", {0, 0, -10}, 5, 0, mask_of(layer::upgrade_page));
    backdrop.clear = Camera::Clear::color;
    backdrop.background = palette::slate_dark;
    Object& page = scenes::create("Upgradepage");
    page.layer = layer::upgrade_page;
    auto& upgrades = page.add<Upgradepage>();
    upgrades.Totalcash = ui::label(page, "Totalcash", {6, 4.3f, 0}, "");
    auto& summary = page.add<Currentupgradespage>();
    summary.Currentupgradeset = page.add_child("Currentupgradeset", {0, parked, 0});
    summary.Availablemedikits = ui::label(*summary.Currentupgradeset, "Medikits", {}, "");
    summary.Availableknifes = ui::label(*summary.Currentupgradeset, "Knives", {}, "");
    summary.Availablebombs = ui::label(*summary.Currentupgradeset, "Bombs", {}, "");
    build_shop_pages(1);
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

void ShopScene::open_melee() {
    // As the upgrade page shows its melee section.
    Object& set = game.object("Meleeset");
    tween::move(set, {.y = 0, .time = 0.01f});
    for (const auto& child : set.children()) tween::fade(child, {.alpha = 1, .time = 0.5f, .delay = 0.5f});
    game.wait(opening);
}

void ShopScene::open_armor() {
    Armorpage::Mee->Armorup();
    game.wait(opening);
}

void ShopScene::open_packs() {
    Equipmentpage::Mee->Equipup();
    game.wait(opening);
}

int ShopScene::cash() const { return settings::get_int(Upgradepage::Earnedcash); }

std::string ShopScene::cash_label() const { return Upgradepage::Mee->Totalcash->text; }

bool ShopScene::summary_shown() const {
    return Currentupgradespage::Mee->Currentupgradeset->local_position().y > parked / 2;
}
