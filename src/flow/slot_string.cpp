/*
 * Reads and rewrites single digits of a stored text; store reads the whole text, changes one slot
 * and writes it all back.
 */
#include "flow/slot_string.h"

#include <algorithm>

#include "platform/device/settings.h"

namespace slot_string {

int digit(std::string_view text, int slot) {
    if (slot < 0 || slot >= std::ssize(text)) return 0;
    return text[slot] >= '0' && text[slot] <= '9' ? text[slot] - '0' : 0;
}

std::string with_digit(std::string_view text, int slot, int value, int slot_count) {
    // Changing slot 1 of "03" to 12 with four slots gives "0900": 12 is clamped to 9 and the
    // lacking slots become 0.
    std::string result;
    for (int i = 0; i < slot_count; ++i)
        result += static_cast<char>('0' + (i == slot ? std::clamp(value, 0, 9) : digit(text, i)));
    return result;
}

int stored(std::string_view key, int slot) { return digit(settings::get_text(key), slot); }

void store(std::string_view key, int slot, int value, int slot_count) {
    settings::set_text(key, with_digit(settings::get_text(key), slot, value, slot_count));
}

}  // namespace slot_string
