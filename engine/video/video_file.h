#pragma once

#include <string>

#include "engine/video/ffmpeg.h"
#include "engine/video/video_picture.h"

namespace Engine {

// Reads the pictures of an MP4 file in order. Any other file, whatever FFmpeg could make of it, has none.
class VideoFile {
 public:
  VideoFile(const FFmpeg& av, const std::string& path);
  VideoFile(const VideoFile&) = delete;
  VideoFile& operator=(const VideoFile&) = delete;
  ~VideoFile();

  // Reuses the picture's memory. False at the end, or where the file is damaged.
  bool Read(VideoPicture& picture);

  // The pictures come again, and their times go on rising.
  bool Rewind();

 private:
  bool OpenContainer(const std::string& path);
  bool OpenDecoder();
  bool Decode();
  bool Feed();
  bool Convert(VideoPicture& picture);
  double TimeOfDecoded();

  const FFmpeg& av_;
  AVFormatContext* container_ = nullptr;
  AVStream* stream_ = nullptr;
  AVCodecContext* decoder_ = nullptr;
  SwsContext* converter_ = nullptr;
  AVPacket* packet_ = av_.av_packet_alloc();
  AVFrame* decoded_ = av_.av_frame_alloc();
  AVFrame* converted_ = av_.av_frame_alloc();
  bool isOpen_ = false;

  double time_ = 0;
  int64_t lastStamp_ = AV_NOPTS_VALUE;
  bool isFirstPicture_ = true;
};

}  // namespace Engine
