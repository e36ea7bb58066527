#include "engine/host/headless_host.h"

#include <utility>

namespace Engine {

void HeadlessHost::Suspend() {
  if (!std::exchange(suspended_, true)) Post({HostEvent::Kind::Pause});
}

void HeadlessHost::Resume(double secondsLater) {
  if (!std::exchange(suspended_, false)) return;
  PassTime(secondsLater);
  Post({HostEvent::Kind::Resume});
}

void HeadlessHost::WaitForFrame(int) {
  if (!suspended_) PassTime(1.0 / options.framesPerSecond);
}

void HeadlessHost::PollEvents(std::vector<HostEvent>& events) {
  events.insert(events.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

}  // namespace Engine
