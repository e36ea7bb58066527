/*
 * Maps the given paths into the data folder and hands the work on: reads and existence checks go
 * straight to Files, while changes go through FileAccess, which reports failures and continues.
 */
#include "framework/state/files/persistent_asset_provider.h"

#include "engine/storage/files.h"
#include "framework/state/files/file_access.h"

namespace Orvane {

using Engine::Files;
using Storage = PersistentAssetProviderStroage;

std::string Storage::GetRealPath(std::string_view filepath) {
  // A path that already begins with the data folder is kept, so a path returned by a write can be
  // passed in again. With the folder "/data", "/data/a.txt" stays as it is and "a.txt" is joined
  // to the folder.
  return filepath.starts_with(Files::dataFolder()) ? std::string(filepath) : Files::Join(Files::dataFolder(), filepath);
}

bool Storage::IsExists(std::string_view path) { return Files::Exists(GetRealPath(path)); }
void Storage::CreateDirectory(std::string_view path) { FileAccess::CreateFolder(GetRealPath(path)); }
void Storage::RemoveFile(std::string_view filepath) { FileAccess::Remove(GetRealPath(filepath)); }
void Storage::RemoveFiles(std::string_view path) { FileAccess::RemoveFilesDirectlyIn(GetRealPath(path)); }

// Text is the file's bytes, with no decoding or line-ending change here.
std::optional<std::string> Storage::ReadText(std::string_view filepath) { return ReadBytes(filepath); }
std::optional<std::string> Storage::ReadBytes(std::string_view filepath) { return Files::Read(GetRealPath(filepath)); }

std::string Storage::WriteText(std::string_view filepath, std::string_view content) {
  return WriteBytes(filepath, content);
}

std::string Storage::WriteBytes(std::string_view filepath, std::string_view content) {
  return FileAccess::Write(GetRealPath(filepath), content);
}

}  // namespace Orvane
