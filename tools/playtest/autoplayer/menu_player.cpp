/*
 * Drives the menu by taps and drags until the wanted level's scene is current. Nothing is planned
 * ahead: each turn of the loop looks at what is on screen and makes one move, so it can start from
 * any page and recover from popups. Popups are dealt with first, then the upgrade page, then the
 * map. A successful tap resets the idle count, and turns that find nothing known raise it until
 * the back key is pressed.
 */
#include "playtest/autoplayer/menu_player.h"

#include <fmt/core.h>

#include <utility>

#include "content/missions/layout.h"
#include "levelmap/counttimer.h"
#include "levelmap/energuypage.h"
#include "levelmap/levelselection.h"
#include "platform/device/settings.h"
#include "platform/render/sprite.h"
#include "platform/scene/scenes.h"
#include "upgrades/purchasegun.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float reaction_time = 0.4f;
constexpr float drag_time = 0.3f;
constexpr int waits_before_going_back = 50;  // of a tenth of a second each

class MenuPlayer {
public:
    MenuPlayer(Driver& game, int level, const std::function<void()>& at_loadout)
        : game_(game), level_(level), icon_name_(fmt::format("Level{}", level)), at_loadout_(at_loadout) {}

    /// Runs at least one frame.
    void act() {
        // Comes before the other checks. With a life in hand the popup is just closed; with none
        // the run fails at once instead of running to its limit.
        if (Energuypage::Mee && Energuypage::Mee->Isenergyshowing) {
            if (settings::get_int(CountTimer::GameLifes) < 1)
                throw Failure(fmt::format("no life is left to start level {}", level_));
            return close_energy_popup(game_);
        }
        // A player who came upon the rate or quit popup or the settings closes them, and stays.
        if (press("Rateclose") || press("Nobutton") || press("ExitNo") || press("Settingsclose")) return;
        const auto page = Upgradepage::Mee;
        // The start has been accepted, so he only waits for the scene to change.
        if (page && page->Isgotolevel) return pause();
        if (page && page->Presentscene == "Upgradepage") return on_upgrade_page();
        const auto map = Levelselection::Mee;
        if (map && map->Presenscene == "Levelselection") return on_map(*map);
        if (press("Contract")) return;
        stuck();
    }

private:
    void on_upgrade_page() {
        // The page is up for another level, so he goes back to the map to choose the right one.
        if (Levelselection::Selectedlevel != level_) {
            if (!press("Upgradebackbtn")) stuck();
            return;
        }
        const auto guide = Purchasegun::Mee;
        const bool guided = guide && guide->object().active_in_tree();
        // From step 4 on the guide is no longer followed, and control falls through to the start
        // button below.
        if (guided && guide->Helpcount < 4) return follow(*guide);
        // The guide's last step lets only the start through.
        if (at_loadout_ && !guided && is_touchable("Startmission")) return std::exchange(at_loadout_, nullptr)();
        if (!press("Startmission") && !press("Currentupgrades")) stuck();
    }

    /// Touches what the guide's arrow points at.
    void follow(const Purchasegun& guide) {
        const Ref<Object> section = guide.Issniper ? guide.ProfileSniperbtn : guide.ProfileAssaultbtn;
        const Ref<Object> second_gun = guide.Issniper ? guide.Sniperbtn2 : guide.Assaultbtn2;
        // Step 0 opens the gun's section, step 1 picks the second gun, and steps 2 and 3 both go
        // to the buy button.
        const Ref<Object> target = guide.Helpcount == 0 ? section : guide.Helpcount == 1 ? second_gun : guide.Buybtn;
        if (!target || !press(*target)) pause();
    }

    void on_map(Levelselection& map) {
        const Ref<Object> icon = map.Levels ? map.Levels->child(icon_name_) : nullptr;
        if (!icon) throw Failure(fmt::format("the map has no level {}", level_));
        if (icon->get<Sprite>()->picture == map.Locked) throw Failure(fmt::format("level {} is locked", level_));
        if (!map.Isshowing) return pause();
        if (map.Isopened) {
            // A popup left open for a different level is closed, and the right icon is tapped on a
            // later turn.
            if (Levelselection::Selectedlevel == level_ ? press("Play") : press("Popclose")) return;
            return pause();
        }
        if (press(*icon)) return;
        // Off screen: drag the map so that the icon comes nearer the middle.
        const float side = icon->position().x > map.object().position().x ? -1 : 1;
        // For an icon to the right, side is -1 and the finger goes from 0.65 to 0.35, pulling the
        // map left. If one drag falls short, the next turn drags again.
        game_.drag({0.5f - 0.15f * side, 0.5f}, {0.5f + 0.15f * side, 0.5f}, drag_time);
        game_.wait(reaction_time);
    }

    bool press(std::string_view name) {
        const Ref<Object> object = sight::find(name);
        return object && press(*object);
    }

    static bool is_touchable(std::string_view name) {
        const Ref<Object> object = sight::find(name);
        return object && sight::is_shown(*object) && sight::touch_place_of(*object);
    }

    bool press(Object& object) {
        // A false return has touched nothing, so callers can chain presses with || and stop at the
        // first that lands.
        if (!sight::is_shown(object) || !sight::touch_place_of(object)) return false;
        idle_ = 0;
        game_.tap(object);
        game_.wait(reaction_time);
        return true;
    }

    void pause() { game_.wait(0.1f); }

    /// Nothing that this player knows is in reach: after a while he does what any player would, and goes back.
    void stuck() {
        pause();
        // Fifty waits of 0.1 s make about five seconds. They need not be in a row, since only a
        // successful tap or the back key clears the count.
        if (++idle_ < waits_before_going_back) return;
        idle_ = 0;
        game_.key("back");
    }

    Driver& game_;
    int level_;
    std::string icon_name_;
    // Emptied as it is called, so it cannot run twice.
    std::function<void()> at_loadout_;
    int idle_ = 0;
};

}  // namespace

void close_energy_popup(Driver& game) {
    const auto shown = [] { return Energuypage::Mee && Energuypage::Mee->Isenergyshowing; };
    if (!shown()) return;
    game.until_touchable("Energyclose", 5);
    game.tap("Energyclose");
    game.until([&] { return !shown(); }, 5, "the energy popup to close");
    game.wait(reaction_time);
}

void enter_level(Driver& game, int level, float limit, const std::function<void()>& at_loadout) {
    const Layout* layout = layout_for_level(level);
    if (!layout) throw Failure(fmt::format("level {} has no layout", level));
    if (scenes::current() != "Menu") throw Failure("enter starts from the menu, not from " + scenes::current());
    // The scene is named after the layout's theme, not the level number.
    const std::string scene = fmt::format("LEVEL{}", layout->theme);
    MenuPlayer player(game, level, at_loadout);
    for (const float end = game.elapsed() + limit; scenes::current() != scene; player.act())
        if (game.elapsed() > end) throw Failure(fmt::format("level {} did not start in {} s", level, limit));
}
