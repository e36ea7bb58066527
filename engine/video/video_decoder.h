#pragma once

#include <array>
#include <condition_variable>
#include <memory>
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

  // Returns at once: the thread stops in its own time, and is joined once it has, by a later decoder or by
  // JoinStoppedThreads.
  ~VideoDecoder();

  // The oldest decoded picture, which stays as it is until Pop. Null when none is ready.
  const VideoPicture* front();
  void Pop();

  // No picture is ready, and none will come.
  bool hasEnded();

  // Waits for the threads of every decoder gone. At shutdown.
  static void JoinStoppedThreads();

 private:
  // What the thread shares with the decoder, and keeps for as long as it runs.
  struct Shared {
    std::mutex mutex;
    std::condition_variable_any hasRoom;
    // A ring. The `readyCount` pictures from `first` on are the main thread's, and the others are the thread's.
    std::array<VideoPicture, 4> pictures;
    size_t first = 0, readyCount = 0;
    bool isFinished = false;
  };

  static void Run(std::stop_token stop, Shared& shared, const std::string& path);
  static VideoPicture* AwaitFreePicture(std::stop_token stop, Shared& shared);

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::jthread thread_;
};

}  // namespace Engine
