#pragma once

#include <memory>
#include <string>

#include "platform/render/drawable.h"

struct TextLayout;

enum class Font { title, body, bold };
enum class Align { left, centre, right };
enum class Anchor { top, middle, bottom };

/// Unlit UTF-8 text in its object's xy plane, sharp at any size. "\n" starts a line.
class Text : public Drawable {
public:
    std::string text;
    Font font = Font::body;
    float size = 0.4f;  ///< the height of the em
    Align align = Align::centre;
    Anchor anchor = Anchor::middle;  ///< the middle of a single line is that of its capitals
    float line_spacing = 1.2f;       ///< in ems
    float letter_spacing = 0;        ///< in ems
    float wrap_width = 0;            ///< if above 0, lines break at blanks to stay this narrow
    float max_width = 0;             ///< if above 0, a wider text shrinks to fit
    bool shadow = false;             ///< a dark edge, for text over the world

    Bounds local_bounds() const override;
    Kind kind() const override { return Kind::text; }
    /// For the engine: where its letters stand.
    const TextLayout& layout() const;

private:
    mutable std::shared_ptr<const TextLayout> layout_;
};
