/*
 * Checks the pause panel on its own, built from bare parts: switching it on stops time and fades
 * it in, and switching it off starts time again. Its sound button changes a static flag, the sound
 * sources and a stored setting together.
 */
#include "flow/pausescreen.h"

#include "platform/audio/sound_source.h"
#include "platform/device/settings.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

class PausePanel : public testing::Test {
protected:
    PausePanel() {
        // Off before the component is added, so opening the panel does not run until its parts are
        // filled in below.
        panel.set_active(false);
        pause = panel.add<Pausescreen>();
        for (auto* part : {&pause->Blackbg, &pause->Pausebg, &pause->Resume, &pause->Sound, &pause->Home,
                           &pause->Rolloverobj1, &pause->Rolloverobj2}) {
            *part = panel.add_child("Part");
            (*part)->add<Text>();
        }
    }

    Text& label() { return *pause->Sound->get<Text>(); }

    Object& panel = scenes::create("Pausesetup");
    Ref<Pausescreen> pause;
};

TEST_F(PausePanel, StopsTimeAndFadesInAfreshEachTimeItOpens) {
    // The second round shows that the fade starts again from zero instead of where the first one
    // ended.
    for (int opening = 0; opening < 2; ++opening) {
        panel.set_active(true);
        EXPECT_EQ(game_time::scale(), 0);
        EXPECT_EQ(label().color.a, 0);
        run_seconds(1);
        EXPECT_NEAR(label().color.a, 0.5f, 0.03f);
        panel.set_active(false);
        EXPECT_EQ(game_time::scale(), 1);
    }
}

TEST_F(PausePanel, SoundButtonReachesInactiveObjectsAndIsStored) {
    Object& gun = scenes::create("Gun");
    auto& shot = gun.add<SoundSource>();
    gun.set_active(false);
    panel.set_active(true);
    run_frames(2);

    for (bool muted : {true, false}) {
        pause->toggle_sound();
        EXPECT_EQ(Pausescreen::Ismute, muted);
        EXPECT_EQ(shot.mute, muted);
        // The label offers what the next press does, so it says ON while muted.
        EXPECT_EQ(label().text, muted ? "SOUND  ON" : "SOUND  OFF");
        // Stored the other way round, 0 for muted; the default of -1 tells a missing value from a
        // stored 0.
        EXPECT_EQ(settings::get_int("Issoundmute", -1), muted ? 0 : 1);
        EXPECT_EQ(pause->Rolloverobj1->position().y, muted ? 20 : 0);
        EXPECT_EQ(pause->Rolloverobj2->position().y, muted ? 0 : 20);
    }
}

}  // namespace
