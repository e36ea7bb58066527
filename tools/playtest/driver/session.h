#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/host/application.h"
#include "engine/host/headless_host.h"
#include "tools/playtest/driver/autopilot.h"

// The whole game on the headless host, handled as a player would. A process has one.
// Points are fractions of the screen from its top left.
class Session {
 public:
  struct Options {
    std::string dataFolder;
    std::string assetFolder;  // empty for the baked assets
    Engine::HeadlessHost::Options host;
  };

  explicit Session(const Options& options);

  // No frame runs while the game is suspended, or after it has quit.
  void Step(int frames = 1);
  // False if `isOver` does not come to hold within that much of the virtual clock.
  bool StepUntil(Engine::FunctionRef<bool()> isOver, double seconds = 20);

  // The game hears of these in the next frame.
  void Down(Engine::Vector2 point);
  void Move(Engine::Vector2 point);
  void Up();

  void Tap(Engine::Vector2 point);
  // Taps the middle of a button or toggle of the top screen; false when it shows none of that name.
  bool Click(std::string_view name);
  void Back();
  void Suspend();
  void Resume(double secondsLater);

  // Goes straight to a new run, past every menu, and steps until the runner is off. False if it never is.
  bool StartRun();

  // From the next run on, every world is made of the named pieces alone, whatever its group; the tutorial stays.
  // Throws std::invalid_argument for an id that the index lacks.
  void PlayOnly(const std::vector<std::string>& ids);

  void SaveScreenshot(const std::string& file);

  // Types from the bottom up.
  std::vector<std::string> screens() const;
  std::string topScreen() const;
  // The blocker or the curtain is up.
  bool isBlocked() const;
  std::vector<std::string> buttons() const;
  bool hasQuit() const { return application_->hasQuit(); }
  bool isSuspended() const { return application_->isPaused(); }
  // Errors and exceptions logged since the process started.
  static int errorCount();

  Engine::HeadlessHost host;
  std::optional<Autopilot> autopilot;
  std::function<void()> afterFrame;

 private:
  void Touch(Engine::HostEvent::Kind kind, Engine::Vector2 point);

  std::optional<Engine::Application> application_;
  std::string dataFolder_;
  std::optional<Engine::Vector2> finger_;
};
