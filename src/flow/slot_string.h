#pragma once

#include <string>
#include <string_view>

/// Stored texts with one digit for each slot: what is owned ("100000"), or the level of an upgrade ("030100").
/// Slots count from 0. One that the text lacks, or that holds no digit, reads as 0.
namespace slot_string {

int digit(std::string_view text, int slot);
/// The text with one slot changed, and every slot up to `slot_count` a digit.
std::string with_digit(std::string_view text, int slot, int value, int slot_count = 6);

int stored(std::string_view key, int slot);
void store(std::string_view key, int slot, int value, int slot_count = 6);

}  // namespace slot_string
