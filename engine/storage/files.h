#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Files outside the assets, by full path. What cannot be done throws std::system_error.
class Files {
 public:
  // Where the application keeps what it writes, and where its shipped data files lie.
  static const std::string& dataFolder();
  static std::string shippedFolder();

  // An absolute `path` replaces the folder.
  static std::string Join(std::string_view folder, std::string_view path);

  static bool Exists(const std::string& file);

  // Nothing when the file is missing or cannot be read.
  static std::optional<std::string> Read(const std::string& file);

  // Whole or not at all: on failure, or a crash halfway, the old content stays. The folder must exist.
  static void Write(const std::string& file, std::string_view bytes);
  // The same, but without waiting for the disk to have it: for a copy of what can be read again from elsewhere, which
  // a loss of power may leave empty or as it was, never in part.
  static void WriteCopy(const std::string& file, std::string_view bytes);

  // With any missing parents.
  static void CreateFolder(const std::string& folder);

  // What is not there is no failure.
  static void Remove(const std::string& file);
  static void RemoveFilesDirectlyIn(const std::string& folder);
};

}  // namespace Engine
