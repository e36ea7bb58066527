#pragma once

#include "engine/scene/callback_list.h"

namespace Orvane {

// Shows a list of pictures one after the other, in game time. A subclass holds the pictures and whatever shows them.
// A frame lasts at least a millisecond; without a positive speed and frame rate, the current one stays.
class FrameAnimation : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<FrameAnimation>& fields);

  virtual int totalFrames() const = 0;
  bool isPlaying() const { return isPlaying_; }
  bool ready() const { return ready_; }

  int framesPerSecond() const { return fps_; }
  void setFramesPerSecond(int fps);
  float animationSpeed() const { return speed_; }
  void setAnimationSpeed(float speed);
  bool loop() const { return useLoop_; }
  void setLoop(bool loop) { useLoop_ = loop; }

  // From the first frame.
  void Play();
  void Stop() { isPlaying_ = false; }
  void Pause() { isPlaying_ = false; }
  void Resume() { isPlaying_ = true; }
  void Reset();
  void GotoAndStop(int frame);

  void Show() { sceneObject().SetActive(true); }
  void Hide() { sceneObject().SetActive(false); }

  bool useFrameDuration = false;  // each frame's own duration counts, in place of the frame rate
  bool playOnAwake = true;
  Engine::CallbackList onComplete;  // each time the last frame has passed

 protected:
  virtual bool hasTarget() const = 0;
  virtual float DurationOf(int frame) const = 0;
  virtual void Display(int frame) = 0;

  // The animation never moves again.
  void Abandon() { ready_ = hasSprite_ = hasAnimation_ = false; }

 private:
  void Wake() override;
  void Update() override;

  bool HasFrame(int frame) const { return frame >= 0 && frame < totalFrames(); }
  void Advance();
  void TakeFrameTime();
  void SetFrameTime(float seconds);

  int fps_ = 30;
  float speed_ = 1;
  bool useLoop_ = true;

  bool ready_ = false;
  bool isPlaying_ = false;
  bool hasSprite_ = false;     // as found on wake
  bool hasAnimation_ = false;  // likewise
  float frameTime_ = 0;        // infinite while the frame is held
  float deltaTime_ = 0;        // gathered towards the next frame
  int idx_ = 0;
};

}  // namespace Orvane
