/*
 * Copies the attributes of the selected level's records into the rule structs. A failed read
 * leaves its field alone, so defaults or scene values fill the gaps, and with several records a
 * later one overrides field by field.
 */
#include "flow/level_rules.h"

#include <fmt/core.h>

#include "flow/level_record.h"

namespace {

/// Stops at the first name that is missing, whatever the record's count says.
List<std::string> target_names(const LevelRecord& record, int count) {
    List<std::string> names;
    std::string name;
    // Names are numbered from 1. With a count of 3 and no Targetname3, the result holds two names.
    while (names.count() < count && record.read(fmt::format("Targetname{}", names.count() + 1), name))
        names.push_back(name);
    return names;
}

}  // namespace

void LevelRules::Getdata() {
    for (const LevelRecord& record : LevelRecord::selected()) {
        // Starts at 0 for each record, so one without Targetvalue keeps the target names already
        // read.
        int targets = 0;
        record.read("Timervalue", Timeseconds);
        record.read("Dynamichealth", AIplayerhealth);
        record.read("Bosshealth", AIBosshealth);
        record.read("Enemiestokill", Noofenemiestokill);
        record.read("Enemiestospawn", Totalenemies);
        record.read("Enemiespawninterval", Spawninterval);
        record.read("Targetvalue", targets);
        record.read("Silentmission", Issilenmission);
        record.read("Snipermission", Issnipermode);
        record.read("Spotanim", Isspotanimtoshow);
        record.read("Bossonkill", Bossbaseonkillcount);
        record.read("Bossspawn", Bossspawninterval);
        record.read("Leveltext", Leveltext1);
        record.read("Additionaltext", Leveltext2);
        if (targets > 0) Enemytarget_Name = target_names(record, targets);
    }
}

void PlacedEnemyRules::Getdata() {
    for (const LevelRecord& record : LevelRecord::selected()) {
        // Decided before the reads, since Targetname1 may overwrite AIname and the health must
        // follow the same choice.
        const bool named = !AIname.empty();
        if (named) record.read("Targetname1", AIname);
        record.read(named ? "Bosshealth" : "Statichealth", Healthtobeassigned);
    }
}
