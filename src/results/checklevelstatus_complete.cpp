#include <fmt/core.h>
#include <cmath>

#include "flow/uiresolutionset.h"
#include "levelmap/counttimer.h"
#include "levelmap/levelselection.h"
#include "platform/audio/sound_source.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/render/text.h"
#include "platform/texts.h"
#include "platform/tween/tween.h"
#include "results/checklevelstatus.h"
#include "results/result_tables.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr int level_count = 101;
/// Where the cash display settles, at the design resolution.
constexpr float cash_x = 4.61f;

/// A fade to full sight, with the page's usual ease.
Tween appear(float time, float delay) { return {.alpha = 1, .time = time, .delay = delay, .ease = Ease::linear}; }

}  // namespace

void Checklevelstatus::Showcomplete() {
    const auto reward = results::entry(Rewardalloted, Indexvalue);
    const auto bonus = results::entry(Bonusalloted, Indexvalue);
    const auto time_bonus = results::entry(Timebonusalloted, Indexvalue);

    settings::add_int(Upgradepage::Earnedcash, static_cast<int>(std::ceil(reward.value_or(0) + bonus.value_or(0))));
    Cash = settings::get_int(Upgradepage::Earnedcash);
    Scoretoshow = remainingDuration * 100 + 100;
    show_cash();

    const auto figure = [](std::optional<float> value) { return value ? number_text(*value) : std::string("0"); };
    Assignrewardtext->text = figure(reward);
    Assignbonustext->text = figure(bonus);
    Assignheadshottext->text = std::to_string(Noofheadshots);
    Assignkilledtext->text = std::to_string(Noofkilled);
    Assigntimebonustext->text = figure(time_bonus);
    Assignaccuracytext->text = std::to_string(Scoretoshow);
    Assigndurationtext->text = results::clock_text(remainingDuration);

    start_complete_tweens();
    if (auto source = Completegroup->get<SoundSource>()) source->play();
    after(0.75f, &Checklevelstatus::Playtypesound);
    after(0.15f, &Checklevelstatus::Moneysoundfunc1);
    after(0.2f, &Checklevelstatus::Moneyfunc2);

    CountTimer::Instance().AddLives(1);
    const int level = Levelselection::Selectedlevel;
    if (level >= settings::get_int(Upgradepage::Levelsunlocked)) settings::add_int(Upgradepage::Levelsunlocked, 1);
    keep_best_score();
    logs::debug("Totalcount {} {} {} {}", settings::get_int(Upgradepage::Totalkills),
                settings::get_int(Upgradepage::Totalheadshots), settings::get_int(Upgradepage::Totalsilentkills),
                settings::get_int(Upgradepage::Totalbombkills));
}

/// A stored array that has come back short, or empty after damage, is made up to one entry a level again.
void Checklevelstatus::keep_best_score() {
    std::vector<int> scores = settings::get_ints(Upgradepage::ScoresArray, 0, level_count);
    if (scores.size() < level_count) scores.resize(level_count, 0);
    const int entry = Levelselection::Selectedlevel - 1;
    if (entry >= 0 && entry < static_cast<int>(scores.size()) && Scoretoshow > scores[entry])
        scores[entry] = Scoretoshow;
    settings::set_ints(Upgradepage::ScoresArray, scores);
}

void Checklevelstatus::start_complete_tweens() {
    tween::move(Completegroup, {.y = 0, .time = 0.01f});
    tween::fade(Bg, appear(0.01f, 0.5f));
    tween::fade(Pop2, appear(0.01f, 0.8f));
    for (const Ref<Object>& holder : {Reward, Bonus}) {
        tween::scale(holder, {.x = 5, .y = 5, .time = 0.01f, .ease = Ease::out_bounce});
        tween::fade(holder, appear(0.2f, 0.95f));
        tween::scale(holder, {.x = 1, .y = 1, .time = 0.2f, .delay = 0.95f, .ease = Ease::linear});
    }
    tween::fade(Completetext, appear(0.2f, 0.6f));
    for (const Ref<Object>& mark : {Mr1, Mr2}) tween::fade(mark, appear(0.2f, 0.65f));
    for (const Ref<Object>& title : {Rewardstitle, Bonustitle}) tween::fade(title, appear(0.2f, 0.85f));
    tween::fade(Assignrewardtext->object(), appear(0.2f, 1));
    tween::fade(Assignbonustext->object(), appear(0.2f, 1));
    tween::fade(Statisticstitle, appear(0.2f, 1.2f));
    tween::fade(Showbg, appear(0.2f, 1.25f));

    const Ref<Object> patches[] = {Patch1, Patch2, Patch3, Patch4, Patch5};
    const float patch_delays[] = {1.3f, 1.45f, 1.6f, 1.75f, 2};
    for (int row = 0; row < 5; ++row) tween::fade(patches[row], appear(0.2f, patch_delays[row]));

    // The rows of statistics, from the top: caption, value and star come in one after another.
    struct Row {
        Ref<Object> caption;
        Ref<Text> value;
        Ref<Object> star;
        float caption_delay, value_delay, star_delay;
    };
    const Row rows[] = {{Headshottext, Assignheadshottext, Headshotstar, 1.5f, 1.55f, 1.6f},
                        {Killedtext, Assignkilledtext, Killedstar, 1.65f, 1.7f, 1.7f},
                        {Durationtext, Assigndurationtext, Durationstar, 1.8f, 1.85f, 1.85f},
                        {Accuracytext, Assignaccuracytext, Accuracystar, 1.95f, 2, 2},
                        {Timebonustext, Assigntimebonustext, Timebonusstar, 2.1f, 2.15f, 2.15f}};
    for (const Row& row : rows) {
        tween::fade(row.caption, appear(0.2f, row.caption_delay));
        tween::fade(row.value->object(), appear(0.2f, row.value_delay));
        tween::scale(row.star, {.x = 10, .y = 10, .time = 0.01f, .ease = Ease::linear});
        tween::scale(row.star, {.x = 1, .y = 1, .time = 0.5f, .delay = row.star_delay, .ease = Ease::out_bounce});
        tween::fade(row.star, appear(0.2f, row.star_delay));
        tween::rotate_by(row.star, {.z = -360, .time = 0.5f, .delay = row.star_delay + 0.05f, .ease = Ease::linear});
    }
    tween::fade(Missiontext, appear(0.5f, 2));
    tween::fade(Continue, appear(0.25f, 2.5f));
    tween::move(Cashbtn, {.x = UIResolutionSet::newPosX(cash_x), .time = 0.5f, .delay = 3, .ease = Ease::linear});
}
