/*
 * Checks single digits read and written by position in a stored text.
 */
#include "flow/slot_string.h"

#include "platform/device/settings.h"
#include "support/support.h"

TEST(SlotString, WhatIsMissingOrNoDigitReadsAsZeroAndIsPaddedWhenWritten) {
    settings::set_text("guns", "1x3");
    for (const auto& [slot, digit] : {std::pair{0, 1}, {1, 0}, {2, 3}, {5, 0}, {-1, 0}})
        EXPECT_EQ(slot_string::stored("guns", slot), digit) << slot;
    slot_string::store("guns", 4, 1);
    // The x becomes 0, slot 3 is filled in, and a 0 follows slot 4.
    EXPECT_EQ(settings::get_text("guns"), "103010");
}
