#include "playtest/campaign/shopper.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "content/levelmap/briefing_tables.h"
#include "content/shops/catalogue.h"
#include "content/upgrades/gun_tables.h"
#include "flow/slot_string.h"
#include "levelmap/levelselection.h"
#include "platform/device/settings.h"
#include "platform/render/text.h"
#include "playtest/autoplayer/menu_player.h"
#include "upgrades/gun_prices.h"
#include "upgrades/gunupgradesetup.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float settle_time = 1.2f;  // for the page's slides to come to rest
constexpr float touch_limit = 10;
constexpr int gun_slots = 6;
constexpr int first_rifle_number = 7;  // weapon numbers: assault guns 1 to 6, rifles 7 to 12

// The third rifle is sold only in the marksman pack, at the pack's price.
constexpr int pack_rifle_slot = 2;
constexpr int pack_of_the_rifle = 2;

// Of the cash, for armor before a mission, and before another try at one that was lost.
constexpr float armor_share = 0.05f, armor_share_after_loss = 0.1f;

struct Gun {
    bool sniper;
    int slot;
    float price;

    bool in_pack() const { return sniper && slot == pack_rifle_slot; }
};

int cash() { return settings::get_int(Upgradepage::Earnedcash); }

const char* owned_key(bool sniper) {
    return sniper ? Upgradepage::Snippergunsunlocked : Upgradepage::Assaultgunsunlocked;
}

std::string gun_name(bool sniper, int slot) { return fmt::format("{} {}", sniper ? "rifle" : "assault gun", slot + 1); }

int equipped_slot(bool sniper) {
    return sniper ? Upgradepage::Selectedsnipergun - first_rifle_number : Upgradepage::Selectedassaultgun - 1;
}

/// The cheapest gun that is not owned yet.
std::optional<Gun> next_gun() {
    std::optional<Gun> cheapest;
    for (const bool sniper : {true, false}) {
        const auto& prices = sniper ? gun_prices::sniper_rifles : gun_prices::assault_guns;
        for (int slot = 0; slot < gun_slots; ++slot) {
            Gun gun{sniper, slot, prices[slot]};
            if (gun.in_pack()) gun.price = catalogue::packs[pack_of_the_rifle].price;
            if (slot_string::stored(owned_key(sniper), slot) == 0 && (!cheapest || gun.price < cheapest->price))
                cheapest = gun;
        }
    }
    return cheapest;
}

/// What the briefing on the map said of the level picked.
struct Briefing {
    bool silent = false;
    bool from_perch = false;
};

Briefing read_briefing() {
    const auto map = Levelselection::Mee;
    if (!map || !map->Findtext) return {};
    // Another try at a lost level opens the loadout with the popup's line still empty; the player read it the first
    // time.
    std::string text = map->Findtext->text.empty() ? find_text_of(Levelselection::Selectedlevel) : map->Findtext->text;
    std::ranges::replace(text, '\n', ' ');  // the popup breaks a long line
    const auto says = [&](std::string_view words) { return text.find(words) != std::string::npos; };
    return {says("Stay unseen"), says("From a sniper's perch")};
}

struct Upgrade {
    bool sniper;
    const char* cell;  // the cell of the gun section that sells it
    const char* key;
    float price;
};

/// The cheapest next magazine or scope of the two guns in hand.
std::optional<Upgrade> next_upgrade() {
    std::optional<Upgrade> cheapest;
    for (const bool sniper : {true, false}) {
        const auto& guns = Upgradepage::Mee->Sniperguns;
        const auto& slots = sniper ? guns : Upgradepage::Mee->Assaultguns;
        const auto setup = slots[equipped_slot(sniper)]->get<Gunupgradesetup>();
        const auto consider = [&](const char* cell, const char* key, const List<float>& prices) {
            const int level = slot_string::stored(key, equipped_slot(sniper));
            if (prices.has_index(level) && (!cheapest || prices[level] < cheapest->price))
                cheapest = Upgrade{sniper, cell, key, prices[level]};
        };
        consider("Ammoupgrade", sniper ? Upgradepage::Snippergunammo : Upgradepage::Assalutgunammo, setup->Gunammocost);
        consider("Scopeupgrade", sniper ? Upgradepage::Snippergunscope : Upgradepage::Assalutgunscope,
                 setup->Gunscopecost);
    }
    return cheapest;
}

