#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/host.h"

namespace Engine {

class DataFolderLock;

// Starts the engine on a host, runs its frames and shuts it down. A process has one.
class Application {
 public:
  struct Options {
    std::string assetFolder;
    std::string dataFolder;
    std::string firstScene;                     // empty for an empty scene
    std::vector<std::string> requiredSettings;  // of the deployment, without which a start ends

    std::string id = "app";  // as a store knows it
    std::string name = "App";
    std::string version = "0";
  };

  // Throws std::runtime_error, with one line for the user, when the engine cannot start.
  Application(Host& host, Options options);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // Waits for a frame and runs it, unless the application is paused. False once the application has quit.
  bool RunFrame();

  // Delivers a pause, resume or quit that the host has pending, without running a frame.
  void HandleEvents();

  static Host& host();
  static const Options& options();
  static ScreenSize screenSize() { return host().screenSize(); }
  static void setTargetFrameRate(int framesPerSecond);

  // Takes effect at the end of the frame.
  static void Quit();

  bool isPaused() const { return paused_; }
  bool hasQuit() const { return quitting_; }

 private:
  void SetPaused(bool paused);
  void Simulate();
  void FinishFrame();

  Host& host_;
  const Options options_;
  std::unique_ptr<DataFolderLock> dataFolderLock_;
  std::vector<HostEvent> events_;
  int targetFrameRate_ = 60;
  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace Engine
