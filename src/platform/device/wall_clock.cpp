/*
 * Gives local time as a plain count of seconds and converts it to and from text. The zone's offset
 * is added once, in `device_time`, so both conversions use the UTC functions and apply no zone
 * again.
 */
#include "platform/device/wall_clock.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace wall_clock {
namespace {

double device_time() {
    const double utc = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const auto whole = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    // Two hours east of UTC this adds 7200.
    return utc + static_cast<double>(local.tm_gmtoff);
}

std::function<double()> source = device_time;

}  // namespace

double now() { return source(); }

void replace(std::function<double()> other) { source = std::move(other); }

std::string to_text(double time) {
    // Rounds down before 1970 too: -0.5 becomes -1, which is 23:59:59, where a plain cast would
    // give 0.
    const auto whole = static_cast<std::time_t>(std::floor(time));
    std::tm parts{};
    gmtime_r(&whole, &parts);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min, parts.tm_sec);
}

std::optional<double> from_text(std::string_view text) {
    std::string plain(text);
    if (plain.size() > 10 && plain[10] == 'T') plain[10] = ' ';
    std::tm parts{};
    if (!strptime(plain.c_str(), "%Y-%m-%d %H:%M:%S", &parts)) return {};
    const auto time = static_cast<double>(timegm(&parts));
    // Numbers without leading zeros are refused as well: a month "2" comes back as "02".
    if (to_text(time) != plain) return {};  // the 31st of February, or something after the seconds
    return time;
}

}  // namespace wall_clock
