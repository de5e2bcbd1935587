/*
 * Keeps launch-time records in the stored settings and answers messages from the native layer.
 * Creation registers the object's name as the receiver and settles whether this is a new user; the
 * start step then repairs and checks the free-lives window, fills in missing defaults and raises
 * the launch counts. Messages arrive by name through the table in messages(), which leads each one
 * to a handler or to ignore().
 */
#include "menu/gameconfigs2015.h"

#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/device/wall_clock.h"
#include "platform/log.h"

namespace {

constexpr const char* given_lives = "GivenLives";
constexpr const char* limit = "Limit";
constexpr const char* version = "QuimbleCurrentVersion";
constexpr float seconds_per_hour = 3600;

}  // namespace

void GameConfigs2015::on_create() {
    mee = this;
    object().keep_across_scenes();
    device::set_native_receiver(object().name);
    // The flag keeps its initial true only in the run that first stores the key; later runs find
    // the key and clear it.
    if (settings::has("newuser"))
        isNewUser = false;
    else
        settings::set_text("newuser", "false");
}

void GameConfigs2015::on_start() {
    // This must run before the window is checked: a missing limit reads as 0 there, which would
    // end a window that has just been granted.
    if (settings::has(given_lives) && !settings::has(limit) && !settings::has(version)) {
        settings::set_real(limit, 24);
        settings::set_real(version, 2.1f);
    }
    if (settings::has(given_lives)) end_free_lives_window();
    const std::pair<const char*, int> defaults[] = {
        {GameEnums::Distance, 0}, {GameEnums::Coins, 10}, {GameEnums::Keys, 3}, {GameEnums::missionsUnlocked, 1}};
    for (auto [key, value] : defaults)
        if (!settings::has(key)) settings::set_int(key, value);
    // Counts that stop at the top of the range, as a damaged file may hold it.
    settings::add_int("gameOpenCount", 1);
    settings::add_int("fbloginandinvite", 1);
}

/// A start time that can't be read ends the window, as a run out one does.
void GameConfigs2015::end_free_lives_window() {
    const auto granted = wall_clock::from_text(settings::get_text(given_lives));
    const double hours = granted ? (wall_clock::now() - *granted) / seconds_per_hour : 0;
    // With a limit of 24, a start 5 hours ago keeps the window, since 24 > 5; at exactly 24 hours
    // the comparison fails and both keys are removed.
    if (granted && settings::get_real(limit, 0) > hours) return;
    settings::remove(given_lives);
    settings::remove(limit);
}

void GameConfigs2015::myreferrer(const std::string& myref) {
    if (processingRef) return;
    // Set before the text is looked at, so even an empty or too short first message uses up the
    // run's one chance.
    processingRef = true;
    const std::string sent = settings::get_text("sentref", "no");
    if (sent == "yes") return;
    // Texts of one or two characters are not stored.
    if (myref.size() > 2) {
        logs::debug("Referrer {}", myref);
        myrefff = myref;
        settings::set_text("sentref", myref);
    } else if (sent.size() > 3) {
        logs::debug("Referrer already sent: {}", sent);
    }
}

void GameConfigs2015::OnRateClicked(const std::string& answer) {
    if (answer == "yes") settings::set_text("rated", "true");
}

void GameConfigs2015::OnPopupClicked(const std::string& answer) {
    if (answer == "yes") logs::debug("Popup answered yes");
}

const MessageTable& GameConfigs2015::messages() const {
    static const MessageTable table{
        {"myreferrer", &GameConfigs2015::myreferrer},
        {"OnRateClicked", &GameConfigs2015::OnRateClicked},
        {"OnPopupClicked", &GameConfigs2015::OnPopupClicked},
        {"onMenuPageAdEvent", &GameConfigs2015::ignore},
        {"onLevelCompletePageAdEvent", &GameConfigs2015::ignore},
        {"onLevelFailPageAdEvent", &GameConfigs2015::ignore},
        {"onIngamePageEvent", &GameConfigs2015::ignore},
        {"onOthersPageAdEvent", &GameConfigs2015::ignore},
        {"moreGames", &GameConfigs2015::ignore},
        {"fbdone", &GameConfigs2015::ignore},
        {"downLoadNewGame", &GameConfigs2015::ignore},
        {"trythis", &GameConfigs2015::ignore},
    };
    return table;
}

std::string GameConfigs2015::getPngUrl(const std::string& str) {
    const auto slash = str.find('/');
    // "a/b" and "a/b/c" both give "b": with no second slash the count is huge and substr stops at
    // the end. A name without a slash gives an empty part, leaving just the location and ".jpg".
    const std::string second =
        slash == std::string::npos ? "" : str.substr(slash + 1, str.find('/', slash + 1) - slash - 1);
    return MoreGamesPngLocation + second + ".jpg";
}