/// What a silencer for the gun in hand of each kind costs, once `gun` is bought.
float silencers_price(const Gun& gun) {
    float price = 0;
    for (const bool sniper : {true, false}) {
        const int slot = sniper == gun.sniper ? gun.slot : equipped_slot(sniper);
        price += (sniper ? sniper_rifle_table(slot) : assault_gun_table(slot)).silencer_price;
    }
    return price;
}

/// The medikit, the knife and the best armor, and the silencers that a silent mission calls for.
float kit_price(const Briefing& briefing, const Gun& gun) {
    return catalogue::medikit_packs[0] + catalogue::knife_packs[0] + catalogue::armors.back().price +
           (briefing.silent ? silencers_price(gun) : 0);
}

class Shopper {
public:
    Shopper(Driver& game, bool after_loss) : game_(game), after_loss_(after_loss) {}

    std::vector<std::string> shop() {
        // The page hands out the first guns each time it opens.
        for (const bool sniper : {true, false}) take_up_best(sniper);
        const Briefing briefing = read_briefing();
        // A new gun leaves enough for the kit of this mission, or it waits for the next one.
        // The best armor, whose price a new gun had to leave, is worn in the mission that follows it.
        float armor_kept = 0;
        while (const auto gun = next_gun()) {
            if (gun->price + kit_price(briefing, *gun) > cash()) break;
            buy_gun(*gun);
            armor_kept = catalogue::armors.back().price;
        }
        // A silent mission is played with the rifle from a perch, and with either gun elsewhere.
        if (briefing.silent)
            for (const bool sniper : {true, false})
                if (sniper || !briefing.from_perch) buy_silencer(sniper);
        const auto saving = next_gun();
        const float reserve = (saving ? saving->price / 2 : 0) + armor_kept;
        while (const auto upgrade = next_upgrade()) {
            if (upgrade->price + reserve > cash()) break;
            buy_upgrade(*upgrade);
        }
        stock_up(Upgradepage::Medikitavailable, "Medikitupgrade", "Buymedikit1", catalogue::medikit_packs[0],
                 "a medikit");
        stock_up(Upgradepage::Knifesavailable, "Knifeupgrade", "Buyknife1", catalogue::knife_packs[0], "a knife");
        buy_armor(armor_kept);
        return bought_;
    }

private:
    void press(std::string_view name, float settle = settle_time) {
        close_energy_popup(game_);
        game_.until_touchable(name, touch_limit);
        game_.tap(name);
        game_.wait(settle);
    }

    void open_section(bool sniper) {
        press(sniper ? "Sniperupgrade" : "Assaultupgrade");
        game_.until_touchable("Buy", touch_limit);
    }

    /// Fails unless the cash went down by the price.
    void paid(int before, float price, const std::string& what) {
        if (cash() != before - static_cast<int>(price))
            throw Failure(fmt::format("the loadout did not sell {} for {} out of {}", what, price, before));
        bought_.push_back(what);
    }

    void buy_gun(const Gun& gun) {
        const int before = cash();
        if (gun.in_pack()) {
            open_section(gun.sniper);
            press("Equipmentbtn");  // in the column beside the section
            press(fmt::format("Equipmentbutton{}", pack_of_the_rifle + 1), 0.3f);
            press("Equipmentbuy", 0.3f);
            paid(before, gun.price,
                 fmt::format("{} ({})", gun_name(gun.sniper, gun.slot), catalogue::packs[pack_of_the_rifle].name));
            press("Equipmentbuy");  // now owned, and goes back to the summary
            return take_up_best(gun.sniper);
        }
        open_section(gun.sniper);
        press(fmt::format("{}{}", gun.sniper ? "Snp" : "Ast", gun.slot + 1));
        press("Buy");
        paid(before, gun.price, gun_name(gun.sniper, gun.slot));
        press("Buy");  // now reads EQUIP, and goes back to the summary
        if (equipped_slot(gun.sniper) != gun.slot) throw Failure("the loadout did not take up " + bought_.back());
    }

