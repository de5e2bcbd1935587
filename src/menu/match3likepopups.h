#pragma once

#include "platform/scene/behaviour.h"

/// The player's notification setting, shown by the two faces of the main menu's switch. It also holds the number
/// of levels.
class Match3LikePopups : public Behaviour {
public:
    static inline Ref<Match3LikePopups> obj;
    static inline bool Notification = false;
    /// Stored as 1 for on and 0 for off; a missing key means on.
    static constexpr const char* NotifKey = "NotifKey";
    static constexpr int totalLevels = 101;
    static inline bool IsFBscoreBeated = false;

    Ref<Object> Notific_on;   ///< the face shown while notifications are on
    Ref<Object> Notific_off;  ///< and while they are off

    static bool GetSaved_Notificationtatus();
    static void saveNotifytKey();
    void SetHintAndNotification();
    void Notific_On();
    void Notific_Off();

private:
    void on_start() override;
};
