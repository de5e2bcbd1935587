#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "hardening/rounds.h"
#include "levelmap/counttimer.h"
#include "playtest/autoplayer/autoplayer.h"
#include "upgrades/upgradepage.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool built_with_address_sanitizer = true;
#else
constexpr bool built_with_address_sanitizer = false;
#endif

/// Resident memory of this process, in bytes.
long resident_bytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

TEST(Missions, FiftyInARowLeaveTheObjectCountAndMemoryFlat) {
    constexpr int levels = 6, missions = 50;
    Driver game;
    settings::set_text("Isnotshown", "true");
    settings::set_int(Upgradepage::Levelsunlocked, levels);
    game.until_scene("Menu");

    std::size_t objects_at_start = 0;
    long memory_at_start = 0;
    // A first round of every level fills the caches of models, sounds and pictures; the count starts after it.
    for (int mission = 0; mission < levels + missions; ++mission) {
        if (settings::get_int(CountTimer::GameLifes) < 1) game.move_clock(3 * 3600);  // lives come back with time
        game.wait(1);
        const int level = 1 + mission % levels;
        if (mission % 5 == 4) {
            enter_level(game, level);
            play_mission(game);
            back_to_menu(game);
        } else {
            start_and_leave(game, level);
        }
        game.wait(1);
        if (mission + 1 == levels) {
            objects_at_start = scenes::object_count();
            memory_at_start = resident_bytes();
        }
    }
    EXPECT_EQ(scenes::object_count(), objects_at_start);
    // Memory comes back to the allocator in pieces, so a little growth is no leak; 100 kB a mission would be. The
    // address sanitizer holds freed memory back on purpose, and finds leaks itself.
    if (!built_with_address_sanitizer) {
        EXPECT_LT(resident_bytes(), memory_at_start + missions * (100 << 10))
            << "from " << memory_at_start << " bytes after the first round";
    }
}

}  // namespace
