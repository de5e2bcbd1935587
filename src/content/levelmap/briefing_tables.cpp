/*
 * Supplies the two briefing lines of a level as plain strings. Where the level has a mission
 * layout, its texts are used; otherwise Showlevels::layout_of turns the level into a place in the
 * cycle, which picks a row of the fixed table. The second line is then extended from the level's
 * record in the XML data, whose parsed document is held in Leveltarget::xmlDoc, so that it
 * outlives the call.
 */
#include "content/levelmap/briefing_tables.h"

#include <array>

#include "content/missions/layout.h"
#include "flow/leveltarget.h"
#include "flow/showlevels.h"
#include "platform/device/resources.h"
#include "platform/texts.h"

namespace {

using enum Outfit;

// A row's position is its key, so inserting or moving one shifts the texts of the missions after
// it. The texts carry no closing full stop, because find_text_of adds sentences and the stop
// itself.
constexpr std::array<MissionBrief, 25> briefs{{
    {1, rifleman, raider, "Fight your way from cover to cover", "Clear the lanes between the stacks"},
    {1, rifleman, heavy, "Meet the quota from your perch", "Pick them off before they find you"},
    {2, raider, rifleman, "Hold out against the waves", "Red barrels go up with one shot"},
    {2, boss, rifleman, "Take out the named target", "He hides among his guards in the market"},
    {2, raider, hostage, "Free the hostage", "Drop the captor before he can turn on her"},
    {3, rifleman, heavy, "Go in silent", "Knives, take-downs or a silencer; an alarm ends it"},
    {3, heavy, raider, "Plant the bomb and get out", "The clock runs once the charge is set"},
    {1, heavy, rifleman, "Bring down the helicopter", "Hit the gunner in the open door"},
    {4, raider, hostage, "Save the hostage from the executioner", "You have seconds once he raises his gun"},
    {5, rifleman, raider, "Meet the quota from the helicopter", "Keep firing as the door swings round"},
    {2, raider, heavy, "Stop the vans", "A bomb waits on the road; keep them off it"},
    {3, rifleman, heavy, "Reach the extraction point", "Fight through to the landing zone"},
    {4, boss, heavy, "Kill the boss", "Armoured and slow to fall: aim for the head"},
    {1, hostage, rifleman, "Rescue the hostage", "Clear the guards before they reach her"},
    {5, boss, raider, "Take out the named target", "Spot him from the air among the huts"},
    {4, heavy, rifleman, "Defuse the bomb at the laptop", "Hold the roof while the code runs"},
    {3, boss, raider, "Stop the target before he reaches the van", "He runs at the first shot"},
    {2, raider, heavy, "Stop the vans", "Bombs on the road and in the safe"},
    {4, rifleman, raider, "Snipe unseen", "One alarm and the mission is lost"},
    {2, heavy, rifleman, "Bring down the helicopter", "Waves come in on foot while it circles"},
    {1, rifleman, heavy, "Plant the bomb under fire", "Get to the charge point and hold it"},
    {5, raider, heavy, "Blow the barrels", "Set the fuel dump alight from the door"},
    {1, heavy, rifleman, "Defuse the bomb at the server", "The guards fight hard for the server room"},
    {3, hostage, raider, "Free the hostage", "Both the captor and the executioner must fall first"},
    {4, boss, heavy, "Finish the bosses", "Each one goes down only to the last blow"},
}};

std::optional<XmlElement> record_of(int level) {
    // Parsed on first use and then kept. As long as it tests false, each call reads and parses
    // again.
    if (!Leveltarget::xmlDoc) Leveltarget::xmlDoc = XmlDocument::parse(resources::read("Levelsdata.xml").value_or(""));
    if (!Leveltarget::xmlDoc) return {};
    auto found = Leveltarget::xmlDoc->select("Levels/Level" + std::to_string(level));
    if (found.empty()) return {};
    return found.back();  // the last of several is the one that the mission reads
}

// An absent flag, a text that parse_int rejects and a plain 0 all count as not set.
bool is_set(const XmlElement& record, std::string_view flag) {
    const auto value = record.attribute(flag);
    return value && parse_int(*value).value_or(0) != 0;
}

}  // namespace

// The index must be 0 to 24: at() throws for anything else, and a negative one turns into a huge
// unsigned value that throws too.
const MissionBrief& mission_brief(int cycle_index) { return briefs.at(static_cast<std::size_t>(cycle_index)); }

// layout_of counts from 1 and the table from 0, hence the subtraction: a result of 1 reads row 0,
// and 25 reads the last.
std::string kill_text_of(int level) {
    if (const Layout* layout = layout_for_level(level)) return std::string(layout->kill_text);
    return std::string(mission_brief(Showlevels::layout_of(level) - 1).order);
}

// Each addition opens with its own full stop and the last one is put on at the return. A detail of
// "Stop the vans", a target "Viper" and a silent mission give "Stop the vans. Your target: Viper.
// Stay unseen."
std::string find_text_of(int level) {
    const Layout* layout = layout_for_level(level);
    std::string text(layout ? layout->find_text : mission_brief(Showlevels::layout_of(level) - 1).detail);
    const auto record = record_of(level);
    if (!record) return text + ".";
    // A single blank means no name.
    if (const auto target = record->attribute("Targetname1"); target && !target->empty() && *target != " ")
        text += ". Your target: " + *target;
    // The two flags are tested apart, so a level with both gets both sentences.
    if (is_set(*record, "Silentmission")) text += ". Stay unseen";
    if (is_set(*record, "Snipermission")) text += ". From a sniper's perch";
    return text + ".";
}
