#include "engine/video/video_decoder.h"

#include "engine/video/video_file.h"

namespace Engine {

VideoDecoder::VideoDecoder(std::string path)
    : thread_([this, path = std::move(path)](std::stop_token stop) {
        Run(stop, path);
        const std::lock_guard lock(mutex_);
        isFinished_ = true;
      }) {}

const VideoPicture* VideoDecoder::front() {
  const std::lock_guard lock(mutex_);
  return readyCount_ > 0 ? &pictures_[first_] : nullptr;
}

void VideoDecoder::Pop() {
  const std::lock_guard lock(mutex_);
  first_ = (first_ + 1) % pictures_.size();
  --readyCount_;
  hasRoom_.notify_one();
}

bool VideoDecoder::hasEnded() {
  const std::lock_guard lock(mutex_);
  return isFinished_ && readyCount_ == 0;
}

void VideoDecoder::Run(std::stop_token stop, const std::string& path) {
  const FFmpeg* av = FFmpeg::Load();
  if (!av) return;
  VideoFile file(*av, path);
  while (VideoPicture* picture = AwaitFreePicture(stop)) {
    if (!file.Read(*picture) && !(file.Rewind() && file.Read(*picture))) return;
    const std::lock_guard lock(mutex_);
    ++readyCount_;
  }
}

VideoPicture* VideoDecoder::AwaitFreePicture(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  hasRoom_.wait(lock, stop, [&] { return readyCount_ < pictures_.size(); });
  return stop.stop_requested() ? nullptr : &pictures_[(first_ + readyCount_) % pictures_.size()];
}

}  // namespace Engine
