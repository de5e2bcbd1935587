/*
 * Stores the settings as rows of one SQLite table and guards their folder against a second running
 * copy. `open` takes the lock, connects and reads the rows into the caller's map; a damaged
 * database is renamed and a new one started. `write` later puts the changed keys through
 * `write_key` inside one transaction. SQLite's result codes are passed along, and the first
 * failure keeps the remaining steps from running.
 */
#include "platform/device/settings_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

int execute(sqlite3* database, const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }

std::string text_at(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

// The `value` column has no declared type, so a value comes back with the type it was bound as.
// Numbers out of range are clamped, 3000000000 to 2147483647 for instance; casting too large a
// double to float would be undefined.
settings::Value value_at(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), INT32_MIN, INT32_MAX));
        case SQLITE_FLOAT: return static_cast<float>(std::clamp(sqlite3_column_double(row, column), -3e38, 3e38));
        default: return text_at(row, column);
    }
}

/// SQLITE_ERROR is what a database with some other table of our table's name gives.
bool means_damage(int result) { return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR; }

/// Renames a damaged file, with its journal, to a name that is not taken.
bool set_aside(const std::string& file) {
    std::error_code fault;
    std::string kept = file + ".damaged";
    for (int n = 2; fs::exists(kept, fault); ++n) kept = fmt::format("{}.damaged-{}", file, n);
    // The main file goes last, so that `fault` ends up telling about it alone; the other two are
    // often absent.
    for (const char* ending : {"-wal", "-shm", ""}) fs::rename(file + ending, kept + ending, fault);
    if (!fault) logs::warning("The settings file is damaged. It is kept as {}, and the game starts afresh", kept);
    return !fault;
}

}  // namespace

std::unique_ptr<SettingsFile> SettingsFile::open(const std::string& folder, Values& values) {
    std::error_code ignored;  // opening the file says what is wrong
    fs::create_directories(folder, ignored);

    std::unique_ptr<SettingsFile> self(new SettingsFile);
    // The lock belongs to this descriptor and lasts until it is closed; O_CLOEXEC keeps started
    // programs from inheriting it.
    self->lock_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Just a lock held elsewhere throws; a file system that can't lock is tolerated.
    if (self->lock_ >= 0 && flock(self->lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("Another copy of the game is already using " + folder);

    const std::string file = fs::absolute(fs::path(folder) / "settings.db", ignored);
    int result = self->connect(file, values);
    if (means_damage(result)) {
        self->disconnect();
        // Reading may have got through some rows before it met the damage.
        values.clear();
        if (set_aside(file)) result = self->connect(file, values);
    }
    if (result == SQLITE_OK) return self;
    logs::warning("Can't write to {} ({}), so progress will not be kept", folder, sqlite3_errstr(result));
    return nullptr;
}

SettingsFile::~SettingsFile() {
    // The database is closed while the lock is still held, so another copy can't open it too
    // early.
    disconnect();
    if (lock_ >= 0) close(lock_);
}

// Also needed after a failed `sqlite3_open`, which can still leave a handle to free. Statements
// must be finalized by then, or SQLite refuses to close.
void SettingsFile::disconnect() {
    sqlite3_close(database_);
    database_ = nullptr;
}

int SettingsFile::connect(const std::string& file, Values& values) {
    int result = sqlite3_open(file.c_str(), &database_);
    // The exclusive mode needs no shared-memory file, so the settings can still be read on a full disk.
    if (result == SQLITE_OK)
        result = execute(database_,
                         "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                         "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    if (result == SQLITE_OK) result = read(values);
    // Checked after reading, so a database that can be read but not written still fills `values`
    // for this run.
    return result == SQLITE_OK && sqlite3_db_readonly(database_, "main") ? SQLITE_READONLY : result;
}

int SettingsFile::read(Values& values) {
    const Statement rows = prepare(database_, "SELECT key, value FROM settings");
    if (!rows) return sqlite3_errcode(database_);
    int result;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values[text_at(rows.get(), 0)] = value_at(rows.get(), 1);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

// A null value deletes the key; `get_if` then gives null each time and no second place is bound.
int SettingsFile::write_key(const std::string& key, const settings::Value* value) {
    const Statement statement =
        prepare(database_, value ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
    if (!statement) return sqlite3_errcode(database_);
    const auto bind_text = [&](int place, const std::string& text) {
        // SQLITE_STATIC means that SQLite makes no copy, so the texts must live until the
        // statement has run, as the caller's do.
        sqlite3_bind_text(statement.get(), place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    };
    bind_text(1, key);
    if (const auto* whole = std::get_if<int>(value)) sqlite3_bind_int(statement.get(), 2, *whole);
    if (const auto* real = std::get_if<float>(value)) sqlite3_bind_double(statement.get(), 2, *real);
    if (const auto* text = std::get_if<std::string>(value)) bind_text(2, *text);
    const int result = sqlite3_step(statement.get());
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::optional<std::string> SettingsFile::write(const std::set<std::string>& keys, const Values& values) {
    int result = execute(database_, "BEGIN");
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        if (result == SQLITE_OK) result = write_key(key, found == values.end() ? nullptr : &found->second);
    }
    if (result == SQLITE_OK) result = execute(database_, "COMMIT");
    if (result == SQLITE_OK) return {};
    // Also runs after a failed COMMIT, which could leave the transaction open and make the next
    // BEGIN fail.
    execute(database_, "ROLLBACK");
    return sqlite3_errstr(result);
}
