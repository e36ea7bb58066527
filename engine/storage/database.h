#pragma once

#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/function_ref.h"

namespace Engine {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, const std::string& message) : runtime_error(message), code_(code) {}

  // The fault lies in the file's content, and not in the disk or the access to it.
  bool isDamage() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR; }

 private:
  int code_;
};

// One SQLite connection. Every failure throws DatabaseError.
class Database {
 public:
  enum class Access {
    ReadWrite,
    // Creates no file, not even a lock or an index of the log, so it works on a full or read-only disk.
    ReadUntouched
  };
  using StatementVisitor = FunctionRef<void(sqlite3_stmt*)>;

  Database(const std::string& path, Access access);

  void Run(const char* sql, StatementVisitor bind = Ignore(), StatementVisitor readRow = Ignore());

 private:
  struct Ignore {
    void operator()(sqlite3_stmt*) const {}
  };

  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_{nullptr, sqlite3_close};
};

}  // namespace Engine
