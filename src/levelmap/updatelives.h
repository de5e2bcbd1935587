#pragma once

#include "platform/event.h"
#include "platform/list.h"
#include "platform/scene/behaviour.h"

/// Writes the lives store's countdown ("Waiting Time 14 : 59", or "Full") and lives labels, and keeps the energy
/// popup's copy of the count. Its creation wakes the store.
class UpdateLives : public Behaviour {
public:
    /// Which pair of label lists is built and written: screen labels, or text in the world.
    bool isGUIText = false;
    List<Ref<Object>> TimerTexts;
    List<Ref<Object>> LivesTexts;

    // The labels of TimerTexts and LivesTexts, built when it first starts; only the selected mode's pair.
    List<Ref<Text>> setGUITexts, SetGUILivesTexts;
    List<Ref<Text>> setTextMeshes, SetLivesTextMeshes;

    void UpdateTimerTextsEventHandler(int totalseconds);
    void HandleUpdateLivesTextEvent(int lives);

    /// The countdown's text for a wait, before "Full" takes its place.
    static std::string waiting_text(int totalseconds);

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_start() override;

    /// Copies the stored count into the energy popup, if the scene has one, and gives it.
    int copy_count();
    List<Ref<Text>>& timer_labels() { return isGUIText ? setGUITexts : setTextMeshes; }
    List<Ref<Text>>& lives_labels() { return isGUIText ? SetGUILivesTexts : SetLivesTextMeshes; }

    Event<int>::Token timer_token_ = 0, lives_token_ = 0;
};
