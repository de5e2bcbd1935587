#pragma once

#include <optional>
#include <string>

#include "flow/level_rules.h"
#include "platform/device/xml.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class MoveAI;

/// The mission controller: the level's record, its countdown and texts, and the waves and bosses that kills call up.
class Leveltarget : public Behaviour, public LevelRules {
public:
    static inline Ref<Leveltarget> Mee;
    /// The level data file, shared by the whole run. Start-up fills it; a level that finds none takes the built-in one.
    static inline std::optional<XmlDocument> xmlDoc;
    /// Where the player stood at the last spawn-point check.
    static inline Vec3 Playerpos{};

    // From the scene

    List<Template> Normalenemies;
    int Enemiesperwave = 0;
    List<Template> Bossenemies;
    List<std::string> Assignnametoboss;
    Ref<Object> Spawnpointscontainer;
    Vec3 Spawnposition{};  ///< where the next enemy appears; kept while no spawn point qualifies
    /// The helicopter of a helicopter mission, or the marker under an objective point.
    Ref<Object> Helicopterenemy;

    // The mission so far

    int Enemieskilled = 0;
    int Bosscount = 0;
    int Namecount = 0;  ///< wave enemies created
    bool Stoptimer = false;
    float targetseconds = 0;  ///< left on the countdown
    float restSeconds = 0;
    int roundedRestSeconds = 0;
    std::string text;  ///< the countdown as last shown
    /// The enemies' objects as the last stand-and-shoot scan found them.
    List<Ref<Object>> obj;

    void Showtextnow();
    /// Shows the intro text (1), which then waits for its button, or the helicopter text (any other).
    void Showleveltext(int Textcount, float delay);
    void Makeidle();

    /// An enemy has reacted to the alert in a silent mission: the player is spotted 2 s later.
    void Silentkillmission();
    void Playerspot();
    /// Raises the alert.
    void Checkforsilenmission();
    /// Raises the alert, unless the kill was a silent one.
    void Checkmissionforsilent();
    void Muteallplayershooting();

    /// After each death: brings the helicopter, the next boss or a wave, by the kill count.
    void Createenemies();
    /// Switches on the spawn points ahead of the player, and picks Spawnposition among them.
    void Checkspwanpoints();
    /// Gives the roaming enemies posts to hold, unless enough already do.
    void Checkforstandshoot();
    void Makecall();
    void Callnow();

private:
    void on_create() override;
    void on_late_frame() override;
    void show_countdown();
    void start_bomb_beeps();
    void create_boss();
    void create_wave();

    double seconds_left_ = 0;  ///< targetseconds without a float's drift
    bool beeping_ = false;
};
