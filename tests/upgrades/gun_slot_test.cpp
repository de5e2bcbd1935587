/*
 * Checks a rifle's upgrade slot from the stored settings through Checkvalues() to the labels and
 * the static values of Sniper. The settings hold strings of six digits, one digit per gun, which
 * count the levels bought or mark a gun as owned. The fixture fills them in, builds a page with
 * one slot and refreshes it. A test then sets the cash, calls a purchase and reads back settings,
 * cash, labels and colliders. A separate test covers the switch between two gun models.
 */
#include "platform/device/settings.h"
#include "platform/physics/collider.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "player/sniper.h"
#include "support/support.h"
#include "upgrades/gunupgradesetup.h"
#include "upgrades/rupgrade.h"
#include "upgrades/upgradepage.h"

namespace {

/// One rifle slot with three levels of magazine, two of scope and one silencer.
class GunSlot : public testing::Test {
protected:
    GunSlot() {
        // Only the first gun is owned, and the strings below say that nothing has been bought for
        // any gun. Settings outlive the page, so they are written before the slot is added.
        settings::set_text(Upgradepage::Snippergunsunlocked, "100000");
        for (const char* key :
             {Upgradepage::Snippergunammo, Upgradepage::Snippergunscope, Upgradepage::Snippergunsilent})
            settings::set_text(key, "000000");
        slot = page.add<Gunupgradesetup>();
        slot->Issnipergun = true;
        slot->Gunammocost = {100, 200, 300};
        slot->Gunammovalues = {6, 7, 8};
        slot->Reloadtime = {2, 1.9f, 1.8f};
        slot->Gunscopecost = {100, 200};
        slot->Gunscopevalues = {10, 8};
        slot->Power = {0.6f, 0.7f};
        slot->Stability = {60, 70};
        slot->Gunsielncercost = {50};
        // The base values are strings while the upgrades above are numbers. Power is a fraction
        // here and in the list, and is published in hundredths.
        slot->Initialmagazines = "5";
        slot->Initialscope = "12";
        slot->Initailpower = "0.5";
        slot->Initialstability = "50%";
        // A price label needs a parent with a collider, because for_sale() looks there to see
        // whether the cell still takes touches.
        for (auto* price : {&slot->Ammoscosttext, &slot->Scopecosttext, &slot->Silencercosttext}) {
            Object& cell = page.add_child("Cell");
            cell.add<BoxCollider>(Vec3{1, 1, 0.1f});
            *price = cell.add_child("Cost").add<Text>();
        }
        for (auto* stat : {&slot->AssignPowertext, &slot->AssignMagazinetext, &slot->AssignStabilitytext,
                           &slot->AssignScopetext, &slot->AssignReloadtimetext})
            *stat = page.add_child("Stat").add<Text>();
        run_frames(1);
        // Publishes the base values, so that a test doesn't start from what an earlier one left in
        // Sniper's statics.
        slot->Checkvalues();
    }

    void set_cash(int cash) { settings::set_int(Upgradepage::Earnedcash, cash); }
    int cash() const { return settings::get_int(Upgradepage::Earnedcash); }
    // Goes from the label up to its cell: a disabled collider means that there is nothing left to
    // buy.
    bool for_sale(const Ref<Text>& price) const { return price->object().parent()->get<Collider>()->enabled(); }

