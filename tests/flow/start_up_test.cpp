/*
 * Follows the start of the game from its first scene to the menu or the tutorial, with level
 * records taken from a test server or from the built-in ones, and then checks the loading scene.
 * Settings and server replies must be in place before the first wait for a scene, since the game
 * reads them on the way there.
 */
#include <gmock/gmock.h>

#include "flow/gameconfigs.h"
#include "flow/leveltarget.h"
#include "flow/loading.h"
#include "platform/device/ads.h"
#include "platform/device/settings.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "playtest/driver.h"
#include "support/support.h"
#include "support/web_server.h"

namespace {

// No other records are expected to have the time 777, so it tells whether the server's levels are
// in use.
const std::string served_levels = R"(<Levels><Level1 Timervalue="777"/></Levels>)";

std::string first_level_time() { return *Leveltarget::xmlDoc->select("Levels/Level1").at(0).attribute("Timervalue"); }

TEST(StartUp, AFreshInstallGetsItsDefaultsAndTheTutorial) {
    Driver game;
    EXPECT_NEAR(game.until_scene("Premenu"), 2.5f, 0.05f);
    EXPECT_EQ(settings::get_text("Meleeunlocked"), "00000");  // the tutorial's HUD then clears a slot more
    // The tutorial must follow the title within a tenth of a second here.
    game.until_scene("Helplevel1", 0.1f);
    EXPECT_EQ(settings::get_int("Earnedcash"), 100);
    EXPECT_EQ(settings::get_int("UnlockedL"), 1);
    EXPECT_EQ(log_lines_with("Taken from REsouces"), 1);
    EXPECT_EQ(ads::requests(ads::Kind::interstitial), 1);
    EXPECT_TRUE(GameConfigs::mee);
}

TEST(StartUp, StoredValuesStayAndAnythingButFalseLeadsToTheMenu) {
    Driver game;
    settings::set_int("Earnedcash", 5000);
    // The capital matters: "False" is not the "false" that brings the tutorial, so the menu opens.
    settings::set_text("Isnotshown", "False");
    game.until_scene("Menu");
    EXPECT_EQ(settings::get_int("Earnedcash"), 5000);
}

TEST(StartUp, TakesTheServersLevelsAlsoThroughARedirect) {
    WebServer server([](const std::string& path) {
        // The first address gives just a redirect and unknown paths get 404, so 777 can arrive
        // only if the redirect is followed.
        if (path == "/xmlkavro/Levelsdata2.xml") return WebServer::reply(302, "moved", "Location: /new\r\n");
        return WebServer::reply(path == "/new" ? 200 : 404, served_levels);
    });
    Driver game({.levels_url = server.url()});
    game.until_scene("Helplevel1");
    EXPECT_EQ(first_level_time(), "777");
}

// One way for a download to fail. The name becomes part of the test's name, so it must be unique
// and made of letters and digits.
struct BadServer {
    const char* name;
    std::string reply;
    WebServer::Security security = WebServer::Security::none;
    bool refuses = false;
};

using StartUpWithBadServer = testing::TestWithParam<BadServer>;

TEST_P(StartUpWithBadServer, KeepsTheTitleUpThenUsesTheBuiltInLevels) {
    WebServer server([](const std::string&) { return GetParam().reply; }, GetParam().security);
    // Stopped before the game asks, so that the connection itself is refused.
    if (GetParam().refuses) server.stop();
    Driver game({.levels_url = server.url()});
    game.until_scene("Premenu");
    EXPECT_TRUE(sight::is_shown("Title"));
    game.until_scene("Helplevel1");
    EXPECT_EQ(log_lines_with("Taken from REsouces"), 1);
    EXPECT_NE(first_level_time(), "777");
}

// Most replies carry valid levels, so accepting one would show up as 777. TooLarge adds 1,048,576
// spaces, which leaves the XML valid and makes only its size wrong; LoginPage is well formed but
// has no levels; EndlessRedirect sends each request on to the same place.
const BadServer bad_servers[] = {
    {.name = "Refused", .reply = WebServer::reply(200, served_levels), .refuses = true},
    {"Silent", ""},
    {"Not200", WebServer::reply(203, served_levels)},
    {"TooLarge", WebServer::reply(200, served_levels + std::string(1 << 20, ' '))},
    {"Untrusted", WebServer::reply(200, served_levels), WebServer::Security::untrusted_certificate},
    {"NotXml", WebServer::reply(200, "<Levels><Level1")},
    {"LoginPage", WebServer::reply(200, "<html><body>Sign in</body></html>")},
    {"EndlessRedirect", WebServer::reply(302, "", "Location: /again\r\n")},
};
INSTANTIATE_TEST_SUITE_P(, StartUpWithBadServer, testing::ValuesIn(bad_servers),
                         [](const auto& each) { return each.param.name; });

TEST(LoadingScene, RestoresTimeCyclesItsDotsAndOpensItsTargetAfterThreeSeconds) {
    Driver game;
    game.open("Helplevel1");
    // With time left stopped, the target scene can only be reached if the loading scene sets time
    // going again.
    game_time::set_scale(0);
    Loading::open("Menu");
    game.until_scene("Loading");
    game.wait(0.35f);
    EXPECT_THAT(sight::shown_texts(), testing::Contains("Loading..."));
    // At 0.5 s the three dots have started again at one. The remaining 2.5 s make up the three
    // seconds.
    game.wait(0.15f);
    EXPECT_THAT(sight::shown_texts(), testing::Contains("Loading."));
    EXPECT_NEAR(game.until_scene("Menu"), 2.5f, 0.05f);
}

}  // namespace
