#include <fmt/core.h>

#include "flow/uiresolutionset.h"
#include "levelmap/levelselection.h"
#include "platform/audio/sound_source.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/texts.h"
#include "platform/tween/tween.h"
#include "results/checklevelstatus.h"
#include "results/result_tables.h"
#include "upgrades/upgradepage.h"

namespace {

/// The accuracy that the fail page shows is drawn from this range, the top excluded.
constexpr int lowest_accuracy = 55, above_highest_accuracy = 70;
constexpr float cash_x = 4.61f;

Tween appear(float time, float delay) { return {.alpha = 1, .time = time, .delay = delay, .ease = Ease::linear}; }

}  // namespace

void Checklevelstatus::Showfail() {
    logs::debug("Tessikvr Levefail");
    FAssignheadshottext->text = std::to_string(Noofheadshots);
    FAssignkilledtext->text = std::to_string(Noofkilled);
    FAssignaccuracytext->text = std::to_string(dice().integer(lowest_accuracy, above_highest_accuracy)) + "%";
    FAssigndurationtext->text = results::clock_text(remainingDuration);

    const int level = Levelselection::Selectedlevel;
    if (const auto slot = results::picture_slot(level)) FCharacter->picture = Levelobjectiveimg[*slot];
    start_fail_tweens();

    // Only the highest unlocked level can be skipped, and only one that has a price.
    const auto cost = level >= 1 ? results::entry(Skipcostalloted, level) : std::nullopt;
    if (level == Upgradepage::unlocked_level() && cost) {
        tween::fade(Fskip, appear(0.5f, 0.95f));
        Assignamounttoskip->text = number_text(*cost) + " to skip this mission.";
    } else {
        Fskip->set_active(false);
    }

    if (auto source = Failgroup->get<SoundSource>()) source->play();
    after(1.7f, &Checklevelstatus::Playstampsound);
    after(0.35f, &Checklevelstatus::Playtypesound);
}

void Checklevelstatus::start_fail_tweens() {
    tween::fade(FBg, appear(0.01f, 0.5f));
    tween::fade(FCompletetext, appear(0.2f, 0.6f));
    for (const Ref<Object>& mark : {FMr1, FMr2}) tween::fade(mark, appear(0.2f, 0.65f));
    tween::fade(FCharacter->object(), appear(0.2f, 0.8f));
    tween::fade(FStatisticstitle, appear(0.2f, 1));
    tween::fade(FShowbg, appear(0.2f, 1.1f));

    const Ref<Object> patches[] = {FPatch1, FPatch2, FPatch3, FPatch4};
    const float patch_delays[] = {1.15f, 1.3f, 1.45f, 1.6f};
    for (int row = 0; row < 4; ++row) tween::fade(patches[row], appear(0.2f, patch_delays[row]));

    struct Row {
        Ref<Object> caption;
        Ref<Text> value;
        float caption_delay, value_delay;
    };
    const Row rows[] = {{FHeadshottext, FAssignheadshottext, 1.2f, 1.25f},
                        {FKilledtext, FAssignkilledtext, 1.35f, 1.5f},
                        {FDurationtext, FAssigndurationtext, 1.5f, 1.65f},
                        {FAccuracytext, FAssignaccuracytext, 1.65f, 1.8f}};
    for (const Row& row : rows) {
        tween::fade(row.caption, appear(0.2f, row.caption_delay));
        tween::fade(row.value->object(), appear(0.2f, row.value_delay));
    }

    tween::fade(FContinue, appear(0.25f, 2));
    for (const Ref<Object>& button : {Fskip, Fquit}) tween::fade(button, appear(0.25f, 2.25f));
    tween::scale(Fpendingimg, {.x = 7, .y = 7, .time = 0.01f, .ease = Ease::out_bounce});
    tween::fade(Fpendingimg, appear(0.5f, 1.25f));
    tween::scale(Fpendingimg, {.x = 1, .y = 1, .time = 0.5f, .delay = 1.5f, .ease = Ease::out_bounce});
    tween::fade(Fmissiontext, appear(0.5f, 1.5f));
    tween::move(Cashbtn, {.x = UIResolutionSet::newPosX(cash_x), .time = 0.5f, .delay = 2, .ease = Ease::linear});
}

/// Unlocks the next level for cash. It pays nothing back: the loss stays a loss.
void Checklevelstatus::Skiplevel() {
    Availableamount = settings::get_int(Upgradepage::Earnedcash);
    // A price that is no whole number, or no price at all, sells nothing.
    const int level = Levelselection::Selectedlevel;
    const auto price = level >= 1 ? results::entry(Skipcostalloted, level) : std::nullopt;
    const auto whole = price ? parse_int(number_text(*price)) : std::nullopt;
    if (!whole || Availableamount < *whole) return;
    Skipcost = *whole;
    Availableamount -= Skipcost;
    settings::set_int(Upgradepage::Earnedcash, Availableamount);
    tween::fade(Fskip, {.alpha = 0.3f, .time = 0.3f, .ease = Ease::linear});
    Fskip->get<BoxCollider>()->set_enabled(false);
    settings::add_int(Upgradepage::Levelsunlocked, 1);
    show_cash();
}
