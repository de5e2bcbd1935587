/*
 * Converts numbers to text and back, accepting text only if the whole of it, less outer blanks, is
 * one number.
 */
#include "platform/texts.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // from_chars takes no plus sign. "+-5" keeps its plus and so is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Refuses leftovers as in "12px", and the "inf" and "nan" that from_chars reads as floats.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return {};
    return value;
}

}  // namespace

// Adding 0 turns -0 into 0, which prints without a sign.
std::string number_text(float value) { return fmt::format("{:.7g}", value + 0.0f); }

std::optional<int> parse_int(std::string_view text) { return parse<int>(text); }

std::optional<float> parse_real(std::string_view text) { return parse<float>(text); }
