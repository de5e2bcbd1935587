#pragma once

#include <map>

#include "platform/event.h"
#include "platform/render/picture.h"
#include "platform/scene/behaviour.h"

/// The app-wide object: it counts launches, ends the free-lives window that the device grants, and receives the
/// messages of the device's native layer. Made once per run; it lives through every scene.
class GameConfigs2015 : public Behaviour {
public:
    /// The name under which the native layer addresses it.
    static constexpr const char* receiver_name = "GameConfigs2015";

    static inline Ref<GameConfigs2015> mee;
    /// The stored "newuser" was missing when the object was made.
    static inline bool isNewUser = true;
    /// The install referrer received in this run.
    static inline std::string myrefff;
    /// The stored key of a sign-in state, which nothing here stores.
    static constexpr const char* PGS_KEY = "PGSSignedIn";

    using ClaimedSuccess = Event<>;
    using UpdateXML = Event<>;
    using CheckSkipLevel = Event<>;
    // Hooks for the device side; nothing in the game subscribes to them.
    static inline ClaimedSuccess ClaimedSuccessEvent;
    static inline UpdateXML UpdateXMLEvent;
    static inline UpdateXML CheckSkipLevelEvent;
    /// The value is ignored: setting it asks the subscribers to fetch the level data again.
    static void ShouldUpdateXML(bool) { UpdateXMLEvent.raise(); }
    static void SetSkipLevel() { CheckSkipLevelEvent.raise(); }

    // The cross-promotion's holders, which the device side may fill.
    static inline std::string currenGame, MoreGamesPngLocation;
    static inline std::map<std::string, Picture> MoreGameImages;
    /// The picture's address for a game named "store/name": MoreGamesPngLocation + "name.jpg".
    static std::string getPngUrl(const std::string& str);

    bool processingRef = false;

    void myreferrer(const std::string& myref);
    void OnRateClicked(const std::string& answer);
    void OnPopupClicked(const std::string& answer);
    /// Notices that need no answer, but must find a receiver.
    void ignore() {}

private:
    void on_create() override;
    void on_start() override;
    const MessageTable& messages() const override;

    void end_free_lives_window();
};

/// Names of stored keys that the app-wide object gives first-run values.
struct GameEnums {
    static constexpr const char* Distance = "Distanceata";
    static constexpr const char* Coins = "CoinsEarned";
    static constexpr const char* Keys = "Keys";
    static constexpr const char* missionsUnlocked = "missionsUnlocked";
};

/// Names of the device side's shop messages; the game sends and receives none of them.
struct TolqEvents {
    static constexpr const char* COINS_UPDATED = "coinsupdatedfun";
};
