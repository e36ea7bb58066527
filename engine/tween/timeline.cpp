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
  part.loops = std::max(part.loops, 1);
  duration_ = std::max(duration_, time + part.totalTime());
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
  if (!isLive() || (isOver_ && time + kTimeSlack >= totalTime())) return;
  isOver_ = Seek(time);
  if (isOver_ && isLive() && onComplete) onComplete();
}

// True when `time` is at or past the end.
bool Timeline::Seek(double time) {
  if (time + kTimeSlack < 0) {
    if (std::exchange(hasBegun_, false)) Show(loop_ = 0, 0);
    return false;
  }
  hasBegun_ = true;
  const bool isOver = loops != Tween::kForever && time + kTimeSlack >= totalTime();
  const double played = isOver || duration_ == 0 ? std::max(loops, 1) : std::max(0.0, time) / duration_;
  const int64_t loop = static_cast<int64_t>(played) - (isOver || duration_ == 0);
  if (loop > loop_ && !parts_.empty()) {
    Show(loop_, 1);
    if (loopMode == Tween::LoopMode::Restart) ShowParts(-1);
  }
  Show(loop_ = loop, static_cast<float>(played - static_cast<double>(loop)));
  return isOver;
}

void Timeline::Show(int64_t loop, float progress) {
  const bool isReturning = loopMode == Tween::LoopMode::BackAndForth && loop % 2 == 1;
  const float eased = Eased(ease, isReturning ? 1 - progress : progress);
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
