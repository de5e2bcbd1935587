/*
 * Keeps named clips for each player and moves the one that is playing forward at every step.
 * Switching clips hands the new one to a Playback, which records the pose it finds;
 * step_clip_players then advances it, poses the objects and drops a clip that has run out.
 * Enabling a player enters it in the shared roster that is stepped, and disabling takes it out.
 */
#include "platform/anim/clip_player.h"

#include <map>

#include "platform/anim/playback.h"
#include "platform/log.h"
#include "platform/scene/roster.h"

namespace {

Roster<ClipPlayer> live_players;

}  // namespace

struct ClipPlayer::Inside {
    struct Entry {
        Clip clip;
        float speed = 1;
    };

    // `playing` points into this map, which keeps its entries in place as others are added.
    std::map<std::string, Entry, std::less<>> clips;
    const Entry* playing = nullptr;
    Playback playback;

    Entry* find(const Object& owner, std::string_view name) {
        if (const auto found = clips.find(name); found != clips.end()) return &found->second;
        logs::error("\"{}\" has no clip \"{}\"", owner.path(), name);
        return nullptr;
    }
};

ClipPlayer::ClipPlayer() : inside_(std::make_unique<Inside>()) {}

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::on_enable() {
    live_players.add(*this);
    if (!play_on_enable.empty()) play(play_on_enable);
}

void ClipPlayer::on_disable() {
    live_players.remove(*this);
    stop();
}

void ClipPlayer::add_clip(std::string name, Clip clip) { inside_->clips[std::move(name)] = {std::move(clip)}; }

float ClipPlayer::length(std::string_view name) const {
    const auto* entry = inside_->find(object(), name);
    return entry ? entry->clip->length : 0;
}

void ClipPlayer::set_speed(std::string_view name, float speed) {
    if (auto* entry = inside_->find(object(), name)) entry->speed = speed;
}

// A clip of 0.5 seconds at speed 2 lasts 0.25, so a fade of 0.3 is cut to 0.25. After `stop`
// nothing counts as playing, so the same name then starts afresh.
void ClipPlayer::cross_fade(std::string_view name, float fade) {
    const auto* entry = inside_->find(object(), name);
    if (!entry || entry == inside_->playing) return;
    inside_->playing = entry;
    // A blend longer than the clip would leave it short of its last pose.
    inside_->playback.start(object(), entry->clip, std::min(fade, entry->clip->length / entry->speed));
}

void ClipPlayer::rewind(std::string_view name) {
    if (is_playing(name)) inside_->playback.rewind();
}

void ClipPlayer::stop() { inside_->playing = nullptr; }

// Looks the name up without `find`, so asking about or rewinding an unknown clip logs nothing.
bool ClipPlayer::is_playing(std::string_view name) const {
    const auto found = inside_->clips.find(name);
    return found != inside_->clips.end() && &found->second == inside_->playing;
}

void step_clip_players(float delta) {
    for (ClipPlayer* player : live_players) {
        ClipPlayer::Inside& inside = *player->inside_;
        if (!inside.playing) continue;
        inside.playback.advance(delta, inside.playing->speed);
        inside.playback.pose();
        // Checked after posing, so a clip that doesn't loop leaves its objects in its last pose.
        if (!inside.playing->clip->loops && inside.playback.progress() >= 1) player->stop();
    }
}
