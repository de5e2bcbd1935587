#pragma once

#include <string>

#include "content/shops/shop_pages.h"
#include "playtest/driver.h"
#include "shops/armorpage.h"
#include "shops/equipmentpage.h"
#include "shops/meleepage.h"

/// The shop pages on their own, with the upgrade page's cash label and the loadout summary that they call.
/// The test opens the sections itself, as the upgrade page would.
struct ShopScene {
    static constexpr const char* name = "Shoptest";

    explicit ShopScene(Driver& game);
    /// Loads the scene again, as a return to the menu does.
    void reload();
    /// Brings in the whole upgrade page with this much cash, as the main menu's armoury button does.
    void bring_in_upgrade_page(int cash);
    /// Opens a section and waits for its panels to come in.
    void open_melee();
    void open_armor();
    void open_packs();
    int cash() const;
    std::string cash_label() const;
    /// Whether the loadout summary was asked to show since the last reload.
    bool summary_shown() const;

    Driver& game;

private:
    void make_way();
};
