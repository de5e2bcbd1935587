#include "flow/pausescreen.h"

#include "platform/audio/audio.h"
#include "platform/audio/sound_source.h"
#include "platform/device/settings.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "upgrades/upgradepage.h"

namespace {

constexpr float out_of_view = 20;

}  // namespace

void Pausescreen::set_mute(bool mute) {
    Ismute = mute;
    audio::set_muted(mute);
    for (auto root : scenes::roots())
        for (auto source : root->all_in_tree<SoundSource>()) source->mute = mute;
}

void Pausescreen::on_enable() {
    Pauseup();
    game_time::set_scale(0);
    publish_sound_setting();
}

void Pausescreen::on_disable() {
    make_transparent();
    game_time::set_scale(1);
}

void Pausescreen::Pauseup() {
    make_transparent();
    for (auto plate : {Rolloverobj1, Rolloverobj2})
        tween::move(plate, {.y = out_of_view, .time = 0.01f, .local = true, .real_time = true});
    tween::move(object(), {.y = 0, .time = 0.01f, .real_time = true});
    for (auto part : {Blackbg, Pausebg, Resume, Sound, Home, Rolloverobj1, Rolloverobj2})
        tween::fade(part, {.alpha = 1, .time = 2, .real_time = true});
}

/// At once rather than by a tween, which would wait while the panel is inactive and let it flash up next time.
void Pausescreen::make_transparent() {
    for (auto drawn : object().all_in_tree<Drawable>()) {
        tween::stop(drawn->object());  // or the last opening's fade would go on from where it was
        drawn->color.a = 0;
    }
}

void Pausescreen::toggle_sound() {
    set_mute(!Ismute);
    publish_sound_setting();
    const Ref<Object> shown = Ismute ? Rolloverobj2 : Rolloverobj1;
    const Ref<Object> hidden = Ismute ? Rolloverobj1 : Rolloverobj2;
    const float z = shown->position().z;
    shown->set_position({0, 0, z});
    hidden->set_position({0, out_of_view, z});
}

void Pausescreen::publish_sound_setting() {
    Sound->get<Text>()->text = Ismute ? "SOUND  ON" : "SOUND  OFF";  // what the next press does
    settings::set_int(Upgradepage::Issoundmute, Ismute ? 0 : 1);
}
