/*
 * Opens each layout in turn, captures one shrunken frame of it, then lays the frames out on a
 * slate sheet and stamps each with its number. Tiles and numbers are filled in step, so one index
 * serves both. The sheet is sized from the first tile, and the drawing helpers work directly on
 * its four-byte pixels.
 */
#include "playtest/campaign/contact_sheet.h"

#include <algorithm>
#include <array>

#include "content/missions/layout.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "playtest/shortcut.h"

namespace {

constexpr int across = 4;
constexpr int shrink = 3;  ///< each shot is reduced by so much each way
constexpr int gap = 6;
constexpr float into_the_flight = 0.8f;  ///< before the mission's text fades in
constexpr std::array<std::uint8_t, 4> slate{29, 36, 44, 255}, amber{245, 176, 65, 255};

/// Digits on a grid of 3 by 5 cells, a row of bits each from the top.
constexpr std::array<std::array<std::uint8_t, 5>, 10> digits{{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};
constexpr int cell = 6;

// Clips to the image, so a rectangle may stick out past any edge.
void fill(Image& image, int x, int y, int width, int height, const std::array<std::uint8_t, 4>& colour) {
    for (int row = std::max(0, y); row < std::min(image.height, y + height); ++row)
        for (int column = std::max(0, x); column < std::min(image.width, x + width); ++column)
            std::copy(colour.begin(), colour.end(), image.at(column, row));
}

/// The number in amber on a slate plate at the top left of a tile.
void mark(Image& image, int x, int y, int number) {
    const std::string text = std::to_string(number);
    // A digit takes three cells and a blank one, plus one cell of margin on the left: "12" gives 2
    // * 4 * 6 + 6 = 54 pixels.
    const int width = static_cast<int>(text.size()) * 4 * cell + cell;
    fill(image, x, y, width, 7 * cell, slate);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& glyph = digits[text[i] - '0'];
        // The highest of the three bits is the left column: a row of 6, binary 110, lights the
        // left and middle cells.
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (glyph[row] >> (2 - column) & 1)
                    fill(image, x + cell + (static_cast<int>(i) * 4 + column) * cell, y + cell + row * cell, cell, cell,
                         amber);
    }
}

// Unlike fill(), this doesn't clip, so the tile must fit. Alpha is forced to opaque whatever the
// capture held.
void paste(Image& sheet, const Image& tile, int x, int y) {
    for (int row = 0; row < tile.height; ++row) {
        std::copy_n(tile.at(0, row), tile.width * 4, sheet.at(x, y + row));
        for (int column = 0; column < tile.width; ++column) sheet.at(x + column, y + row)[3] = 255;
    }
}

}  // namespace

std::vector<int> make_contact_sheet(Driver& game, const std::string& file) {
    std::vector<int> numbers;
    std::vector<Image> tiles;
    game.set_drawing(true);
    for (const Layout& layout : all_layouts()) {
        open_level(game, layout.number);
        game.wait(into_the_flight);
        tiles.push_back(display::capture().reduced(shrink, shrink));
        numbers.push_back(layout.number);
    }
    // Must come before tiles[0] is read below.
    if (tiles.empty()) throw Failure("there is no layout");

    const int width = tiles[0].width, height = tiles[0].height;
    // Rounds up, so 9 tiles take (9 + 3) / 4 = 3 rows.
    const int rows = (static_cast<int>(tiles.size()) + across - 1) / across;
    Image sheet{.width = across * (width + gap) + gap, .height = rows * (height + gap) + gap};
    sheet.rgba.resize(std::size_t(sheet.width) * sheet.height * 4);
    fill(sheet, 0, 0, sheet.width, sheet.height, slate);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int x = gap + static_cast<int>(i) % across * (width + gap);
        const int y = gap + static_cast<int>(i) / across * (height + gap);
        paste(sheet, tiles[i], x, y);
        // Stamped after the paste, which would otherwise cover it.
        mark(sheet, x, y, numbers[i]);
    }
    if (!sheet.save_png(file)) throw Failure("can't write " + file);
    return numbers;
}
