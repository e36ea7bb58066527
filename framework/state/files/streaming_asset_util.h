#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// The shipped data files, read through a copy in the data folder, and other files there. Paths are relative to that
// folder unless they are absolute. Bytes travel as std::string. A failed write is reported to analytics, never thrown.
class StreamingAssetUtil {
 public:
  enum class LocationType { None = 0, PersistentData = 1, StreamingAssets = 2 };

  // `clean` drops the copy first. A file that is not shipped gives nothing, and leaves an empty copy for later reads.
  static std::optional<std::string> ReadText(std::string_view filepath, bool clean = false);
  static std::optional<std::string> ReadBytes(std::string_view filepath, bool clean = false);

  // Both return the full path.
  static std::string WriteText(std::string_view filepath, std::string_view content);
  static std::string WriteBytes(std::string_view filepath, std::string_view content);

  static void CreateDirectory(std::string_view path);
  static void RemoveFile(std::string_view filepath);
  // Only the files directly inside.
  static void RemoveFiles(std::string_view path);

  // Only the copy counts.
  static LocationType GetLocations(std::string_view path);
  static bool IsExists(std::string_view path) { return GetLocations(path) != LocationType::None; }
};

}  // namespace Orvane
