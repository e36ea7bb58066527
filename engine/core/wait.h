#pragma once

#include <functional>
#include <utility>

// What a routine can yield. Every wait has a constructor, because g++ 12 destroys the members of an aggregate
// temporary in a co_yield twice.
namespace Engine {

// A wait that is asked once a frame, from the frame after the yield on, whether it still holds.
class CustomWait {
 public:
  virtual ~CustomWait() = default;
  virtual bool keepWaiting() = 0;
};

// Holds no progress of its own, so any number of routines can yield the same one.
class Wait {
 public:
  enum class Kind { NextFrame, EndOfFrame, FixedUpdate, Seconds, SecondsRealtime, Custom };

  constexpr explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
  explicit Wait(CustomWait& custom) : kind(Kind::Custom), custom(&custom) {}

  Kind kind;
  float seconds = 0;
  CustomWait* custom = nullptr;
};

struct NextFrame : Wait {
  constexpr NextFrame() : Wait(Kind::NextFrame) {}
};

// After drawing. Yielded during that phase, it waits for the end of the next frame.
struct WaitForEndOfFrame : Wait {
  constexpr WaitForEndOfFrame() : Wait(Kind::EndOfFrame) {}
};

struct WaitForFixedUpdate : Wait {
  constexpr WaitForFixedUpdate() : Wait(Kind::FixedUpdate) {}
};

// Game time, and at least until the next frame.
struct WaitForSeconds : Wait {
  constexpr explicit WaitForSeconds(float duration) : Wait(Kind::Seconds, duration) {}
};

struct WaitForSecondsRealtime : Wait {
  constexpr explicit WaitForSecondsRealtime(float duration) : Wait(Kind::SecondsRealtime, duration) {}
};

class WaitUntil : public CustomWait {
 public:
  explicit WaitUntil(std::function<bool()> isOver) : isOver_(std::move(isOver)) {}
  bool keepWaiting() override { return !isOver_(); }

 private:
  std::function<bool()> isOver_;
};

}  // namespace Engine
