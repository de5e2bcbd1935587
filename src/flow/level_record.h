#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/device/xml.h"

/// One element of the level data file. An attribute that is missing or is no number leaves its field as it was,
/// with a warning.
class LevelRecord {
public:
    /// The records of the selected level in document order, so that the last one read wins. Usually there is one.
    static std::vector<LevelRecord> selected();
    /// False in the tutorials, which run on the values of their scenes.
    static bool applies();

    /// Each says whether it changed the field.
    bool read(std::string_view attribute, int& field) const;
    bool read(std::string_view attribute, float& field) const;
    bool read(std::string_view attribute, bool& field) const;
    bool read(std::string_view attribute, std::string& field) const;

private:
    LevelRecord(int level, XmlElement element) : level_(level), element_(std::move(element)) {}

    template <class T, class Parse>
    bool read_with(std::string_view attribute, T& field, Parse parse) const;

    int level_;
    XmlElement element_;
};
