#pragma once

#include <optional>
#include <string>
#include <string_view>

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// A number in the general decimal form: no point if it is whole, at most 7 significant digits.
std::string number_text(float value);
/// Decimal text with an optional sign and surrounding blanks; nothing if it is anything else or does not fit.
std::optional<int> parse_int(std::string_view text);
/// As parse_int, with an optional fraction. The result is always finite.
std::optional<float> parse_real(std::string_view text);
