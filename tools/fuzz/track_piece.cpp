// A piece file, checked as the library checks it and then placed in every world as the builder places it.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/text.h"
#include "game/core/track/track_library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> records = ParseTrackPiece(text, "fuzzed");
  // What passed the check must never throw later, when the track is built.
  for (int worldId = 1; worldId <= 4; ++worldId) {
    for (const std::string& record : records) {
      MapObjectInfo::Create(worldId, Engine::Vector3(1, 0, -1), Engine::Split(record, "|"));
    }
  }
  return 0;
}
