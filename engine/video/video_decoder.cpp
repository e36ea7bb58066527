#include "engine/video/video_decoder.h"

#include <utility>
#include <vector>

#include "engine/video/video_file.h"

namespace Engine {
namespace {

// Closing a file and its codec can take tens of milliseconds, which no frame should wait for. Each thread is kept
// with its decoder's state, which it lets go of as it ends.
std::vector<std::pair<std::jthread, std::weak_ptr<void>>>& StoppedThreads() {
  static std::vector<std::pair<std::jthread, std::weak_ptr<void>>> threads;
  return threads;
}

}  // namespace

VideoDecoder::VideoDecoder(std::string path)
    : thread_([shared = shared_, path = std::move(path)](std::stop_token stop) {
        Run(stop, *shared, path);
        const std::lock_guard lock(shared->mutex);
        shared->isFinished = true;
      }) {
  // A thread is done with its state once it has let go of it.
  std::erase_if(StoppedThreads(), [](const auto& stopped) { return stopped.second.expired(); });
}

VideoDecoder::~VideoDecoder() {
  thread_.request_stop();
  StoppedThreads().emplace_back(std::move(thread_), std::exchange(shared_, nullptr));
}

void VideoDecoder::JoinStoppedThreads() { StoppedThreads().clear(); }

const VideoPicture* VideoDecoder::front() {
  const std::lock_guard lock(shared_->mutex);
  return shared_->readyCount > 0 ? &shared_->pictures[shared_->first] : nullptr;
}

void VideoDecoder::Pop() {
  const std::lock_guard lock(shared_->mutex);
  shared_->first = (shared_->first + 1) % shared_->pictures.size();
  --shared_->readyCount;
  shared_->hasRoom.notify_one();
}

bool VideoDecoder::hasEnded() {
  const std::lock_guard lock(shared_->mutex);
  return shared_->isFinished && shared_->readyCount == 0;
}

void VideoDecoder::Run(std::stop_token stop, Shared& shared, const std::string& path) {
  const FFmpeg* av = FFmpeg::Load();
  if (!av) return;
  VideoFile file(*av, path);
  while (VideoPicture* picture = AwaitFreePicture(stop, shared)) {
    if (!file.Read(*picture) && !(file.Rewind() && file.Read(*picture))) return;
    const std::lock_guard lock(shared.mutex);
    ++shared.readyCount;
  }
}

VideoPicture* VideoDecoder::AwaitFreePicture(std::stop_token stop, Shared& shared) {
  std::unique_lock lock(shared.mutex);
  shared.hasRoom.wait(lock, stop, [&] { return shared.readyCount < shared.pictures.size(); });
  return stop.stop_requested() ? nullptr
                               : &shared.pictures[(shared.first + shared.readyCount) % shared.pictures.size()];
}

}  // namespace Engine
