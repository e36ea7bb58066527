#pragma once

#include <array>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "engine/video/video_picture.h"

namespace Engine {

// Decodes a file a few pictures ahead on a thread of its own, so that no frame pays for it. Call it on the main thread.
class VideoDecoder {
 public:
  // Starts over at the end of the file.
  explicit VideoDecoder(std::string path);

  // The oldest decoded picture, which stays as it is until Pop. Null when none is ready.
  const VideoPicture* front();
  void Pop();

  // No picture is ready, and none will come.
  bool hasEnded();

 private:
  void Run(std::stop_token stop, const std::string& path);
  VideoPicture* AwaitFreePicture(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any hasRoom_;
  // A ring. The `readyCount_` pictures from `first_` on are the main thread's, and the others are the decoder's.
  std::array<VideoPicture, 4> pictures_;
  size_t first_ = 0, readyCount_ = 0;
  bool isFinished_ = false;
  std::jthread thread_;  // last, so that it is joined before the others go
};

}  // namespace Engine
