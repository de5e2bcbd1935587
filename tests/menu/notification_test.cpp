/*
 * Checks how the stored notification setting is read at the start, written back, and shown by two
 * faces of which one is active.
 */
#include "menu/match3likepopups.h"

#include "platform/device/settings.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

namespace {

struct Stored {
    std::optional<int> value;
    bool on;
};

using NotificationSetting = testing::TestWithParam<Stored>;

TEST_P(NotificationSetting, OnlyAStoredOneOrNothingReadsOn) {
    if (GetParam().value) settings::set_int(Match3LikePopups::NotifKey, *GetParam().value);
    Object& row = scenes::create("Notifications");
    auto& setting = row.add<Match3LikePopups>();
    setting.Notific_on = row.add_child("Notification_On");
    setting.Notific_off = row.add_child("Notification_Off");
    run_frames(1);

    const bool on = GetParam().on;
    EXPECT_EQ(Match3LikePopups::Notification, on);
    // The start also tidies the stored value: 2 and -1 become 0, and a missing key becomes 1. The
    // fallback of -5 cannot pass for either result.
    EXPECT_EQ(settings::get_int(Match3LikePopups::NotifKey, -5), on ? 1 : 0);
    EXPECT_EQ(setting.Notific_on->active(), on);
    EXPECT_EQ(setting.Notific_off->active(), !on);
}

INSTANTIATE_TEST_SUITE_P(Values, NotificationSetting,
                         testing::Values(Stored{std::nullopt, true}, Stored{1, true}, Stored{0, false},
                                         Stored{2, false}, Stored{-1, false}));

// Neither face is assigned here, and the switch still has to store its setting in both directions.
TEST(NotificationSetting, WorksWithoutItsFaces) {
    auto& setting = scenes::create("Notifications").add<Match3LikePopups>();
    run_frames(1);
    setting.Notific_Off();
    EXPECT_EQ(settings::get_int(Match3LikePopups::NotifKey, -5), 0);
    setting.Notific_On();
    EXPECT_EQ(settings::get_int(Match3LikePopups::NotifKey, -5), 1);
}

}  // namespace