    Object& page = scenes::create("Page");
    Ref<Gunupgradesetup> slot;
};

// With no level bought, the base strings reach the stat labels and the first entry of a price list
// reaches its cell. The reload time has no base of its own and comes from the first entry of its
// list, 2.
TEST_F(GunSlot, AGunWithNothingBoughtShowsAndPublishesItsBase) {
    EXPECT_EQ(slot->AssignMagazinetext->text, "5");
    EXPECT_EQ(slot->AssignScopetext->text, "12");
    EXPECT_EQ(slot->AssignStabilitytext->text, "50%");
    EXPECT_EQ(slot->Ammoscosttext->text, "100");
    EXPECT_EQ(slot->Silencercosttext->text, "50");
    EXPECT_EQ(slot->AssignReloadtimetext->text, "2 sec");
    EXPECT_EQ(Sniper::Magazinesvalue, 5);
    EXPECT_EQ(Sniper::Scopevalue, 12);
    EXPECT_EQ(Sniper::Powervalue, 50);
    EXPECT_EQ(Sniper::Silencevalue, 0);
}

TEST_F(GunSlot, PowerIsPublishedInHundredths) {
    // The digits after the point, read as a number, would give 5 for both "0.05" and "0.5". The
    // cases tell 5 from 50.
    for (const auto& [power, published] : {std::pair{"0.45", 45}, {"0.05", 5}, {"0.5", 50}, {"0.99", 99}}) {
        slot->Initailpower = power;
        slot->Checkvalues();
        EXPECT_EQ(Sniper::Powervalue, published) << power;
    }
}

// With exactly 100 in hand the magazine is sold and leaves 0, but a scope at 100 is refused. It
// takes 101, which leaves 1, and a silencer at 50 likewise takes 51.
TEST_F(GunSlot, AMagazineNeedsItsPriceAScopeOrSilencerMore) {
    struct Case {
        void (Gunupgradesetup::*purchase)();
        const char* key;
        int price;
        bool bought_at_price;
    };
    for (const Case& sale : {Case{&Gunupgradesetup::Purchasemagazines, Upgradepage::Snippergunammo, 100, true},
                             Case{&Gunupgradesetup::Purchasescopes, Upgradepage::Snippergunscope, 100, false},
                             Case{&Gunupgradesetup::Purchasesilencers, Upgradepage::Snippergunsilent, 50, false}}) {
        set_cash(sale.price);
        ((*slot).*sale.purchase)();
        EXPECT_EQ(settings::get_text(sale.key), sale.bought_at_price ? "100000" : "000000") << sale.key;
        EXPECT_EQ(cash(), sale.bought_at_price ? 0 : sale.price) << sale.key;
        // The magazine's first level is bought by now. Another call would ask for the second, at
        // 200, with only 101 in hand.
        if (sale.bought_at_price) continue;
        set_cash(sale.price + 1);
        ((*slot).*sale.purchase)();
        EXPECT_EQ(settings::get_text(sale.key), "100000") << sale.key;
        EXPECT_EQ(cash(), 1) << sale.key;
    }
}

TEST_F(GunSlot, EveryLevelBoughtChangesTheGunUntilTheCellIsSpent) {
    set_cash(10000);
    for (float rounds : {6, 7, 8}) {
        // Checked before each purchase, so the cell has to stay open after the first and the
        // second level too.
        EXPECT_TRUE(for_sale(slot->Ammoscosttext));
        slot->Purchasemagazines();
        EXPECT_EQ(Sniper::Magazinesvalue, rounds);
    }
    EXPECT_EQ(slot->Ammoscosttext->text, "EQUIP");
    EXPECT_EQ(slot->AssignMagazinetext->text, "8");
    slot->AssignReloadtimetext->text = "3 sec";  // as another gun's refresh leaves the shared label
    slot->Checkvalues();
    EXPECT_EQ(slot->AssignReloadtimetext->text, "1.8 sec");
    EXPECT_FALSE(for_sale(slot->Ammoscosttext));
    // A fourth purchase finds no level left and must cost nothing: the three before it took 100 +
    // 200 + 300 = 600.
    slot->Purchasemagazines();
    EXPECT_EQ(cash(), 10000 - 600);

    // A scope level changes two things at once. The field of view narrows from 12 to 10 and then
    // 8, while the power rises from 50 to 60 and then 70.
    for (const auto& [field_of_view, power] : {std::pair{10, 60}, {8, 70}}) {
        slot->Purchasescopes();
        EXPECT_EQ(Sniper::Scopevalue, field_of_view);
        EXPECT_EQ(Sniper::Powervalue, power);
        EXPECT_EQ(slot->AssignScopetext->text, std::to_string(field_of_view));
    }
    EXPECT_FALSE(for_sale(slot->Scopecosttext));
}

TEST_F(GunSlot, ABoughtSilencerMakesTheGunSilent) {
    set_cash(100);
    slot->Purchasesilencers();
    EXPECT_EQ(slot->Silencercosttext->text, "EQUIP");
    EXPECT_FALSE(for_sale(slot->Silencercosttext));
    EXPECT_EQ(Sniper::Silencevalue, 1);
    // The refresh has to work downwards as well: once the digit is 0 again, the price and the loud
    // gun come back.
    settings::set_text(Upgradepage::Snippergunsilent, "000000");  // as every mission start does
    slot->Checkvalues();
    EXPECT_EQ(slot->Silencercosttext->text, "50");
    EXPECT_EQ(Sniper::Silencevalue, 0);
}

// Clearing slot 0 turns 110000 into 010000, so the second gun keeps its silencer.
// Sniper::Silencevalue stays 1 until Checkvalues() reads the settings again.
TEST_F(GunSlot, ClearingASilencerTakesOnlyThatSlotsAndWaitsForTheNextRefresh) {
    settings::set_text(Upgradepage::Snippergunsilent, "110000");
    slot->Checkvalues();
    slot->Clearsilencers(0);
    EXPECT_EQ(settings::get_text(Upgradepage::Snippergunsilent), "010000");
    EXPECT_EQ(Sniper::Silencevalue, 1);
    slot->Checkvalues();
    EXPECT_EQ(Sniper::Silencevalue, 0);
}

TEST(TwoModels, ShowOneAtATimeAndIgnoreAnyOtherNumber) {
    RUpgrade* models = nullptr;
    scenes::assemble([&] {
        Object& holder = scenes::create("Models");
        models = &holder.add<RUpgrade>();
        models->gun1 = holder.add_child("First");
        models->gun2 = holder.add_child("Second");
    });
    run_frames(1);
    // After the first frame the shared pointer is set and the first model is the one showing.
    EXPECT_TRUE(RUpgrade::obj && models->gun1->active() && !models->gun2->active());
    models->UpgradeTo(2);
    EXPECT_EQ(models->getCurrentGun(), 2);
    // There is no third model, so the call has to leave the second one current and visible, not
    // hide both.
    models->UpgradeTo(3);
    EXPECT_EQ(models->getCurrentGun(), 2);
    EXPECT_TRUE(!models->gun1->active() && models->gun2->active());
}

TEST_F(GunSlot, AGunThatIsNotOwnedCannotBeUpgraded) {
    // Every digit of the ownership string after the first is 0, so this number belongs to a gun
    // that isn't owned.
    slot->Gunnumber = 2;
    slot->Checkvalues();
    // Enough for any of the three first levels, so ownership is the only thing that can stop the
    // sales.
    set_cash(1000);
    slot->Purchasemagazines();
    slot->Purchasescopes();
    slot->Purchasesilencers();
    EXPECT_EQ(cash(), 1000);
    EXPECT_EQ(settings::get_text(Upgradepage::Snippergunammo), "000000");
}

}  // namespace
