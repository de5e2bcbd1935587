/*
 * Finds the selected level's elements in the shared XML document and turns their attributes into
 * typed fields. selected() parses the built-in resource only while no document is held, then wraps
 * each matching element in a record. The read overloads share read_with and differ in the parser
 * they pass.
 */
#include "flow/level_record.h"

#include "flow/leveltarget.h"
#include "levelmap/levelselection.h"
#include "platform/device/resources.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"
#include "platform/texts.h"

std::vector<LevelRecord> LevelRecord::selected() {
    auto& document = Leveltarget::xmlDoc;
    if (!document) {
        document = XmlDocument::parse(resources::read("Levelsdata.xml").value_or(""));
        logs::debug("Tessikvr Taken from REsouces2");
    }
    // A failed parse leaves the shared document empty, so the next call tries again.
    if (!document) {
        logs::error("The built-in level data is missing or damaged");
        return {};
    }
    const int level = Levelselection::Selectedlevel;
    std::vector<LevelRecord> records;
    for (XmlElement& element : document->select(fmt::format("Levels/Level{}", level)))
        records.push_back({level, std::move(element)});
    return records;
}

bool LevelRecord::applies() { return !contains(scenes::current(), "Helplevel"); }

template <class T, class Parse>
bool LevelRecord::read_with(std::string_view attribute, T& field, Parse parse) const {
    const auto text = element_.attribute(attribute);
    // A missing attribute and a failed parse both end as an empty value, which leaves the field
    // untouched; text tells the two apart for the warning.
    const auto value = text ? parse(*text) : std::nullopt;
    if (value)
        field = static_cast<T>(*value);
    else
        logs::warning("Level{}: the attribute {} is {}", level_, attribute, text ? "not a number" : "missing");
    return value.has_value();
}

bool LevelRecord::read(std::string_view attribute, int& field) const { return read_with(attribute, field, parse_int); }

bool LevelRecord::read(std::string_view attribute, float& field) const {
    return read_with(attribute, field, parse_real);
}

// Flags are stored as numbers: 0 becomes false and any other number true.
bool LevelRecord::read(std::string_view attribute, bool& field) const { return read_with(attribute, field, parse_int); }

bool LevelRecord::read(std::string_view attribute, std::string& field) const {
    // Text needs no conversion, so this read succeeds whenever the attribute exists.
    return read_with(attribute, field, [](const std::string& text) { return std::optional(text); });
}
