#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "platform/device/settings.h"

struct sqlite3;

/// Inside the settings: the database that keeps them between runs.
class SettingsFile {
public:
    using Values = std::map<std::string, settings::Value, std::less<>>;

    /// Reads what the folder holds into `values`. If it can't be written this warns and gives null.
    /// Throws std::runtime_error if another copy of the program has the folder.
    static std::unique_ptr<SettingsFile> open(const std::string& folder, Values& values);
    ~SettingsFile();

    /// Writes, or deletes, all the given keys or none of them. Gives the reason if it fails.
    std::optional<std::string> write(const std::set<std::string>& keys, const Values& values);

private:
    SettingsFile() = default;
    /// These three give the database's result code.
    int connect(const std::string& file, Values& values);
    int read(Values& values);
    int write_key(const std::string& key, const settings::Value* value);
    void disconnect();

    int lock_ = -1;
    sqlite3* database_ = nullptr;
};
