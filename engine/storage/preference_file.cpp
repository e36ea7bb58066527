/*
 * Keeps a table of ints, floats and texts by key in one SQLite file. Load uses a connection of its
 * own, checks the database before reading it, and gives an empty table when the file is missing,
 * damaged or unreadable. Save connects at its first call, keeps that connection, and writes just
 * the changed keys in one transaction. The two share holdsUnreadSave_, which makes Save refuse
 * while a file that could not be read still lies at the path, so Load has to come first.
 */
#include "engine/storage/preference_file.h"

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/database.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A NULL gives an empty text. The length is asked for after the text, as SQLite advises, and
// counts bytes, so a zero byte inside the text does not cut it short.
std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// A value that this store could not have written is passed over.
void ReadEntry(sqlite3_stmt* row, PreferenceTable& entries) {
  // Asked before any value is fetched, because fetching may convert the value and leave its type
  // undefined.
  const int kind = sqlite3_column_type(row, 1);
  if (kind == SQLITE_TEXT) {
    entries[TextAt(row, 0)] = TextAt(row, 1);
  } else if (kind == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, 1))) {
    // An integer outside the range of int, such as 3000000000, is skipped rather than cut down to
    // a wrong number.
    entries[TextAt(row, 0)] = sqlite3_column_int(row, 1);
  } else if (const double real = sqlite3_column_double(row, 1);
             kind == SQLITE_FLOAT && (std::abs(real) <= FLT_MAX || std::isinf(real))) {
    // A finite real beyond the range of float, such as 1e39, does not get here, as its conversion
    // would be undefined. Infinities do convert, and are kept.
    entries[TextAt(row, 0)] = static_cast<float>(real);
  }
}

// The integrity check runs before anything is taken from the tables. It stops at the first fault
// and gives the single row "ok" when there is none. Throwing from the row visitor is fine, since
// Run's finalizer still releases the statement.
PreferenceTable ReadAll(Database& database) {
  const auto noParameters = [](sqlite3_stmt*) {};
  database.Run("PRAGMA integrity_check(1)", noParameters, [](sqlite3_stmt* row) {
    if (TextAt(row, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "it fails its integrity check");
  });
  // A first start that was cut short leaves a database without the table.
  bool hasTable = false;
  database.Run("SELECT 1 FROM sqlite_master WHERE name = 'prefs'", noParameters,
               [&](sqlite3_stmt*) { hasTable = true; });
  PreferenceTable entries;
  if (hasTable) database.Run("SELECT key, value FROM prefs", noParameters, [&](auto* row) { ReadEntry(row, entries); });
  return entries;
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  // SQLITE_STATIC makes no copy, so the text must outlive the statement. It does here: the key and
  // the entry belong to the caller of Run, which finalizes the statement before it returns.
  sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void WriteEntry(Database& database, const PreferenceTable& entries, const std::string& key) {
  const auto entry = entries.find(key);
  // A changed key that is no longer in the table was removed, so its row goes too.
  if (entry == entries.end()) {
    return database.Run("DELETE FROM prefs WHERE key = ?", [&](sqlite3_stmt* statement) { Bind(statement, 1, key); });
  }
  database.Run("INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)", [&](sqlite3_stmt* statement) {
    Bind(statement, 1, key);
    // The type held by the entry picks the Bind overload, and thereby the kind of value that
    // ReadEntry finds later.
    std::visit([&](const auto& value) { Bind(statement, 2, value); }, entry->second);
  });
}

}  // namespace

PreferenceFile::PreferenceFile(std::string path) : path_(std::move(path)) {}
PreferenceFile::~PreferenceFile() = default;

PreferenceTable PreferenceFile::Load() {
  std::error_code unreachable;
  // Only a file known to be absent counts as a first start. Any other trouble goes on to the open,
  // whose failure then blocks saving.
  if (fs::status(path_, unreachable).type() == fs::file_type::not_found) return {};
  try {
    return LoadIntact();
  } catch (const DatabaseError& error) {
    // Set before the move, which clears it again if the damaged file is out of the way. A file
    // that merely cannot be read stays where it is, and the flag with it.
    holdsUnreadSave_ = true;
    Log::Error("{0} {1}: {2}", path_, error.isDamage() ? "is damaged" : "cannot be read", error.what());
    if (error.isDamage()) MoveAside();
    return {};
  }
}

// Reading leaves the files exactly as they are, so that a damaged save is kept as it was found. Only the journal of an
// interrupted first start needs a connection that may write, to roll it back.
PreferenceTable PreferenceFile::LoadIntact() {
  std::error_code unreachable;
  const bool wasInterrupted = fs::exists(path_ + "-journal", unreachable);
  Database database(path_, wasInterrupted ? Database::Access::ReadWrite : Database::Access::ReadUntouched);
  return ReadAll(database);
}

void PreferenceFile::Save(const PreferenceTable& entries, const std::set<std::string>& changedKeys) {
  if (holdsUnreadSave_) throw std::runtime_error(path_ + " could not be read at the start.");
  try {
    if (!database_) Connect();
    // Takes the write lock at the start, so another writer is met before any entry is changed. The
    // keys are then stored together or not at all.
    database_->Run("BEGIN IMMEDIATE");
    for (const std::string& key : changedKeys) WriteEntry(*database_, entries, key);
    database_->Run("COMMIT");
  } catch (const DatabaseError& error) {
    // Without a connection, the next Save connects anew.
    database_.reset();  // rolls back
    throw std::runtime_error(path_ + ": " + error.what());
  }
}

void PreferenceFile::Connect() {
  database_ = std::make_unique<Database>(path_, Database::Access::ReadWrite);
  // In WAL mode this does without a sync at each commit: a loss of power may undo the latest
  // saves, but does not corrupt the database.
  database_->Run("PRAGMA synchronous = NORMAL");
  database_->Run("PRAGMA journal_mode = WAL");
  // The value column has no declared type, so SQLite stores integers, reals and texts as they were
  // bound.
  database_->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

void PreferenceFile::MoveAside() {
  std::error_code error;
  std::string aside;
  // Looks for the first free number: if ".damaged-1" exists, the file becomes ".damaged-2", and
  // earlier damaged saves are kept.
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
    aside = Format("{0}.damaged-{1}", path_, number);
  // The database goes last, so that its log is never left behind for a new one to find.
  for (const char* suffix : {"-wal", "-shm", "-journal", ""}) fs::rename(path_ + suffix, aside + suffix, error);
  // Each rename sets or clears the error, so what counts is the last one, of the database itself.
  // A missing "-wal" or "-journal" does not matter.
  holdsUnreadSave_ = static_cast<bool>(error);
}

}  // namespace Engine
