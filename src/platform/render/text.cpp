/*
 * Turns UTF-8 text into placed letters. The text is decoded, broken into lines and measured in
 * ems, and only then scaled by the em that is settled on, which may be smaller than asked for.
 * Text keeps the finished layout and builds it anew only when the text or its style has changed.
 */
#include "platform/render/text.h"

#include <bit>

#include "platform/render/text_layout.h"
#include "platform/render/typeface.h"

namespace {

using Letters = std::u32string_view;

/// Bytes that are no UTF-8 become question marks.
std::u32string decode_utf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = std::uint8_t(text[at++]);
        // The leading one bits give the length of the sequence: 0 for ASCII, 2 to 4 for a proper
        // lead, 1 for a stray continuation byte.
        const int length = std::countl_one(lead);
        // Keeps the payload bits of the lead. For C3 A9 the length is 2 and the mask 0x1f, leaving
        // 3; the next byte makes it 3 << 6 | 0x29 = 0xe9.
        char32_t letter = lead & (0x7f >> length);
        int read = 1;
        for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read)
            letter = letter << 6 | (text[at++] & 0x3f);
        // A byte that breaks a sequence off has not been consumed, so it starts the next letter.
        if (length == 1 || length > 4 || read < length) letter = '?';
        if (letter == '\t') letter = ' ';
        // Other control characters, such as a carriage return, are dropped.
        if (letter >= ' ' || letter == '\n') letters += letter;
    }
    return letters;
}

/// Measures and breaks lines, in ems.
struct Ruler {
    Typeface& face;
    float spacing;

    float step(Letters line, std::size_t i) const {
        // The last letter has no neighbour to kern with and no spacing after it, so spacing does
        // not push a line off centre.
        return i + 1 < line.size() ? face.advance(line[i], line[i + 1]) + spacing : face.advance(line[i], 0);
    }

    float width(Letters line) const {
        float sum = 0;
        for (std::size_t i = 0; i < line.size(); ++i) sum += step(line, i);
        return sum;
    }

    /// Where the first line ends: after the last word that fits, and never before the first.
    std::size_t line_end(Letters paragraph, float limit) const {
        if (limit <= 0) return paragraph.size();
        // Starting at the end of the first word leaves a word wider than the limit whole on its
        // own line.
        std::size_t end = std::min(paragraph.find(' '), paragraph.size());
        while (end < paragraph.size()) {
            const std::size_t next = std::min(paragraph.find(' ', end + 1), paragraph.size());
            if (width(paragraph.substr(0, next)) > limit) break;
            end = next;
        }
        return end;
    }

    // The views point into the given text, which must outlive them.
    std::vector<Letters> lines(Letters text, float limit) const {
        std::vector<Letters> found;
        // The <= lets a final newline count: "a\n" gives "a" and an empty line.
        for (std::size_t start = 0; start <= text.size();) {
            const Letters rest = text.substr(start);
            found.push_back(rest.substr(0, line_end(rest.substr(0, rest.find('\n')), limit)));
            // The extra one skips the blank or newline at which the line ended.
            start += found.back().size() + 1;
        }
        return found;
    }
};

}  // namespace

TextLayout::TextLayout(std::string source, const TextStyle& style) : text(std::move(source)), style(style) {
    // Leaves em at 0, with no letters and empty bounds.
    if (text.empty() || style.size <= 0) return;
    const Ruler ruler{Typeface::of(style.font), style.letter_spacing};
    const std::u32string decoded = decode_utf8(text);
    const std::vector<Letters> lines = ruler.lines(decoded, style.wrap_width / style.size);

    float widest = 0;
    for (Letters line : lines) widest = std::max(widest, ruler.width(line));
    // Shrinking keeps the line breaks. Ten ems at size 0.4 are 4 wide; with a max_width of 3 the
    // em becomes 0.3.
    em = style.max_width > 0 && widest * style.size > style.max_width ? style.max_width / widest : style.size;

    // Each line is a box one em high with its capitals in the middle. The enumerators run 0, 1, 2 from edge to edge.
    const float height = 1 + float(lines.size() - 1) * style.line_spacing;
    // There is at least one line, even an empty one. Three lines at 1.2 are 3.4 high, so the top
    // is at 0, 1.7 or 3.4.
    float top = height * float(style.anchor) / 2;
    for (Letters line : lines) {
        // With capitals 0.7 high the baseline is 0.85 below the top, which leaves 0.15 above and
        // below them.
        Vec2 pen{-ruler.width(line) * float(style.align) / 2, top - (1 + ruler.face.capital_height()) / 2};
        bounds.include(Vec3{pen.x, top, 0} * em);
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Blanks move the pen but leave no letter to draw.
            if (line[i] != ' ') letters.push_back({line[i], pen * em});
            pen.x += ruler.step(line, i);
        }
        bounds.include(Vec3{pen.x, top - 1, 0} * em);
        top -= style.line_spacing;
    }
}

const TextLayout& Text::layout() const {
    const TextStyle style{font, size, align, anchor, line_spacing, letter_spacing, wrap_width, max_width};
    // Colour and shadow are not compared, since they move no letter. A rebuild replaces the old
    // layout, so don't hold the returned reference across changes.
    if (!layout_ || layout_->style != style || layout_->text != text)
        layout_ = std::make_shared<TextLayout>(text, style);
    return *layout_;
}

Bounds Text::local_bounds() const { return layout().bounds; }
