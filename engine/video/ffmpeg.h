#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/host/shared_library.h"

#define ENGINE_FFMPEG_FUNCTIONS(X) \
  X(av_dict_free)                  \
  X(av_dict_set)                   \
  X(av_find_best_stream)           \
  X(av_find_input_format)          \
  X(av_frame_alloc)                \
  X(av_frame_free)                 \
  X(av_frame_unref)                \
  X(av_log_set_level)              \
  X(av_packet_alloc)               \
  X(av_packet_free)                \
  X(av_packet_unref)               \
  X(av_read_frame)                 \
  X(av_seek_frame)                 \
  X(avcodec_alloc_context3)        \
  X(avcodec_flush_buffers)         \
  X(avcodec_free_context)          \
  X(avcodec_open2)                 \
  X(avcodec_parameters_to_context) \
  X(avcodec_receive_frame)         \
  X(avcodec_send_packet)           \
  X(avformat_close_input)          \
  X(avformat_open_input)           \
  X(sws_freeContext)               \
  X(sws_getCachedContext)          \
  X(sws_scale_frame)

namespace Engine {

// The functions of FFmpeg that the engine calls. Its libraries bring more than a hundred others with them, so they are
// opened on first use.
struct FFmpeg {
  // Null, with one warning, when the libraries are not installed. Any thread may ask.
  static const FFmpeg* Load();

  // The versions whose headers this was built with. The first also brings in libavcodec and libavutil.
  ENGINE_FUNCTION_TABLE(ENGINE_FFMPEG_FUNCTIONS, "No video will play",
                        "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                        "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR))
};

}  // namespace Engine
