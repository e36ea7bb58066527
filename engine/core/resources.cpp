/*
 * Finds, reads and lists asset files beneath one folder, and keeps loaded assets in a table by
 * type and path. Reset sets the folder and empties the table. ReadBytes and ReadData go to the
 * disk on each call; only Cached consults the table.
 */
#include "engine/core/resources.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/read_file.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

std::string assetFolder;
// The type is part of the key, so one path can be loaded as two types. std::less<> lets a
// string_view be looked up without building a string.
std::unordered_map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> loaded;

}  // namespace

const std::string& Resources::folder() { return assetFolder; }

void Resources::ReportMissingFiles() {
  const std::optional<std::string> manifest = ReadFile(assetFolder + "/manifest");
  if (!manifest) return;
  for (const std::string_view file : Split(*manifest, "\n")) {
    if (file.empty()) continue;
    const std::string path = (assetFolder + '/').append(file);
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(path, unreadable) || access(path.c_str(), R_OK) != 0) {
      Log::Error("The asset {0} is missing or cannot be read, from {1}: install the game again.", file, assetFolder);
    }
  }
}

std::optional<std::string> Resources::ReadBytes(std::string_view file) {
  // Refuses ".." as a whole segment, which could lead out of the folder; a name such as "a..b"
  // passes.
  if (std::ranges::count(Split(file, "/"), "..") > 0) return std::nullopt;
  return ReadFile((assetFolder + '/').append(file));
}

std::optional<DataNode> Resources::ReadData(std::string_view file) {
  const std::optional<std::string> text = ReadBytes(file);
  if (!text) return std::nullopt;
  return DataNode::Parse(*text, std::string(file));
}

std::vector<std::string> Resources::List(std::string_view subfolder, std::string_view extension) {
  const auto root = std::filesystem::path(assetFolder) / subfolder;
  std::vector<std::string> paths;
  std::error_code missingFolder;
  // With an error code, a missing folder gives an empty list instead of an exception.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missingFolder)) {
    if (entry.path().extension() == extension)
      paths.push_back(entry.path().lexically_relative(root).replace_extension());
  }
  // Directory order is unspecified; sorting makes it repeatable.
  std::ranges::sort(paths);
  return paths;
}

// Catches DataError alone; other exceptions pass through to the caller.
bool Resources::LogDataError(FunctionRef<void()> load) {
  try {
    load();
    return true;
  } catch (const DataError& error) {
    Log::Error(error.what());
    return false;
  }
}

void Resources::Reset(std::string folder) {
  // Assets that are still shared elsewhere outlive the table's own pointers.
  loaded.clear();
  assetFolder = std::move(folder);
}

std::shared_ptr<void> Resources::Cached(std::type_index type, std::string_view path,
                                        FunctionRef<std::shared_ptr<void>()> load) {
  // This reference stays valid even if `load` adds another type to the table, as unordered_map
  // never moves its elements.
  auto& assets = loaded[type];
  if (const auto found = assets.find(path); found != assets.end()) return found->second;
  std::shared_ptr<void> asset = load();
  // A failed load is not remembered, so the next call tries again.
  if (asset) assets.emplace(path, asset);
  return asset;
}

}  // namespace Engine
