/*
 * Activates the layout named after the selected level and starts the music of its theme. on_create
 * applies the stored mute setting first, since on_start checks Pausescreen::Ismute before it
 * plays.
 */
#include "flow/showlevels.h"

#include "flow/pausescreen.h"
#include "flow/uicontrol.h"
#include "levelmap/levelselection.h"
#include "platform/audio/sound_source.h"
#include "platform/device/settings.h"
#include "upgrades/upgradepage.h"

namespace {

/// Its missions are flown in a helicopter, whose own noise stands in for the music.
constexpr int helicopter_theme = 5;

}  // namespace

void Showlevels::on_create() {
    if (settings::get_int(Upgradepage::Issoundmute) == 0) Pausescreen::set_mute(true);
    // Levels reuse the layouts in turn: level 27 plays layout 2, and level 25 plays layout 25, not
    // 0.
    Showlevelnumber = layout_of(Levelselection::Selectedlevel);
    const std::string chosen = "Level" + std::to_string(Showlevelnumber);
    for (const Ref<Object>& layout : Totallevels) {
        layout->set_active(false);
        if (layout->name == chosen) layout->set_active(true);
    }
}

void Showlevels::on_start() {
    const int theme = Levelselection::Selectedthemenumber;
    Ref<SoundSource> music = object().get<SoundSource>();
    if (!music) {
        music = object().add<SoundSource>();
        music->mute = theme == helicopter_theme;
    }
    if (Pausescreen::Ismute) return;
    // The theme is the index itself, so Playareabgs needs an entry for it.
    music->play(UIcontrol::Mee->Playareabgs[theme], true);
}
