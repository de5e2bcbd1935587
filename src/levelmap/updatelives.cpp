/*
 * Turns the lives store's two events into label text. The labels are looked up once in on_start,
 * and the subscriptions last from on_enable to on_disable. Both handlers go by the stored count,
 * read afresh through copy_count, which refreshes the energy popup's copy on the way.
 */
#include "levelmap/updatelives.h"

#include <fmt/core.h>

#include "levelmap/counttimer.h"
#include "levelmap/energuypage.h"
#include "platform/device/settings.h"
#include "platform/render/text.h"

namespace {

// An empty list is fine: an event that comes before on_start has built the labels writes nothing.
void show(List<Ref<Text>>& labels, const std::string& text) {
    for (auto& label : labels) label->text = text;
}

List<Ref<Text>> labels_of(const List<Ref<Object>>& objects) {
    List<Ref<Text>> labels;
    for (const auto& object : objects) labels.push_back(object->get<Text>());
    return labels;
}

}  // namespace

void UpdateLives::on_create() { CountTimer::Instance().SetDefaults(); }

void UpdateLives::on_enable() {
    // The handlers capture this, so on_disable must hand both tokens back; otherwise the store
    // would go on calling an object that may be gone.
    timer_token_ =
        CountTimer::UpdateTimerTextsEvent.add([this](int seconds) { UpdateTimerTextsEventHandler(seconds); });
    lives_token_ = CountTimer::UpdateLivesTextEvent.add([this](int lives) { HandleUpdateLivesTextEvent(lives); });
}

void UpdateLives::on_disable() {
    CountTimer::UpdateTimerTextsEvent.remove(timer_token_);
    CountTimer::UpdateLivesTextEvent.remove(lives_token_);
}

void UpdateLives::on_start() {
    if (isGUIText) {
        setGUITexts = labels_of(TimerTexts);
        SetGUILivesTexts = labels_of(LivesTexts);
    } else {
        setTextMeshes = labels_of(TimerTexts);
        SetLivesTextMeshes = labels_of(LivesTexts);
    }
}

std::string UpdateLives::waiting_text(int totalseconds) {
    // Minutes are not split into hours: 75 gives "01 : 15" and 3600 gives "60 : 00".
    return fmt::format("Waiting Time {:02} : {:02}", totalseconds / 60, totalseconds % 60);
}

int UpdateLives::copy_count() {
    const int stored = settings::get_int(CountTimer::GameLifes);
    // Without a popup there is nothing to keep the copy in; the labels follow the stored count all the same.
    if (Energuypage::Mee) Energuypage::Mee->Energycount = stored;
    return stored;
}

void UpdateLives::UpdateTimerTextsEventHandler(int totalseconds) {
    const int minutes = totalseconds / 60;
    const int seconds = totalseconds % 60;
    const int count = copy_count();
    const bool full = count >= CountTimer::MAX_NO_OF_LIVES;
    // At zero with lives still missing, the labels keep their last text instead of showing "00 :
    // 00". A full count passes, so that "Full" is written at zero too.
    if (!full && minutes == 0 && seconds == 0) return;
    show(timer_labels(), full ? "Full" : waiting_text(totalseconds));
    // The key's presence decides, whatever its value, and just for text in the world; the lives
    // labels then read "Energy" even below the maximum.
    const bool free_window = !isGUIText && settings::has(CountTimer::GivenLives);
    if (full || free_window) show(lives_labels(), "Energy");
    HandleUpdateLivesTextEvent(count);
}

// The event's number is ignored in favour of the stored count. Below the maximum the labels stay
// untouched.
void UpdateLives::HandleUpdateLivesTextEvent(int) {
    if (copy_count() >= CountTimer::MAX_NO_OF_LIVES) show(lives_labels(), "Energy");
}
