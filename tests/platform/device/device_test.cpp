/*
 * Checks the edges where the game meets the device: links, native messages, dates and movies. Each
 * test feeds in good and bad input and checks that the bad is refused or merely logged. The
 * browser is replaced by a recorder, so no link is really opened.
 */
#include "platform/device/device.h"

#include <gmock/gmock.h>

#include "platform/device/movie.h"
#include "platform/device/wall_clock.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

TEST(Device, OpensOnlyWebLinks) {
    std::vector<std::string> opened;
    device::setup().browser = [&](const std::string& url) { opened.push_back(url); };
    for (const char* url : {"", "file:///etc/passwd", "https://example.org/rate"}) device::open_link(url);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/rate"));
}

TEST(Device, DeliversOnlyTheNativeMessagesThatTheReceiverLists) {
    // A message arrives only if the receiver's table lists its name: Hear is listed and sets the
    // text, while Other is not and delivery returns false.
    struct Shell : Behaviour {
        std::string heard;
        void hear(const std::string& text) { heard = text; }
        const MessageTable& messages() const override {
            // Static because the table is returned by reference and must outlive the call.
            static const MessageTable table{{"Hear", &Shell::hear}};
            return table;
        }
    };
    auto& shell = scenes::create("shell").add<Shell>();
    device::set_native_receiver("shell");
    EXPECT_TRUE(device::deliver_native("Hear", "hello"));
    EXPECT_FALSE(device::deliver_native("Other", "bye"));
    EXPECT_EQ(shell.heard, "hello");
}

TEST(Device, TheClockReadsOnlyRealDates) {
    // 2028 is a leap year, so one second after the end of 28 February is the 29th and not 1 March.
    EXPECT_EQ(wall_clock::to_text(*wall_clock::from_text("2028-02-28T23:59:59") + 1), "2028-02-29 00:00:00");
    // A day that its month lacks, and text left over after a valid date, are refused rather than
    // corrected or cut off.
    for (const char* text : {"", "soon", "2030-02-31 12:00:00", "2030-01-31 12:00:00 sharp"})
        EXPECT_FALSE(wall_clock::from_text(text)) << text;
}

TEST(Device, AMovieThatIsMissingOrNoMovieOnlyWarns) {
    for (const char* file : {"Nothing.mp4", "Levelsdata.xml"}) movie::play(file);
    EXPECT_EQ(log_lines_with("damaged"), 2);
}

}  // namespace
