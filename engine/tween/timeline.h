#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

// What a Tween names. Killing it only retires it; the memory goes between updates, so its callbacks may do anything.
class Timeline : public Object {
 public:
  // `show` is handed the eased progress, and may be empty.
  static Timeline& Start(Owner owner, float duration, std::function<void(float)> show);
  static void AdvanceAll();
  static void KillAll(Owner owner);
  static void Clear();

  void Adopt(float time, Timeline& part);
  bool isLive() const { return isAlive() && owner_.isAlive(); }

  Ease ease = Ease::Default;
  bool ignoresTimeScale = false;
  bool isPaused = false;
  std::function<void()> onComplete;

 private:
  struct Part {
    float start;
    std::unique_ptr<Timeline> timeline;
  };

  Timeline(Owner owner, float duration, std::function<void(float)> show);

  void Advance();
  void SeekAsPart(float time);
  bool Seek(double time);
  void Show(float progress);
  void ShowParts(float time);

  const Owner owner_;
  const int64_t startFrame_;
  const std::function<void(float)> show_;
  float duration_;
  std::vector<Part> parts_;  // by start time
  double time_ = 0;
  float partsTime_ = 0;
  bool hasBegun_ = false;
  bool isOver_ = false;
};

}  // namespace Engine
