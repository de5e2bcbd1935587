/*
 * Checks the shop tables against each other, the weapon table and the gun prices, without starting
 * the game. Names must match between shop and weapon, and prices must rise from item to item. A
 * pack's price is held between two bounds, its gun alone and its contents bought singly, so a
 * change to one table can fail a test about another.
 */
#include <cctype>

#include "content/guns/melee_weapons.h"
#include "content/shops/catalogue.h"
#include "support/support.h"
#include "upgrades/gun_prices.h"

namespace {

std::string upper(std::string_view text) {
    std::string result(text);
    // Passing a negative char to toupper is undefined, hence the cast to unsigned char first.
    for (char& letter : result) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return result;
}

TEST(Catalogue, EachMeleeItemIsSoldUnderTheNameOfTheWeaponThatItsTakeDownShows) {
    // Shop item 0 is weapon 2, because number 1 is the default take-down, which is not sold.
    for (int item = 0; item < static_cast<int>(catalogue::melee_weapons.size()); ++item)
        EXPECT_EQ(catalogue::melee_weapons[item].name, upper(melee_weapon(item + 2).name)) << item;
}

// The rules of the economy that the tables must keep when they are tuned.
TEST(Catalogue, EachStepUpCostsMoreAndGivesEnoughMoreToBeWorthIt) {
    constexpr float bonus_per_id = 100, paying_take_downs = 3;
    // Starting at 1 gives each item a predecessor; at 0 the unsigned index minus one would wrap
    // round.
    for (std::size_t item = 1; item < catalogue::armors.size(); ++item)
        EXPECT_GT(catalogue::armors[item].price, catalogue::armors[item - 1].price) << item;
    for (std::size_t item = 0; item < catalogue::melee_weapons.size(); ++item) {
        // For example, item 2 earns 3 * 100 * 3 = 900 extra, so its price may be at most 900.
        const float extra_bonus = static_cast<float>(item + 1) * bonus_per_id * paying_take_downs;
        EXPECT_LE(catalogue::melee_weapons[item].price, extra_bonus) << item;
        if (item > 0) {
            EXPECT_GT(catalogue::melee_weapons[item].price, catalogue::melee_weapons[item - 1].price);
        }
    }
    for (std::size_t pack = 1; pack < catalogue::packs.size(); ++pack)
        EXPECT_GT(catalogue::packs[pack].price, catalogue::packs[pack - 1].price) << pack;
}

TEST(Catalogue, APackCostsMoreThanItsGunAloneAndLessThanWhatItHoldsBoughtApart) {
    struct Contents {
        float gun;
        int bombs, knives, medikits;
    };
    using namespace gun_prices;
    // What the pack shop hands over for each pack; its armor is the one of the same number.
    const std::array<Contents, 6> contents{{{sniper_rifles[1], 2, 1, 1},
                                            {assault_guns[2], 2, 2, 2},
                                            {sniper_rifles[2], 4, 4, 3},
                                            {assault_guns[3], 4, 5, 3},
                                            {sniper_rifles[3], 5, 6, 6},
                                            {assault_guns[4], 10, 10, 10}}};
    // The same index reads packs, contents and armors, so the three must stay in step when a pack
    // is added.
    for (std::size_t pack = 0; pack < contents.size(); ++pack) {
        const Contents& held = contents[pack];
        // Loose items count at the price of the smallest pack of their kind. Pack 0 is therefore
        // weighed against its rifle, two bombs, one knife, one medikit and armor 0.
        const float apart = held.gun + held.bombs * catalogue::bomb_packs[0] + held.knives * catalogue::knife_packs[0] +
                            held.medikits * catalogue::medikit_packs[0] + catalogue::armors[pack].price;
        EXPECT_GT(catalogue::packs[pack].price, held.gun) << pack;
        EXPECT_LT(catalogue::packs[pack].price, apart) << pack;
    }
}

}  // namespace
