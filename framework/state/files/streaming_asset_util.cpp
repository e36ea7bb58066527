/*
 * Serves reads from a copy in the data folder, and fills that copy from the shipped file when
 * there is none. Writes, removals and existence checks work on the data folder alone. Text and
 * bytes take the same path, with no conversion between them.
 */
#include "framework/state/files/streaming_asset_util.h"

#include "engine/storage/files.h"
#include "framework/state/files/file_access.h"

namespace Orvane {
namespace {

using Engine::Files;

std::string InDataFolder(std::string_view path) { return Files::Join(Files::dataFolder(), path); }

}  // namespace

std::optional<std::string> StreamingAssetUtil::ReadText(std::string_view filepath, bool clean) {
  return ReadBytes(filepath, clean);
}

std::optional<std::string> StreamingAssetUtil::ReadBytes(std::string_view filepath, bool clean) {
  // This also drops whatever WriteBytes put there, so the shipped content is read again.
  if (clean) RemoveFile(filepath);
  // The copy wins over the shipped file, so a changed shipped file shows only once the copy is
  // gone.
  if (std::optional<std::string> copy = Files::Read(InDataFolder(filepath))) return copy;
  std::optional<std::string> shipped = Files::Read(Files::Join(Files::shippedFolder(), filepath));
  // For a file that is not shipped, this call returns nothing, but once the empty copy is written
  // the next call returns an empty string.
  FileAccess::WriteCopy(InDataFolder(filepath), shipped.value_or(""));
  return shipped;
}

std::string StreamingAssetUtil::WriteText(std::string_view filepath, std::string_view content) {
  return WriteBytes(filepath, content);
}

std::string StreamingAssetUtil::WriteBytes(std::string_view filepath, std::string_view content) {
  return FileAccess::Write(InDataFolder(filepath), content);
}

void StreamingAssetUtil::CreateDirectory(std::string_view path) { FileAccess::CreateFolder(InDataFolder(path)); }
void StreamingAssetUtil::RemoveFile(std::string_view filepath) { FileAccess::Remove(InDataFolder(filepath)); }
void StreamingAssetUtil::RemoveFiles(std::string_view path) { FileAccess::RemoveFilesDirectlyIn(InDataFolder(path)); }

StreamingAssetUtil::LocationType StreamingAssetUtil::GetLocations(std::string_view path) {
  return Files::Exists(InDataFolder(path)) ? LocationType::PersistentData : LocationType::None;
}

}  // namespace Orvane
