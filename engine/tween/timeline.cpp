#include "engine/tween/timeline.h"

#include <algorithm>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// Frame times are summed with rounding; this much short of the end counts as the end, or a tween would run a frame
// over.
constexpr double kTimeSlack = 1e-5;

// In the order they were started. One that a sequence has taken over leaves a null behind.
std::vector<std::unique_ptr<Timeline>> running;

}  // namespace

Timeline::Timeline(Owner owner, float duration, std::function<void(float)> show)
    : owner_(owner), startFrame_(Time::frameCount()), show_(std::move(show)), duration_(std::max(0.0f, duration)) {}

Timeline& Timeline::Start(Owner owner, float duration, std::function<void(float)> show) {
  return *running.emplace_back(new Timeline(owner, duration, std::move(show)));
}

void Timeline::AdvanceAll() {
  for (size_t i = 0; i < running.size(); ++i) {
    Timeline* timeline = running[i].get();
    if (timeline && !Guard([&] { timeline->Advance(); })) timeline->Retire();
  }
  // Freed before the list closes up, since what a callback has captured may start a tween as it goes.
  for (size_t i = 0; i < running.size(); ++i) {
    if (running[i] && !running[i]->isLive()) running[i].reset();
  }
  std::erase(running, nullptr);
}

void Timeline::KillAll(Owner owner) {
  for (const auto& timeline : running) {
    if (timeline && timeline->owner_ == owner) timeline->Retire();
  }
}

void Timeline::Clear() { std::exchange(running, {}).clear(); }

void Timeline::Adopt(float time, Timeline& part) {
  const auto held = std::ranges::find(running, &part, &std::unique_ptr<Timeline>::get);
  if (held == running.end() || &part == this) return;
  duration_ = std::max(duration_, time + part.duration_);
  parts_.insert(std::ranges::upper_bound(parts_, time, {}, &Part::start), {time, std::move(*held)});
}

void Timeline::Advance() {
  if (!isLive() || isPaused || startFrame_ == Time::frameCount()) return;
  time_ += ignoresTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (!Seek(time_) || !isLive()) return;
  Retire();
  if (onComplete) onComplete();
}

// A part that is over lets go of its value, for the parts that follow it.
void Timeline::SeekAsPart(float time) {
  if (!isLive() || (isOver_ && time + kTimeSlack >= duration_)) return;
  isOver_ = Seek(time);
  if (isOver_ && isLive() && onComplete) onComplete();
}

// True when `time` is at or past the end.
bool Timeline::Seek(double time) {
  if (time + kTimeSlack < 0) {
    if (std::exchange(hasBegun_, false)) Show(0);
    return false;
  }
  hasBegun_ = true;
  const bool isOver = time + kTimeSlack >= duration_;
  Show(isOver ? 1 : static_cast<float>(std::max(0.0, time) / duration_));
  return isOver;
}

void Timeline::Show(float progress) {
  const float eased = Eased(ease, progress);
  if (show_ && isLive()) show_(eased);
  ShowParts(eased * duration_);
}

// Going backwards the earliest part comes last, so that it has the last word on a value that several parts move.
void Timeline::ShowParts(float time) {
  const bool isForward = time >= std::exchange(partsTime_, time);
  for (size_t i = 0; i < parts_.size() && isLive(); ++i) {
    const Part& part = parts_[isForward ? i : parts_.size() - 1 - i];
    part.timeline->SeekAsPart(time - part.start);
  }
}

}  // namespace Engine
