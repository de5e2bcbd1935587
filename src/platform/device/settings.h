#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The stored settings: ints, reals and texts by key. All that one frame writes is committed together.
/// A key that is missing, or holds another type, reads as the fallback.
namespace settings {

using Value = std::variant<int, float, std::string>;

bool has(std::string_view key);
int get_int(std::string_view key, int fallback = 0);
float get_real(std::string_view key, float fallback = 0);
std::string get_text(std::string_view key, std::string_view fallback = "");
/// The value with its type; null if the key is missing.
const Value* find(std::string_view key);

void set(std::string_view key, Value value);
inline void set_int(std::string_view key, int value) { set(key, value); }
inline void set_real(std::string_view key, float value) { set(key, value); }
inline void set_text(std::string_view key, std::string value) { set(key, std::move(value)); }
/// Adds to a stored int, stopping at the ends of its range.
void add_int(std::string_view key, int amount);
void remove(std::string_view key);

/// An int array kept as one text. A missing key reads as `count` times `fallback`;
/// a damaged one logs an error and reads as empty.
std::vector<int> get_ints(std::string_view key, int fallback, int count);
void set_ints(std::string_view key, const std::vector<int>& values);

/// Loads the settings kept in a folder. Until then, or if the folder can't be written, they last for this run only.
/// Throws std::runtime_error if another copy of the program is using the folder.
void open(const std::string& folder);
/// Writes what has changed. After a failure the changes are kept and tried again.
void commit();
/// Commits, and forgets everything.
void close();

}  // namespace settings
