#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Pixels in memory: rows of RGBA from the top. Empty when it could not be made.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba{};

    bool empty() const { return rgba.empty(); }
    std::uint8_t* at(int x, int y) { return &rgba[(std::size_t(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }

    /// Multiplies each colour by its alpha, so that filtering leaves no fringes.
    void premultiply();
    /// Each block of so many pixels averaged into one.
    Image reduced(int across, int down) const;
    bool save_png(const std::string& file) const;

    /// A PNG or JPEG. One with a longer side is refused before any of it is unpacked.
    static Image decode(std::string_view bytes, int longest_side);
    /// As large as fits the given size, in the drawing's own proportions.
    static Image rasterise(std::string_view svg, int width, int height);
    /// Exactly the given size: the drawing is stretched if its proportions differ. Empty if it is no SVG.
    static Image rasterise_stretched(std::string_view svg, int width, int height);
};
