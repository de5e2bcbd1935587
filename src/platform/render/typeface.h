#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/text.h"

/// One letter's ink at one size: rows of coverage from the top.
struct GlyphImage {
    int left = 0;  ///< from the pen
    int top = 0;   ///< above the baseline
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A font file. Its measures are in ems, and need no graphics context.
class Typeface {
public:
    /// Throws std::runtime_error if the font is not installed.
    static Typeface& of(Font font);
    ~Typeface();

    float capital_height() const { return capital_height_; }
    /// How far the pen moves from one letter to the next, which is 0 at the end of a line.
    float advance(char32_t letter, char32_t next);
    GlyphImage rasterise(char32_t letter, int em_pixels);

private:
    struct Files;

    explicit Typeface(const char* file);
    float width_between_blanks(std::u32string letters) const;

    std::unique_ptr<Files> files_;
    std::unordered_map<std::uint64_t, float> advances_;
    float capital_height_ = 0;
    int raster_pixels_ = 0;
};
