/*
 * Checks playback by time and by the samples that come out. Without a device a source must still
 * keep time; with the loopback output a test pulls the mix itself, one frame's worth after each
 * scene frame, and compares peaks. Tones are built from a generator that counts its calls, which
 * shows when samples are really made. The loopback has to be open before the mix is asked for, and
 * the fixture closes the output after each test.
 */
#include "platform/audio/audio.h"

#include <cmath>
#include <cstdlib>

#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

class Audio : public testing::Test {
protected:
    // This body runs before the members are destroyed, so the output closes while syntheses, which
    // the tones' generators write to, still exists.
    ~Audio() override { audio::close(); }

    // The length is known at once, but samples exist only after the generator has run. The sine
    // peaks at 0.9, which leaves a little room below full scale.
    Sound tone(float length) {
        return make_sound("tone", length, [this, length] {
            ++syntheses;
            std::vector<float> samples(static_cast<std::size_t>(length * sample_rate));
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = 0.9f * std::sin(0.06f * static_cast<float>(i));
            return samples;
        });
    }

    /// The peaks, left and right, of the last of so many frames.
    static Vec2 peaks_after(int frames) {
        Vec2 peaks{};
        for (int frame = 0; frame < frames; ++frame) {
            run_frames(1);
            const auto samples = audio::mix(sample_rate / game_time::frames_per_second);
            // Cleared each frame, so earlier frames only give a change time to settle and do not
            // count in the result.
            peaks = {};
            for (std::size_t i = 0; i < samples.size(); ++i) {
                // Samples are interleaved, left at even places and right at odd ones.
                float& peak = i % 2 == 0 ? peaks.x : peaks.y;
                peak = std::max(peak, std::abs(samples[i]));
            }
        }
        return peaks;
    }

    int syntheses = 0;
    SoundSource& source = scenes::create("speaker").add<SoundSource>();
};

TEST_F(Audio, KeepsRealTimeWithoutADeviceAndSynthesisesNothing) {
    // Restricting OpenAL Soft to a driver that does not exist makes opening a device fail even on
    // a machine with sound. It must be set before the device is opened.
    setenv("ALSOFT_DRIVERS", "none", 1);
    audio::open_device();
    EXPECT_EQ(log_lines_with("No sound device"), 1);

    // With game time frozen the sound must still run in real time. Pitch 2 shortens the 1 s clip
    // to 0.5 s and the delay adds 0.25 s, so it ends at 0.75 s, between the checks at 0.7 and 0.8.
    game_time::set_scale(0);
    source.clip = tone(1);
    source.pitch = 2;
    source.play(0.25f);
    run_seconds(0.7f);
    EXPECT_TRUE(source.is_playing());
    run_seconds(0.1f);
    EXPECT_FALSE(source.is_playing());
    EXPECT_EQ(syntheses, 0);
}

TEST_F(Audio, ALoopGoesOnInANewOutputAndMixesToSilenceWhileMuted) {
    source.clip = tone(0.1f);
    source.loop = true;
    source.play();
    run_seconds(1);
    audio::open_loopback();
    const float full = peaks_after(20).x;
    EXPECT_GT(full, 0.3f);

    source.mute = true;
    EXPECT_EQ(peaks_after(3), Vec2(0));
    source.mute = false;
    audio::set_muted(true);
    EXPECT_EQ(peaks_after(3), Vec2(0));
    audio::set_muted(false);
    source.volume = 0.5f;
    EXPECT_NEAR(peaks_after(3).x, full / 2, 0.02f);
    // Looping, muting and volume changes all reuse the samples made once.
    EXPECT_EQ(syntheses, 1);

    source.object().set_active(false);
    source.play();
    EXPECT_EQ(peaks_after(3), Vec2(0));
}

TEST_F(Audio, ADelayedClipWaitsWhileAOneShotSoundsAndEnds) {
    audio::open_loopback();
    source.clip = tone(1);
    source.play_once(tone(0.1f));
    source.play(0.5f);
    EXPECT_GT(peaks_after(3).x, 0.3f);
    // The one-shot ends at 0.1 s and the delayed clip starts at 0.5 s. At 60 frames a second, 3 +
    // 25 frames reach about 0.47 s, still silent, and 5 more reach 0.55 s.
    EXPECT_EQ(peaks_after(25).x, 0);
    EXPECT_GT(peaks_after(5).x, 0.3f);
    source.stop();
    EXPECT_EQ(peaks_after(3).x, 0);
}

TEST_F(Audio, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    audio::open_loopback();
    // Turned by 90 degrees the camera looks along x, so negative z lies on its right and the right
    // peak must be the larger.
    scenes::create("eye").add<Camera>().object().set_angles({0, 90, 0});
    source.positional = true;
    source.play_once(tone(1));
    source.object().set_position({0, 0, -5});
    const Vec2 near = peaks_after(3);
    EXPECT_GT(near.y, 2 * near.x);
    source.object().set_position({0, 0, -40});
    EXPECT_NEAR(peaks_after(3).y, near.y / 4, 0.02f);
}

TEST_F(Audio, APositionalSoundWithAHearingLimitFadesEvenlyToSilenceThereAndReturnsNearer) {
    audio::open_loopback();
    scenes::create("eye").add<Camera>();
    source.positional = true;
    source.full_distance = 25;
    source.far_distance = 30;
    source.clip = tone(1);
    source.loop = true;
    source.play();
    // Moves the source along one line through the camera, so that its side stays the same and only
    // the distance changes the peak.
    const auto peak_at = [&](float distance) {
        source.object().set_position({0, 0, -distance});
        return peaks_after(3).x;
    };
    const float full = peak_at(20);
    EXPECT_GT(full, 0.2f);
    // Halfway between 25 and 30 the gain is (30 - 27.5) / (30 - 25), a half.
    EXPECT_NEAR(peak_at(27.5f), full / 2, 0.03f);
    EXPECT_EQ(peak_at(31), 0);
    EXPECT_EQ(peak_at(300), 0);
    EXPECT_NEAR(peak_at(25), full, 0.02f);

    // Without a limit the same place is still heard, faintly.
    source.far_distance = 0;
    EXPECT_GT(peak_at(300), 0.01f);
}

TEST_F(Audio, MoreSoundsThanChannelsDoNotClip) {
    audio::open_loopback();
    const Sound shot = tone(0.5f);
    // A hundred equal tones in step would add up to a peak of 90, so the mix has to hold the sum
    // down.
    for (int i = 0; i < 100; ++i) source.play_once(shot);
    run_frames(1);
    const auto samples = audio::mix(sample_rate / 4);
    EXPECT_GT(std::ranges::max(samples), 0.5f);
    EXPECT_LE(std::ranges::max(samples), 1);
    // A whole sine is this close to its peak for less than a tenth of the time, and a clipped one nearly always.
    const auto at_the_top = std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > 0.99f; });
    EXPECT_LT(at_the_top, std::ssize(samples) / 8);
}

}  // namespace
