#pragma once

#include "engine/ui/widgets/image.h"

namespace Engine {

// Shows in turn, by real time, the sprites whose names share a prefix, on the image of its object, which takes each
// sprite's size.
class AtlasAnimation : public Behaviour {
 public:
  static void Describe(Fields<AtlasAnimation>& fields);

  bool isPlaying() const { return isActive_; }
  void Play() { isActive_ = true; }
  void Pause() { isActive_ = false; }

  std::string prefix;
  int framesPerSecond = 30;
  bool loop = true;

 protected:
  void Start() override;
  void Update() override;

  // The last frame has passed.
  virtual void OnComplete() {}
  void Advance(float seconds);

 private:
  void ShowFrame();

  Ref<Image> image_;
  std::vector<std::string> spriteNames_;
  bool isActive_ = true;
  float gathered_ = 0;  // seconds
  size_t index_ = 0;
};

}  // namespace Engine
