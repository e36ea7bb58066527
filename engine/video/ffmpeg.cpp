/*
 * Opens the libraries on the first call and keeps the outcome, so a failure is not tried again.
 */
#include "engine/video/ffmpeg.h"

#include <optional>

namespace Engine {

const FFmpeg* FFmpeg::Load() {
  static const std::optional<FFmpeg> av = [] {
    FFmpeg opened;
    if (!opened.Open()) return std::optional<FFmpeg>();
    opened.av_log_set_level(AV_LOG_QUIET);
    return std::optional(opened);
  }();
  return av ? &*av : nullptr;
}

}  // namespace Engine
