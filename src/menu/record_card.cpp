/*
 * Copies the stored level, cash and kills into three texts, at once when the card is enabled and
 * then every half second.
 */
#include "menu/record_card.h"

#include <fmt/format.h>
#include <algorithm>

#include "menu/match3likepopups.h"
#include "platform/device/settings.h"
#include "platform/render/text.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float refresh_period = 0.5f;

}  // namespace

void RecordCard::on_enable() {
    refresh();
    // The card can be enabled many times; without this, each time could add another timer.
    cancel(&RecordCard::refresh);
    every(refresh_period, refresh_period, &RecordCard::refresh);
}

void RecordCard::refresh() {
    // Past the last win the stored level lies beyond the last one.
    const int level = std::min(Upgradepage::unlocked_level(), Match3LikePopups::totalLevels);
    Level->text = fmt::format("{}", level);
    Cash->text = fmt::format("${}", settings::get_int(Upgradepage::Earnedcash));
    Kills->text = fmt::format("{}", settings::get_int(Upgradepage::Totalkills));
}
