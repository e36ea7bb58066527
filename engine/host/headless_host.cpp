/*
 * Plays the part of a device by moving a clock by hand and queueing events until PollEvents hands
 * them over.
 */
#include "engine/host/headless_host.h"

#include <utility>

#include "engine/host/offscreen_surface.h"

namespace Engine {

HeadlessHost::HeadlessHost(Options options) : options(options) {}
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Suspend() {
  if (!std::exchange(suspended_, true)) Post({HostEvent::Kind::Pause});
}

void HeadlessHost::Resume(double secondsLater) {
  if (!std::exchange(suspended_, false)) return;
  // The clock moves first, so that whoever receives Resume already sees the time away.
  PassTime(secondsLater);
  Post({HostEvent::Kind::Resume});
}

void HeadlessHost::WaitForFrame(int) {
  // The rate asked for is ignored and nothing blocks: at 60 frames per second, each call adds 1/60
  // s.
  if (!suspended_) PassTime(1.0 / options.framesPerSecond);
}

void HeadlessHost::PollEvents(std::vector<HostEvent>& events) {
  events.insert(events.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

PixelRect HeadlessHost::BindScreen() {
  // Made on first use, so a run that never draws needs no EGL.
  if (!surface_) surface_ = std::make_unique<OffscreenSurface>();
  surface_->Bind(options.size);
  return {0, 0, options.size.width, options.size.height};
}

void HeadlessHost::Present() {
  surface_->Finish();
  ++framesShown;
}

}  // namespace Engine
