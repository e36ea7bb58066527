#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace Engine {

class Database;

using PreferenceTable = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

// The preferences on disk: an SQLite database with the table prefs(key TEXT PRIMARY KEY, value).
class PreferenceFile {
 public:
  explicit PreferenceFile(std::string path);
  ~PreferenceFile();

  // A damaged file is moved aside. One that cannot be read for any other reason is left alone, and is then never
  // saved over. Either is logged and gives an empty table.
  PreferenceTable Load();

  // Writes the changed keys, and deletes those of them that `entries` lacks, in one transaction. Throws
  // std::runtime_error when nothing was written.
  void Save(const PreferenceTable& entries, const std::set<std::string>& changedKeys);

 private:
  PreferenceTable LoadIntact();
  void Connect();
  void MoveAside();

  const std::string path_;
  std::unique_ptr<Database> database_;
  bool holdsUnreadSave_ = false;
};

}  // namespace Engine
