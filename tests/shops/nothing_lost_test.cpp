#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <random>
#include <thread>

#include "content/shops/catalogue.h"
#include "platform/device/settings.h"
#include "shops/shop_scene.h"
#include "support/support.h"
#include "support/temporary_folder.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr int starting_cash = 1'000'000;
constexpr int packs = 6;
/// Bombs, knives and medikits in each pack, as the pack shop hands them over.
constexpr std::array<std::array<int, 3>, packs> stocks_of{
    {{2, 1, 1}, {2, 2, 2}, {4, 4, 3}, {4, 5, 3}, {5, 6, 6}, {10, 10, 10}}};

/// Starts a round: no pack owned, no stock, all the cash. Written in one frame, like a purchase.
void start_round() {
    settings::set_int(Upgradepage::Earnedcash, starting_cash);
    settings::set_text(Upgradepage::Equipmentunlocked, "000000");
    for (const char* stock : {Upgradepage::Bombsavailable, Upgradepage::Knifesavailable, Upgradepage::Medikitavailable})
        settings::set_int(stock, 0);
}

/// In a child process: buys every pack by touches, round after round, until it is killed.
[[noreturn]] void shop_until_killed(const std::string& folder) {
    Driver game{{.data_folder = folder}};
    ShopScene shop{game};
    shop.open_packs();
    for (;;) {
        start_round();
        game.frame();
        for (int pack = 1; pack <= packs; ++pack) {
            game.tap("Equipmentbutton" + std::to_string(pack));
            game.tap("Equipmentbuy");
        }
    }
}

struct Saved {
    int cash, owned_packs;
    bool consistent;
};

/// Opens the settings that the killed child left, as the next start of the game would.
Saved read_back(const std::string& folder) {
    settings::open(folder);
    const std::string owned = settings::get_text(Upgradepage::Equipmentunlocked, "000000");
    int spent = 0, count = 0;
    std::array<int, 3> stocks{};
    for (int pack = 0; pack < packs; ++pack) {
        if (owned[pack] != '1') continue;
        ++count;
        spent += static_cast<int>(catalogue::packs[pack].price);
        for (int kind = 0; kind < 3; ++kind) stocks[kind] += stocks_of[pack][kind];
    }
    const int cash = settings::get_int(Upgradepage::Earnedcash);
    const bool consistent =
        cash + spent == starting_cash && stocks == std::array{settings::get_int(Upgradepage::Bombsavailable),
                                                              settings::get_int(Upgradepage::Knifesavailable),
                                                              settings::get_int(Upgradepage::Medikitavailable)};
    settings::close();
    return {cash, count, consistent};
}

TEST(NothingLost, AKillDuringPurchasesLeavesTheCashAndWhatItBoughtTogether) {
    TemporaryFolder data;
    std::mt19937 dice(2026);
    std::uniform_int_distribution<int> moment_ms(400, 2500);
    std::array<bool, packs + 1> seen{};
    for (int run = 0; run < 12; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) shop_until_killed(data.path);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment_ms(dice)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the shopping child ended by itself";

        const Saved saved = read_back(data.path);
        EXPECT_TRUE(saved.consistent) << "run " << run << ": cash " << saved.cash << " with " << saved.owned_packs
                                      << " packs";
        seen[saved.owned_packs] = true;
    }
    // The kills fell in the middle of rounds, not only between them.
    EXPECT_GE(std::count(seen.begin() + 1, seen.end() - 1, true), 2);
}

}  // namespace
