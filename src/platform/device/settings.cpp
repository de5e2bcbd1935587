/*
 * Keeps the settings in memory and records which keys changed, so that a commit writes just those.
 * Reads go to `values`; `set` and `remove` alter it and note the key in `changed`; `commit` hands
 * both to the file. With no file open a commit simply forgets the changes, and the values last
 * until `close`.
 */
#include "platform/device/settings.h"

#include <algorithm>

#include "platform/device/settings_file.h"
#include "platform/log.h"

namespace settings {
namespace {

SettingsFile::Values values;
std::set<std::string> changed;
std::unique_ptr<SettingsFile> file;
bool failing = false;

template <class T>
T get(std::string_view key, T fallback) {
    // `get_if` gives null both for a null pointer and for another type, so an int read as a real
    // yields the fallback.
    const T* value = std::get_if<T>(find(key));
    return value ? *value : fallback;
}

}  // namespace

const Value* find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

bool has(std::string_view key) { return find(key); }
int get_int(std::string_view key, int fallback) { return get(key, fallback); }
float get_real(std::string_view key, float fallback) { return get(key, fallback); }
std::string get_text(std::string_view key, std::string_view fallback) { return get(key, std::string(fallback)); }

void set(std::string_view key, Value value) {
    if (const Value* old = find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void add_int(std::string_view key, int amount) {
    const std::int64_t sum = std::int64_t{get_int(key)} + amount;
    set_int(key, static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX)));
}

void remove(std::string_view key) {
    // The key is now in `changed` but not in `values`, which `write` takes as a deletion.
    if (values.erase(std::string(key))) changed.emplace(key);
}

void open(const std::string& folder) {
    // Values set before this are dropped, not carried into the new folder.
    close();
    if (!folder.empty()) file = SettingsFile::open(folder, values);
}

void commit() {
    if (changed.empty()) return;
    const auto fault = file ? file->write(changed, values) : std::nullopt;
    if (!fault) changed.clear();
    // `failing` keeps the warning to one per run of failures, however often the commit is tried
    // again.
    if (fault && !failing) logs::warning("Can't save progress ({}); the game will keep trying", *fault);
    failing = fault.has_value();
}

void close() {
    commit();
    file.reset();
    values.clear();
    changed.clear();
}

}  // namespace settings
