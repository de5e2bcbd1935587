#pragma once

#include <string_view>

#include "platform/anim/clip.h"
#include "platform/scene/component.h"

/// Plays plain clips by name on the objects below it, one at a time. An unknown name logs an error.
class ClipPlayer : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    std::string play_on_enable;  ///< a clip's name, or empty

    void add_clip(std::string name, Clip clip);
    float length(std::string_view name) const;
    void set_speed(std::string_view name, float speed);

    /// Switches to a clip at once. One that is already playing goes on.
    void play(std::string_view name) { cross_fade(name, 0); }
    void cross_fade(std::string_view name, float fade = 0.3f);
    /// Takes a clip back to its beginning, if it is the one playing.
    void rewind(std::string_view name);
    void stop();
    /// A clip that does not loop stops playing at its end.
    bool is_playing(std::string_view name) const;

private:
    friend void step_clip_players(float delta);
    struct Inside;

    void on_enable() override;
    void on_disable() override;

    std::unique_ptr<Inside> inside_;
};

/// For the engine.
void step_clip_players(float delta);
