/*
 * Handles three separate buttons: one raises a static event, one keeps its label and pictures in
 * statics shared by the class, and one answers a press after a delay.
 */
#include "menu/socialbuttons.h"

#include "platform/log.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"

namespace {

constexpr float punch_amount = 0.5f;
constexpr float punch_time = 0.5f;
constexpr float answer_delay = 0.3f;

Ref<Text> label_of(Ref<Object> object) { return object ? object->get<Text>() : nullptr; }

}  // namespace

void AskLives::on_release() {
    if (!AskLifeEvent.empty()) AskLifeEvent.raise();
}

void LivesHandler::on_start() {
    if (auto found = scenes::find("BtnText")) {
        BtnTex = found;
        if (auto label = label_of(BtnTex)) label->text = "Send";
    }
    CurrentObj = object().get<Drawable>();
    auto sprite = object().get<Sprite>();
    SendAcceptTexture = {sprite ? sprite->picture : Picture{}, AcceptTexture};
}

void LivesHandler::SetTexture() {
    // The text itself is the state: anything other than "Send" turns into "Send", and a missing
    // label is left alone.
    if (auto label = label_of(scenes::find("BtnText"))) label->text = label->text == "Send" ? "Accept" : "Send";
}

void FBMessageButton::on_press() {
    tween::punch_scale(object(), {.x = punch_amount, .y = punch_amount, .time = punch_time});
    // The answer comes at 0.3 s, while the 0.5 s punch is still running.
    after(answer_delay, &FBMessageButton::AfterClick);
}

void FBMessageButton::AfterClick() { logs::debug("Fb messages clicked"); }
