/*
 * Runs the game on cut, deeply nested or extreme level documents and checks that a mission can
 * still be started and left. A table row holds a function that builds its text, and both tests run
 * once per row. One test serves the text over a local web server, so it arrives through the game's
 * own download; the other assigns the parsed text to Leveltarget::xmlDoc once the menu is up.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "flow/leveltarget.h"
#include "hardening/rounds.h"
#include "platform/device/resources.h"
#include "support/support.h"
#include "support/web_server.h"

namespace {

/// Every attribute of a record with the same text.
std::string record_with(const std::string& value) {
    // The value goes in unescaped, so it must not hold a quote, an ampersand or an opening angle
    // bracket, or the record would stop being well formed.
    std::string record = "<Level1";
    for (const char* attribute :
         {"Timervalue", "Dynamichealth", "Bosshealth", "Enemiestokill", "Enemiestospawn", "Enemiespawninterval",
          "Targetvalue", "Silentmission", "Snipermission", "Spotanim", "Bossonkill", "Bossspawn", "Leveltext",
          "Additionaltext", "Targetname1", "Statichealth"})
        record += fmt::format(R"( {}="{}")", attribute, value);
    return record + "/>";
}

std::string built_in() { return resources::read("Levelsdata.xml").value_or(""); }

// Depth 2 gives <a><a></a></a>. At 100,000 the text is 700,000 characters, and code that recurses
// once per element would need as many stack frames.
std::string nested(int depth) {
    std::string inside;
    for (int level = 0; level < depth; ++level) inside += "<a>";
    for (int level = 0; level < depth; ++level) inside += "</a>";
    return inside;
}

struct HostileFile {
    const char* name;
    // A function, not a string, because the table is built during static initialisation: the
    // resource is read and the long texts are made only when a test asks.
    std::function<std::string()> text;
    bool well_formed = true;  ///< and so taken in place of the built-in file
};

const HostileFile hostile_files[] = {
    {"CutShort", [] { return built_in().substr(0, built_in().size() / 2); }, false},
    {"CutInsideARecord", [] { return built_in().substr(0, built_in().find("Enemiestokill")); }, false},
    {"DeeplyNested", [] { return "<Levels>" + nested(100'000) + "</Levels>"; }},
    {"NestedInsideTheRecord", [] { return "<Levels><Level1>" + nested(100'000) + "</Level1></Levels>"; }},
    {"HugeNumbers", [] { return "<Levels>" + record_with("99999999999999999999999") + "</Levels>"; }},
    {"LargestInts", [] { return "<Levels>" + record_with("2147483647") + "</Levels>"; }},
    {"NegativeNumbers", [] { return "<Levels>" + record_with("-2147483648") + "</Levels>"; }},
    {"Zeros", [] { return "<Levels>" + record_with("0") + "</Levels>"; }},
    {"NoNumbers", [] { return "<Levels>" + record_with("many") + "</Levels>"; }},
    {"EmptyAttributes", [] { return "<Levels>" + record_with("") + "</Levels>"; }},
    {"NoAttributes", [] { return std::string("<Levels><Level1/></Levels>"); }},
    {"NoRecord", [] { return std::string("<Levels><Level2/></Levels>"); }},
    {"NoRecords", [] { return std::string("<Levels/>"); }},
};

struct HostileLevels : testing::TestWithParam<HostileFile> {};

TEST_P(HostileLevels, ServedTheGameReachesTheMenuAndAMissionStartsAndIsLeft) {
    const std::string text = GetParam().text();
    // The same text answers whatever path is asked for. The handler refers to the local string,
    // which is declared first and so outlives the server.
    WebServer server([&](const std::string&) { return WebServer::reply(200, text); });
    Options options;
    options.levels_url = server.url();
    Driver game(options);
    settings::set_text("Isnotshown", "true");
    game.until_scene("Menu");
    // A document that parses but holds nothing useful, such as <Levels/>, still counts as loaded;
    // only the two cut texts expect no such line.
    EXPECT_EQ(log_lines_with("Loaded from S3"), GetParam().well_formed ? 1 : 0);
    start_and_leave(game);
    start_and_leave(game);  // a second start reads the same document again
}

// What is built in reaches the game the same way, as the one document of the run.
TEST_P(HostileLevels, BuiltInTheGameReachesTheMenuAndAMissionStartsAndIsLeft) {
    Driver game;
    settings::set_text("Isnotshown", "true");
    game.until_scene("Menu");
    // The well_formed flag plays no part here: the cut texts are assigned too, and the mission
    // start has to cope with whatever parse gives for them.
    Leveltarget::xmlDoc = XmlDocument::parse(GetParam().text());
    start_and_leave(game);
}

INSTANTIATE_TEST_SUITE_P(, HostileLevels, testing::ValuesIn(hostile_files),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
