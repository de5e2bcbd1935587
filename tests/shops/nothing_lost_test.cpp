#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <fmt/core.h>

#include "content/shops/catalogue.h"
#include "support/programs.h"
#include "support/support.h"
#include "support/temporary_folder.h"

namespace {

constexpr int starting_cash = 1'000'000;
constexpr int packs = 6, melee_items = 5, knife_packs = 3;
/// Bombs, knives and medikits in each pack, as the pack shop hands them over.
constexpr std::array<std::array<int, 3>, packs> stocks_of{
    {{2, 1, 1}, {2, 2, 2}, {4, 4, 3}, {4, 5, 3}, {5, 6, 6}, {10, 10, 10}}};
constexpr std::array keys{"Earnedcash",     "Equipmentunlocked", "Meleeunlocked",
                          "Bombsavailable", "Knifesavailable",   "Medikitavailable"};
/// Game time between touches, which runs far faster than real time here: enough to spread the purchases out.
constexpr int pause = 1500;

/// From the main menu to the loadout: all three knife packs, then every equipment pack, then every melee weapon,
/// each bought once by touches.
std::string shopping_script() {
    std::string script = "set Earnedcash " + std::to_string(starting_cash) +
                         "\nuntil shown Inventory 30\nwait 4\ntap Inventory\nwait 3\ntap Knifeupgrade\nwait 1\n";
    const auto touch = [&](const std::string& name) { script += fmt::format("tap {}\nwait {}\n", name, pause); };
    for (int pack = 1; pack <= knife_packs; ++pack) touch("Buyknife" + std::to_string(pack));
    script += "key back\nwait 1\ntap Armorupgrade\nwait 1.5\ntap Equipmentbtn\nwait 1.5\n";
    for (int pack = 1; pack <= packs; ++pack) {
        touch("Equipmentbutton" + std::to_string(pack));
        touch("Equipmentbuy");
    }
    script += "tap Meleebtn\nwait 1.5\n";
    for (int item = 1; item <= melee_items; ++item) touch("Itembuybtn" + std::to_string(item));
    return script;
}

pid_t start_shopping(const std::string& folder, const std::string& script) {
    const pid_t child = fork();
    if (child == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execl((programs::folder() / "playtest").c_str(), "playtest", "--data", folder.c_str(), "--scene", "Menu",
              script.c_str(), nullptr);
        _exit(127);
    }
    return child;
}

/// Starts the game again on the same folder and reads back what it kept.
std::vector<std::string> read_back(const std::string& folder) {
    std::string script;
    for (const char* key : keys) script += fmt::format("get {}\\n", key);
    return programs::values_in(programs::playtest(script, "--data " + folder + " --scene Menu").output);
}

/// What the knife popup's packs cost, bought in order, by the knives that they added.
int knife_spending(int knives) {
    int bought = 0, spent = 0;
    for (int pack = 0; pack < knife_packs && bought < knives; ++pack) {
        bought += pack + 1;
        spent += static_cast<int>(catalogue::knife_packs[pack]);
    }
    return bought == knives ? spent : -1;
}

TEST(NothingLost, AKillDuringPurchasesInTheMenuLeavesTheCashAndWhatItBoughtTogether) {
    TemporaryFolder scripts;
    const std::string script = scripts.path + "/shopping";
    std::ofstream(script) << shopping_script();
    // The kills are spread over as long as the whole shopping takes on this machine now.
    const auto started = std::chrono::steady_clock::now();
    {
        TemporaryFolder data;
        int status = 0;
        waitpid(start_shopping(data.path, script), &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the shopping itself fails";
    }
    const auto whole =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::mt19937 dice(2026);
    std::uniform_int_distribution<long> moment_ms(0, whole.count());
    int interrupted = 0;
    for (int run = 0; run < 12; ++run) {
        TemporaryFolder data;
        const pid_t child = start_shopping(data.path, script);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment_ms(dice)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const std::vector<std::string> saved = read_back(data.path);
        ASSERT_EQ(saved.size(), keys.size());
        if (saved[1] == "null") {  // killed during start-up, before any purchase
            EXPECT_TRUE(saved[0] == "null" || std::stoi(saved[0]) == starting_cash) << saved[0];
            continue;
        }
        const std::string& packs_owned = saved[1];
        const std::string& melee_owned = saved[2];
        int spent = 0;
        std::array<int, 3> stocks{};
        for (int pack = 0; pack < packs; ++pack) {
            if (packs_owned.at(pack) != '1') continue;
            spent += static_cast<int>(catalogue::packs[pack].price);
            for (int kind = 0; kind < 3; ++kind) stocks[kind] += stocks_of[pack][kind];
        }
        for (int item = 0; item < melee_items; ++item)
            if (melee_owned.at(item) == '1') spent += static_cast<int>(catalogue::melee_weapons[item].price);
        const int popup_knives = std::stoi(saved[4]) - stocks[1];
        const int popup_spending = knife_spending(popup_knives);
        EXPECT_GE(popup_spending, 0) << "run " << run << ": " << popup_knives << " knives from the popup";
        EXPECT_EQ(std::stoi(saved[0]) + spent + popup_spending, starting_cash)
            << "run " << run << ": packs " << packs_owned << ", melee " << melee_owned;
        EXPECT_EQ(std::stoi(saved[3]), stocks[0]) << "bombs, run " << run;
        EXPECT_EQ(std::stoi(saved[5]), stocks[2] + 1) << "medikits, run " << run;  // one to start with
        const bool none = spent + popup_spending == 0, all = melee_owned == "11111";
        interrupted += !none && !all;
    }
    // Some kills fell in the middle of the shopping, not only before or after it.
    EXPECT_GE(interrupted, 1);
}

}  // namespace
