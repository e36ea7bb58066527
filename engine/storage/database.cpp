#include "engine/storage/database.h"

#include <filesystem>

#include "engine/core/text.h"

namespace Engine {
namespace {

std::string UntouchedUri(const std::string& path) {
  const std::string escaped = ReplaceAll(ReplaceAll(ReplaceAll(path, "%", "%25"), "?", "%3F"), "#", "%23");
  // An immutable database needs no log file, but would also ignore the transactions in one.
  std::error_code unreachable;
  return "file:" + escaped + (std::filesystem::exists(path + "-wal", unreachable) ? "?vfs=unix-none" : "?immutable=1");
}

}  // namespace

Database::Database(const std::string& path, Access access) {
  const std::string absolute = std::filesystem::absolute(path).lexically_normal();  // never mistaken for a URI
  sqlite3* connection = nullptr;
  const int result = access == Access::ReadWrite ? sqlite3_open_v2(absolute.c_str(), &connection,
                                                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                                                 : sqlite3_open_v2(UntouchedUri(absolute).c_str(), &connection,
                                                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  connection_.reset(connection);
  Check(result);
  // The file may come from anyone. Its schema runs nothing here: no trigger fires and no view is read, the schema
  // cannot be written by hand, and what it holds may call only functions that are harmless.
  for (const int setting :
       {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_TRUSTED_SCHEMA}) {
    Check(sqlite3_db_config(connection, setting, 0, nullptr));
  }
  Check(sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr));
  Run("PRAGMA trusted_schema = OFF");
  if (access == Access::ReadUntouched) Run("PRAGMA locking_mode = EXCLUSIVE");  // keeps the log's index in memory
}

void Database::Run(const char* sql, StatementVisitor bind, StatementVisitor readRow) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  bind(statement);
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) readRow(statement);
  Check(result);
}

void Database::Check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_DONE) throw DatabaseError(result, sqlite3_errmsg(connection_.get()));
}

}  // namespace Engine
