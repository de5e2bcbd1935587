#pragma once

#include <optional>
#include <string>

#include "platform/device/xml.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class MoveAI;

/// The mission controller: the level's record, its countdown and texts, and the waves and bosses that kills call up.
class Leveltarget : public Behaviour {
public:
    static inline Ref<Leveltarget> Mee;
    /// The level data file, shared by the whole run. Start-up fills it; a level that finds none takes the built-in one.
    static inline std::optional<XmlDocument> xmlDoc;
    /// Where the player stood at the last spawn-point check.
    static inline Vec3 Playerpos{};

    // From the level's record; a tutorial's scene sets them itself

    int Timeseconds = 300;
    int AIplayerhealth = 10;  ///< of wave enemies
    int AIBosshealth = 10;
    int Noofenemiestokill = 0;
    int Totalenemies = 0;           ///< how many more enemies waves and bosses may add
    int Spawninterval = 0;          ///< kills from wave to wave; 0 or less is never
    int Bossspawninterval = 0;      ///< kills from boss to boss; 0 or less is never
    int Bossbaseonkillcount = 100;  ///< the kill that brings the helicopter
    bool Issnipermode = false;
    bool Issilenmission = false;
    bool Isspotanimtoshow = true;  ///< the end of the countdown fails the mission
    List<std::string> Enemytarget_Name;
    std::string Leveltext1 = " ";  ///< the intro text; a single blank is none
    std::string Leveltext2 = " ";  ///< shown when the helicopter comes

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

    void Getdata();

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
