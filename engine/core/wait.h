#pragma once

#include <functional>
#include <type_traits>

// What a routine can yield. Every wait has a constructor, because g++ 12 destroys the members of an aggregate
// temporary in a co_yield twice. It does the same to a lambda's captures, so a lambda written inside a co_yield
// captures by reference.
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
  enum class Kind { NextFrame, EndOfFrame, Seconds, SecondsRealtime, Custom };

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

// Game time, and at least until the next frame.
struct WaitForSeconds : Wait {
  constexpr explicit WaitForSeconds(float duration) : Wait(Kind::Seconds, duration) {}
};

struct WaitForSecondsRealtime : Wait {
  constexpr explicit WaitForSecondsRealtime(float duration) : Wait(Kind::SecondsRealtime, duration) {}
};

class WaitUntil : public CustomWait {
 public:
  template <class Test>
  explicit WaitUntil(Test isOver) : isOver_(isOver) {
    static_assert(std::is_trivially_destructible_v<Test>,
                  "Capture by reference: the routine's locals outlive the wait.");
  }

  bool keepWaiting() override { return !isOver_(); }

 private:
  std::function<bool()> isOver_;
};

}  // namespace Engine