    void take_up_best(bool sniper) {
        int best = 0;
        for (int slot = 0; slot < gun_slots; ++slot)
            if (slot_string::stored(owned_key(sniper), slot) == 1) best = slot;
        if (equipped_slot(sniper) == best) return;
        open_section(sniper);
        press(fmt::format("{}{}", sniper ? "Snp" : "Ast", best + 1));
        press("Buy");  // reads EQUIP, and goes back to the summary
        if (equipped_slot(sniper) != best) throw Failure("the loadout did not take up " + gun_name(sniper, best));
    }

    void buy_upgrade(const Upgrade& upgrade) {
        const int before = cash();
        const int slot = equipped_slot(upgrade.sniper);
        open_section(upgrade.sniper);
        press(fmt::format("{}{}", upgrade.sniper ? "Snp" : "Ast", slot + 1));
        press(upgrade.cell, 0.3f);
        const bool magazine = std::string_view(upgrade.cell) == "Ammoupgrade";
        paid(before, upgrade.price,
             fmt::format("{} of the {}", magazine ? "magazine" : "scope", gun_name(upgrade.sniper, slot)));
        press("Buy");  // takes the upgraded gun up again, and goes back to the summary
    }

    /// A silencer lasts one mission, so it is bought again for each one that needs it.
    void buy_silencer(bool sniper) {
        const int slot = equipped_slot(sniper);
        const auto& slots = sniper ? Upgradepage::Mee->Sniperguns : Upgradepage::Mee->Assaultguns;
        const auto setup = slots[slot]->get<Gunupgradesetup>();
        const char* key = sniper ? Upgradepage::Snippergunsilent : Upgradepage::Assalutgunsilent;
        if (slot_string::stored(key, slot) > 0 || !setup->Gunsielncercost.has_index(0)) return;
        const float price = setup->Gunsielncercost[0];
        if (price >= cash()) return;  // the cash must be more than the price
        const int before = cash();
        open_section(sniper);
        press(fmt::format("{}{}", sniper ? "Snp" : "Ast", slot + 1));
        press("Silenceupgrade", 0.3f);
        paid(before, price, "silencer of the " + gun_name(sniper, slot));
        press("Buy");  // takes the silenced gun up again, and goes back to the summary
    }

    void stock_up(const char* key, const char* popup, const char* pack, float price, const char* what) {
        if (settings::get_int(key) > 0 || price > cash()) return;
        const int before = cash();
        press(popup);
        press(pack, 0.3f);
        paid(before, price, what);
        game_.key("back");
        game_.wait(settle_time);
    }

    void buy_armor(float at_least) {
        const float budget = std::max(at_least, cash() * (after_loss_ ? armor_share_after_loss : armor_share));
        int best = -1;
        for (int n = 0; n < static_cast<int>(catalogue::armors.size()); ++n)
            if (catalogue::armors[n].price <= budget) best = n;
        if (best < 0) return;
        const int before = cash();
        press("Armorupgrade");
        press(fmt::format("Armorbutton{}", best + 1), 0.3f);
        press("Armorbuy", 0.3f);
        paid(before, catalogue::armors[best].price, catalogue::armors[best].name);
        press("Armorbuy");  // takes it, and goes back to the summary
    }

    Driver& game_;
    bool after_loss_;
    std::vector<std::string> bought_;
};

}  // namespace

std::vector<std::string> owned_guns() {
    std::vector<std::string> names;
    for (const bool sniper : {true, false})
        for (int slot = 0; slot < gun_slots; ++slot)
            if (slot_string::stored(owned_key(sniper), slot) == 1) names.push_back(gun_name(sniper, slot));
    return names;
}

std::vector<std::string> shop_before_mission(Driver& game, bool after_loss) {
    if (!Upgradepage::Mee) throw Failure("the loadout is not open");
    return Shopper(game, after_loss).shop();
}
