#include "engine/video/ffmpeg.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/host/shared_library.h"

namespace Engine {
namespace {

// The versions whose headers this was built with. The first also brings in libavcodec and libavutil.
constexpr const char* kFormatLibrary = "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR);
constexpr const char* kScaleLibrary = "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR);

std::optional<FFmpeg> Open() {
  const SharedLibrary format(kFormatLibrary), scale(kScaleLibrary);
  FFmpeg av;
  bool isWhole = true;
#define ENGINE_FIND(name) isWhole = isWhole && (format.Find(#name, av.name) || scale.Find(#name, av.name));
  ENGINE_FFMPEG_FUNCTIONS(ENGINE_FIND)
#undef ENGINE_FIND

  if (!isWhole) {
    Log::Warning("No video will play until {0} and {1} are installed.", kFormatLibrary, kScaleLibrary);
    return std::nullopt;
  }
  av.av_log_set_level(AV_LOG_QUIET);
  return av;
}

}  // namespace

const FFmpeg* FFmpeg::Load() {
  static const std::optional<FFmpeg> av = Open();
  return av ? &*av : nullptr;
}

}  // namespace Engine
