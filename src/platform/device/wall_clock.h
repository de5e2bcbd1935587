#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The device's local date and time, as seconds since 1970-01-01 00:00:00 on that same local calendar.
namespace wall_clock {

double now();
/// As "YYYY-MM-DD HH:MM:SS".
std::string to_text(double time);
/// Reads that form, or the same with a "T" for the blank; nothing if it is no real date and time.
std::optional<double> from_text(std::string_view text);

/// Takes the time from elsewhere than the device.
void replace(std::function<double()> source);

}  // namespace wall_clock
