/*
 * Keeps a list of the sources that are down and turns presses, moves and lifts into touch events.
 * Press adds an entry, Move and Lift find it by source, and a call that does not fit the list adds
 * nothing.
 */
#include "engine/host/desktop/fingers.h"

#include <algorithm>

namespace Engine {

void Fingers::Press(Source source, Vector2 position, std::vector<HostEvent>& events) {
  if (std::ranges::count(down_, source, &Finger::source) > 0) return;
  // The lowest number not in use: with 0 and 2 down, the next finger becomes 1.
  int number = 0;
  while (std::ranges::count(down_, number, &Finger::number) > 0) ++number;
  down_.push_back({source, number, position});
  events.push_back({HostEvent::Kind::TouchDown, number, position});
}

void Fingers::Move(Source source, Vector2 position, std::vector<HostEvent>& events) {
  const auto finger = std::ranges::find(down_, source, &Finger::source);
  if (finger == down_.end()) return;
  finger->position = position;
  events.push_back({HostEvent::Kind::TouchMove, finger->number, position});
}

void Fingers::Lift(Source source, Vector2 position, std::vector<HostEvent>& events) {
  const auto finger = std::ranges::find(down_, source, &Finger::source);
  if (finger == down_.end()) return;
  events.push_back({HostEvent::Kind::TouchUp, finger->number, position});
  down_.erase(finger);
}

void Fingers::CancelAll(std::vector<HostEvent>& events) {
  // Nothing reports a position here, so each finger ends where it was last seen.
  for (const Finger& finger : down_) events.push_back({HostEvent::Kind::TouchUp, finger.number, finger.position, true});
  down_.clear();
}

}  // namespace Engine
