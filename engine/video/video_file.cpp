#include "engine/video/video_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Engine {
namespace {

constexpr int64_t kMostPixels = 4096 * 2304;

// Seconds from one picture to the next: the least that a file can claim, and what one that claims nothing gets.
constexpr double kShortestPicture = 1.0 / 240;
constexpr double kUsualPicture = 1.0 / 30;

}  // namespace

VideoFile::VideoFile(const FFmpeg& av, const std::string& path) : av_(av) {
  isOpen_ = packet_ && decoded_ && converted_ && OpenContainer(path) && OpenDecoder();
}

VideoFile::~VideoFile() {
  av_.sws_freeContext(converter_);
  av_.av_frame_free(&converted_);
  av_.av_frame_free(&decoded_);
  av_.av_packet_free(&packet_);
  av_.avcodec_free_context(&decoder_);
  av_.avformat_close_input(&container_);
}

// The file was downloaded. Left to guess its format, FFmpeg would also follow a playlist to other files and hosts.
bool VideoFile::OpenContainer(const std::string& path) {
  const AVInputFormat* mp4 = av_.av_find_input_format("mp4");
  AVDictionary* options = nullptr;
  av_.av_dict_set(&options, "protocol_whitelist", "file", 0);
  const bool isOpen = mp4 && av_.avformat_open_input(&container_, ("file:" + path).c_str(), mp4, &options) == 0;
  av_.av_dict_free(&options);
  return isOpen;
}

bool VideoFile::OpenDecoder() {
  const AVCodec* codec = nullptr;
  const int index = av_.av_find_best_stream(container_, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (index < 0) return false;
  stream_ = container_->streams[index];
  decoder_ = av_.avcodec_alloc_context3(codec);
  if (!decoder_ || av_.avcodec_parameters_to_context(decoder_, stream_->codecpar) < 0) return false;
  decoder_->max_pixels = kMostPixels;
  return av_.avcodec_open2(decoder_, codec, nullptr) == 0;
}

bool VideoFile::Read(VideoPicture& picture) {
  if (!isOpen_ || !Decode() || !Convert(picture)) return false;
  picture.time = TimeOfDecoded();
  return true;
}

bool VideoFile::Rewind() {
  if (!isOpen_ || av_.av_seek_frame(container_, stream_->index, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
  av_.avcodec_flush_buffers(decoder_);
  lastStamp_ = AV_NOPTS_VALUE;
  return true;
}

bool VideoFile::Decode() {
  int result = 0;
  do {
    result = av_.avcodec_receive_frame(decoder_, decoded_);
  } while (result == AVERROR(EAGAIN) && Feed());
  return result == 0;
}

// After the last packet, an empty one makes the decoder give up the pictures that it holds back.
bool VideoFile::Feed() {
  if (av_.av_read_frame(container_, packet_) < 0) return av_.avcodec_send_packet(decoder_, nullptr) == 0;
  const bool isTaken = packet_->stream_index != stream_->index || av_.avcodec_send_packet(decoder_, packet_) == 0;
  av_.av_packet_unref(packet_);
  return isTaken;
}

bool VideoFile::Convert(VideoPicture& picture) {
  const int width = decoded_->width, height = decoded_->height;
  converter_ = av_.sws_getCachedContext(converter_, width, height, static_cast<AVPixelFormat>(decoded_->format), width,
                                        height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  // The converter writes past the end of a row, so it works in a padded frame of its own, which it makes when needed.
  if (converted_->width != width || converted_->height != height) av_.av_frame_unref(converted_);
  if (!converter_ || av_.sws_scale_frame(converter_, converted_, decoded_) < 0) return false;

  picture.width = width;
  picture.height = height;
  picture.pixels.resize(static_cast<size_t>(width) * height);
  for (ptrdiff_t row = 0; row < height; ++row) {
    const uint8_t* fromTop = converted_->data[0] + (height - 1 - row) * converted_->linesize[0];
    std::memcpy(&picture.pixels[row * width], fromTop, width * sizeof(uint32_t));
  }
  return true;
}

double VideoFile::TimeOfDecoded() {
  const int64_t stamp = decoded_->best_effort_timestamp;
  double step = kUsualPicture;
  if (stamp != AV_NOPTS_VALUE && lastStamp_ != AV_NOPTS_VALUE) {
    step = (static_cast<double>(stamp) - static_cast<double>(lastStamp_)) * av_q2d(stream_->time_base);
  } else if (stream_->avg_frame_rate.num > 0) {
    step = av_q2d(av_inv_q(stream_->avg_frame_rate));
  }
  lastStamp_ = stamp;
  if (!std::exchange(isFirstPicture_, false)) time_ += std::max(kShortestPicture, step);
  return time_;
}

}  // namespace Engine
