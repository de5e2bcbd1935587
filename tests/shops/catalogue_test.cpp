#include <cctype>

#include "content/guns/melee_weapons.h"
#include "content/shops/catalogue.h"
#include "support/support.h"

namespace {

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& letter : result) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return result;
}

TEST(Catalogue, EachMeleeItemIsSoldUnderTheNameOfTheWeaponThatItsTakeDownShows) {
    for (int item = 0; item < static_cast<int>(catalogue::melee_weapons.size()); ++item)
        EXPECT_EQ(catalogue::melee_weapons[item].name, upper(melee_weapon(item + 2).name)) << item;
}

// The rules of the economy that the tables must keep when they are tuned.
TEST(Catalogue, EachStepUpCostsMoreAndGivesEnoughMoreToBeWorthIt) {
    constexpr float bonus_per_id = 100, paying_take_downs = 3;
    for (std::size_t item = 1; item < catalogue::armors.size(); ++item)
        EXPECT_GT(catalogue::armors[item].price, catalogue::armors[item - 1].price) << item;
    for (std::size_t item = 0; item < catalogue::melee_weapons.size(); ++item) {
        const float extra_bonus = static_cast<float>(item + 1) * bonus_per_id * paying_take_downs;
        EXPECT_LE(catalogue::melee_weapons[item].price, extra_bonus) << item;
        if (item > 0) {
            EXPECT_GT(catalogue::melee_weapons[item].price, catalogue::melee_weapons[item - 1].price);
        }
    }
    for (std::size_t pack = 1; pack < catalogue::packs.size(); ++pack)
        EXPECT_GT(catalogue::packs[pack].price, catalogue::packs[pack - 1].price) << pack;
}

}  // namespace
