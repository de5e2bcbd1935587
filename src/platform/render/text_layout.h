#pragma once

#include <vector>

#include "platform/render/text.h"

/// All that decides where a text's letters stand. The fields are those of Text.
struct TextStyle {
    Font font = Font::body;
    float size = 1;
    Align align = Align::left;
    Anchor anchor = Anchor::middle;
    float line_spacing = 1.2f;
    float letter_spacing = 0;
    float wrap_width = 0;
    float max_width = 0;

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    struct Letter {
        char32_t code;
        Vec2 pen;  ///< on the baseline
    };

    TextLayout(std::string text, const TextStyle& style);

    std::string text;
    TextStyle style;
    float em = 0;  ///< the style's size, or less if the text had to shrink
    std::vector<Letter> letters;
    Bounds bounds;
};
