#include "engine/video/ffmpeg.h"

#include <optional>

#include "engine/host/shared_library.h"

namespace Engine {
namespace {

// The versions whose headers this was built with. The first also brings in libavcodec and libavutil.
constexpr const char* kFormatLibrary = "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR);
constexpr const char* kScaleLibrary = "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR);

std::optional<FFmpeg> Open() {
  SharedLibrary libraries({kFormatLibrary, kScaleLibrary});
  FFmpeg av;
#define ENGINE_FIND(name) libraries.Find(#name, av.name);
  ENGINE_FFMPEG_FUNCTIONS(ENGINE_FIND)
#undef ENGINE_FIND
  if (!libraries.IsWhole("No video will play")) return std::nullopt;
  av.av_log_set_level(AV_LOG_QUIET);
  return av;
}

}  // namespace

const FFmpeg* FFmpeg::Load() {
  static const std::optional<FFmpeg> av = Open();
  return av ? &*av : nullptr;
}

}  // namespace Engine
