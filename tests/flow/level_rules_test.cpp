/*
 * Checks how mission rules are filled from the XML record of the selected level, including
 * repeated, unreadable and missing attributes. The input is static: the document and the selected
 * level must both be set before Getdata() runs.
 */
#include <gmock/gmock.h>

#include "flow/leveltarget.h"
#include "levelmap/levelselection.h"
#include "support/support.h"

namespace {

// The rules come in by value, so a test can preset fields and see which of them the record
// replaces.
template <class Rules>
Rules read_level_3(const std::string& elements, Rules rules = {}) {
    Leveltarget::xmlDoc = XmlDocument::parse("<Levels>" + elements + "</Levels>");
    Levelselection::Selectedlevel = 3;
    rules.Getdata();
    return rules;
}

TEST(LevelRules, TheLastRecordOfTheLevelWins) {
    // Level30 comes last but must not count as Level3, and " +90 " must read as 90 despite its
    // sign and spaces.
    const auto rules = read_level_3<LevelRules>(R"(<Level3 Timervalue="1"/>
        <Level3 Timervalue=" +90 " Silentmission="2" Spotanim="0"/><Level30 Timervalue="5"/>)");
    EXPECT_EQ(rules.Timeseconds, 90);
    EXPECT_TRUE(rules.Issilenmission);
    EXPECT_FALSE(rules.Isspotanimtoshow);
}

TEST(LevelRules, AnUnreadableAttributeKeepsItsFieldAndIsNamedInAWarning) {
    // The second number is too large for a 32-bit int. Enemiestokill is absent altogether, and
    // that is warned about as well.
    const auto rules = read_level_3<LevelRules>(R"(<Level3 Timervalue="soon" Bosshealth="99999999999"/>)");
    EXPECT_EQ(rules.Timeseconds, 300);
    EXPECT_EQ(rules.AIBosshealth, 10);
    for (const std::string attribute : {"Timervalue", "Bosshealth", "Enemiestokill"})
        EXPECT_EQ(log_lines_with("Level3: the attribute " + attribute), 1) << attribute;
}

TEST(LevelRules, ThereAreNeverMoreTargetsThanNames) {
    const auto rules =
        read_level_3<LevelRules>(R"(<Level3 Targetvalue="2000000000" Targetname1="A" Targetname2="B"/>)");
    EXPECT_THAT(rules.Enemytarget_Name, testing::ElementsAre("A", "B"));
}

TEST(LevelRules, ANamedPlacedEnemyIsTheFirstTargetWithABossesHealth) {
    const std::string record = R"(<Level3 Targetname1="Varga" Bosshealth="120" Statichealth="12.5"/>)";
    EXPECT_EQ(read_level_3<PlacedEnemyRules>(record).Healthtobeassigned, 12.5f);
    // A preset name makes this a target: it takes Targetname1 and Bosshealth 120 instead of
    // Statichealth 12.5.
    const auto named = read_level_3(record, PlacedEnemyRules{"anyone"});
    EXPECT_EQ(named.AIname, "Varga");
    EXPECT_EQ(named.Healthtobeassigned, 120);
}

TEST(LevelRules, WithoutADocumentTheBuiltInRecordsAreReadAndAreComplete) {
    for (int level = 1; level <= 4; ++level) {
        Levelselection::Selectedlevel = level;
        LevelRules rules;
        rules.Getdata();
        EXPECT_GT(rules.Noofenemiestokill, 0) << level;
    }
    // One line for four levels: the first read loads the records and the later ones reuse them.
    EXPECT_EQ(log_lines_with("Taken from REsouces2"), 1);
    EXPECT_EQ(log_lines_with("the attribute"), 0);
}

}  // namespace
