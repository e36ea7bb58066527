#pragma once

#include <string>
#include <string_view>

// What the file providers share. Paths are full ones. A failure is reported to analytics and the caller goes on, so
// that the game can be played from a full or read-only disk.
namespace Orvane::FileAccess {

// Returns `file`.
std::string Write(std::string file, std::string_view content);
// The same for a copy of a shipped file, which need not reach the disk before the game goes on.
std::string WriteCopy(std::string file, std::string_view content);
void CreateFolder(const std::string& folder);

void Remove(const std::string& file);
void RemoveFilesDirectlyIn(const std::string& folder);

}  // namespace Orvane::FileAccess
