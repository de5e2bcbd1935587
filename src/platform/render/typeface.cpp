/*
 * Measures and draws the letters of three fonts through SDL_ttf. Each face opens its file twice:
 * one handle stays at the measuring size and gives advances in ems, the other is resized to
 * whatever rasterise is asked for. Advances are remembered for each pair of letters, while glyph
 * images are made anew at each call.
 */
#include "platform/render/typeface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <stdexcept>

namespace {

/// The library measures in whole pixels, so measuring is done at a size where those are fine enough.
constexpr int measuring_pixels = 1000;

using FontFile = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontFile open_font(const char* file) {
    const std::string path = fmt::format("/usr/share/fonts/{}", file);
    // The library is started when the first font is opened. If that fails, the null pointer leads
    // to the same exception as a file that can't be opened.
    FontFile font{TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(path.c_str(), measuring_pixels) : nullptr,
                  TTF_CloseFont};
    if (!font) throw std::runtime_error(fmt::format("The font {} can't be opened; is its package installed?", path));
    // Hinting would bend the outlines to one pixel size, and the measures would no longer scale to
    // others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

struct Ink {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;

    Ink(TTF_Font* font, char32_t letter) { TTF_GlyphMetrics32(font, letter, &left, &right, &bottom, &top, &advance); }
};

}  // namespace

struct Typeface::Files {
    FontFile measuring;
    FontFile drawing;
};

Typeface& Typeface::of(Font font) {
    // The order must match the enumerators of Font, which index this array. The first call opens
    // all three faces, so it throws if any of them is missing.
    static Typeface faces[]{Typeface("opentype/bebas-neue/BebasNeue-Bold.otf"),
                            Typeface("truetype/roboto/unhinted/RobotoCondensed-Regular.ttf"),
                            Typeface("truetype/roboto/unhinted/RobotoCondensed-Bold.ttf")};
    return faces[int(font)];
}

Typeface::Typeface(const char* file) : files_(std::make_unique<Files>(Files{open_font(file), open_font(file)})) {
    // An H whose top is at 700 gives a capital height of 0.7.
    capital_height_ = float(Ink(files_->measuring.get(), 'H').top) / measuring_pixels;
}

Typeface::~Typeface() = default;

float Typeface::advance(char32_t letter, char32_t next) {
    // The letter fills the upper 32 bits and its follower the lower, so "AV" and "VA" are kept
    // apart. A follower of 0 means the end of a line.
    auto [entry, is_new] = advances_.try_emplace(std::uint64_t(letter) << 32 | next);
    if (is_new) {
        // Only whole strings are kerned, so a pair's step is what the letter adds in front of the next.
        const std::u32string rest = next ? std::u32string{next} : U"";
        // For A before V this is the width of "AV" less that of "V", which includes the kerning.
        // The surrounding blanks are in both measures and cancel out.
        entry->second = width_between_blanks(letter + rest) - width_between_blanks(rest);
    }
    return entry->second;
}

/// The blanks keep overhanging ink out of the measure.
float Typeface::width_between_blanks(std::u32string letters) const {
    std::vector<Uint16> units{' '};
    // This SDL_ttf call takes 16-bit units, so letters above 0xfffd are all measured as the
    // replacement character.
    for (char32_t letter : letters) units.push_back(Uint16(std::min<char32_t>(letter, 0xfffd)));
    // The closing blank, then the zero that ends the string.
    units.insert(units.end(), {' ', 0});
    int width = 0;
    TTF_SizeUNICODE(files_->measuring.get(), units.data(), &width, nullptr);
    return float(width) / measuring_pixels;
}

GlyphImage Typeface::rasterise(char32_t letter, int em_pixels) {
    TTF_Font* font = files_->drawing.get();
    // The size is set only when it differs, because a change makes SDL_ttf drop its cached glyphs.
    if (raster_pixels_ != em_pixels) TTF_SetFontSize(font, raster_pixels_ = em_pixels);
    // White on black in shaded mode gives one byte per pixel, which serves directly as coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line{
        TTF_RenderGlyph32_Shaded(font, letter, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface};
    if (!line) return {};

    // The surface is a whole line high, and larger still if the ink overhangs it.
    const Ink ink(font, letter);
    // Ink that starts left of the pen shifts the surface, so it then begins at column 0.
    const int first_column = std::max(ink.left, 0);
    // Rows count down from the ascent: with an ascent of 30 and ink up to 22, the ink starts in
    // row 8.
    const int first_row = std::max(TTF_FontAscent(font) - ink.top, 0);
    // The size is cut to what the surface holds, so that the copy below stays inside it.
    GlyphImage glyph{ink.left,
                     ink.top,
                     std::min(ink.right - ink.left + 1, line->w - first_column),
                     std::min(ink.top - ink.bottom + 1, line->h - first_row),
                     {}};
    if (glyph.width <= 0 || glyph.height <= 0) return {};
    for (int y = 0; y < glyph.height; ++y) {
        // Rows are pitch bytes apart in the surface but follow each other without gaps in
        // coverage.
        const auto* row = static_cast<const std::uint8_t*>(line->pixels) + (first_row + y) * line->pitch + first_column;
        glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.width);
    }
    return glyph;
}
