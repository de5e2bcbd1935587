/*
 * Serves pictures from a local web server and checks which of them the exit page image shows.
 * LoadImage runs the download, the test waits for its end and gives it one more frame, and then
 * the sprite's picture and alpha tell the outcome.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "menu/exitpage.h"
#include "platform/device/download.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"
#include "playtest/driver.h"
#include "support/support.h"
#include "support/web_server.h"

namespace {

// Two rows of 4-byte pixels take width * 8 bytes. The process id keeps tests running side by side
// off each other's file, and on POSIX systems the open stream can still be read after the remove.
std::string png_of_width(int width) {
    const std::string file = testing::TempDir() + "coldbore_exit_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE((Image{width, 2, std::vector<std::uint8_t>(width * 8, 200)}).save_png(file));
    std::ifstream stream(file, std::ios::binary);
    std::remove(file.c_str());
    return {std::istreambuf_iterator<char>(stream), {}};
}

struct Served {
    const char* name;
    std::string body;
    bool shown;
};

using ExitImage = testing::TestWithParam<Served>;

TEST_P(ExitImage, ShowsOnlyAWholePictureOfASaneSize) {
    WebServer server([](const std::string& path) {
        return WebServer::reply(path == "/exit.png" ? 200 : 404, GetParam().body, "Content-Type: image/png\r\n");
    });
    Driver game;
    game.frame();
    ExitPageImage& image = *ExitPageImage::obj;
    ExitPageImage::linkToTryMeImageLink = server.url() + "/exit.png";
    image.run(image.LoadImage());
    game.until([] { return !Download::any_running(); }, 10, "the download's end");
    game.frame();
    const Sprite& shown = *image.object().get<Sprite>();
    EXPECT_EQ(shown.picture != nullptr, GetParam().shown);
    EXPECT_EQ(shown.color.a, GetParam().shown ? 1 : 0);
    if (GetParam().shown) {
        EXPECT_EQ(pictures::size_of(shown.picture), Vec2(64, 2));
    }
}

// Damaged is a good file cut off after 40 bytes. TooLarge is a good picture with 2 MiB of zeros
// behind it, so only its byte count can rule it out.
const Served served[] = {
    {"Good", png_of_width(64), true},
    {"Damaged", png_of_width(64).substr(0, 40), false},
    {"TooWide", png_of_width(4097), false},
    {"TooLarge", png_of_width(64) + std::string(2 << 20, '\0'), false},
};
INSTANTIATE_TEST_SUITE_P(, ExitImage, testing::ValuesIn(served),
                         [](const testing::TestParamInfo<Served>& info) { return info.param.name; });

}  // namespace
