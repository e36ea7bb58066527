// The track index and the tutorial's entry, as the shipped data files or a damaged copy of them hold them.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/core/track/track_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // What is kept must be fit to build a track from.
  const auto check = [](const TrackInfo& info) {
    if (info.id.empty() || info.startDirectionIndex < 0 || info.startDirectionIndex > 3 || info.length < 2)
      std::abort();
  };
  for (const auto& [level, infos] : ParseTrackIndex(text)) {
    for (const TrackInfo& info : infos) check(info);
  }
  if (const auto tutorial = ParseTutorialInfo(text)) check(*tutorial);
  return 0;
}
