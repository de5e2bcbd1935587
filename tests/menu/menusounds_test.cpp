/*
 * Takes the menu's sound object from menu music to map music and back, and reads the volumes once
 * the fades are over.
 */
#include "menu/menusounds.h"

#include "platform/audio/sound_source.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

TEST(MenuSounds, HandsTheMusicFromMenuToMapAndBack) {
    auto& sounds = scenes::create("Menusounds").add<Menusounds>();
    for (auto* track : {&sounds.Menubg, &sounds.Menuintro, &sounds.Menuintro2, &sounds.Flagsound, &sounds.Levelselbg,
                        &sounds.Levelpopupopen}) {
        *track = sounds.object().add_child("Track");
        (*track)->add<SoundSource>();
    }
    const auto volumes = [&] {
        // The wait comes before the reading, so that a volume is not caught halfway through a
        // fade. Four seconds are twice the 2 passed to Stopall.
        run_seconds(4);
        const auto of = [](Ref<Object> track) { return track->get<SoundSource>()->volume; };
        return Vec3(of(sounds.Menubg), of(sounds.Levelselbg), of(sounds.Menuintro));
    };
    EXPECT_EQ(volumes().x, 1);

    sounds.Stopall(2);
    sounds.Levelselectionsound();
    EXPECT_TRUE(is_near(volumes(), {0, 1, 0}));

    sounds.Stopall(2);
    sounds.Menu2();
    EXPECT_TRUE(is_near(volumes(), {1, 0, 0}));
}
