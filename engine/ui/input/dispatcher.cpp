/*
 * Turns host touches into listener calls. Dispatch first ends presses whose area has stopped
 * listening, then hands each touch to Press, Move, Lift or Cancel, which work on one Finger record
 * per touch id. The records share `state` with the selection, the hover and the last click. A
 * press fixes its receiver, which hears the drags and the release wherever the finger goes, unless
 * a DragFollower takes the drag.
 */
#include "engine/ui/input/dispatcher.h"

#include <algorithm>
#include <map>

#include "engine/core/time.h"
#include "engine/host/input.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/ui_root.h"

namespace Engine {
namespace {

constexpr float kDragThreshold = 15;  // interface units
constexpr double kDoubleClickSeconds = 0.35;

struct Finger {
  bool isDown = false;
  bool isDragging = false;
  Vector2 position, start;
  Ref<SceneObject> pressed;  // until it hears of the release
  Ref<Area> area;            // what was hit; empty for the fall-through receiver
  Ref<DragFollower> follower;
  Ref<SceneObject> over;  // during a drag
};

struct State {
  std::map<int, Finger> fingers;
  Vector2 currentPosition;
  Ref<SceneObject> fallThrough, selected, hovered, lastClicked;
  double lastClickTime = 0;
} state;

template <class... Parameters, class... Args>
void Tell(Ref<SceneObject> object, void (PointerListener::*method)(Parameters...), Args&&... arguments) {
  if (object) object->Notify(method, arguments...);
}

// An area without a Control needs only to be visible and not deaf.
bool Listens(const Area& area) {
  const Ref<Control> control = area.GetComponent<Control>();
  return area.isVisible() && !area.isDeaf() && (!control || control->isEnabled());
}

// Who hears of a touch that hit that area, or none.
Ref<SceneObject> ReceiverFor(Ref<Area> hit) {
  if (!hit) return state.fallThrough;
  // A hit that does not listen yields nobody, not the fall-through receiver, so it still blocks
  // what lies behind it.
  return Listens(*hit) ? &hit->sceneObject() : nullptr;
}

Ref<SceneObject> ReceiverAt(Vector2 position) { return ReceiverFor(Dispatcher::HitTest(position)); }

// Moves the selection or the hover, and tells both objects.
void Transfer(Ref<SceneObject>& holder, Ref<SceneObject> next, void (PointerListener::*method)(bool)) {
  if (holder == next) return;
  // The holder is changed before either object hears of it, so a listener that looks at the state
  // finds the new one.
  Tell(std::exchange(holder, next), method, false);
  Tell(next, method, true);
}

// An object that has been deactivated hears of it too, so that nothing on it stays pressed.
void EndPress(Finger& finger) {
  // Cleared before the calls, so a listener that causes another EndPress cannot bring a second
  // release.
  const Ref<SceneObject> pressed = std::exchange(finger.pressed, nullptr);
  if (!pressed) return;
  for (const Ref<PointerListener>& listener : pressed->GetComponents<PointerListener>()) {
    if (!listener || !listener.As<Behaviour>()->enabled()) continue;
    if (finger.isDragging) Guard([&] { listener->OnDragEnd(); });
    // Checked again because OnDragEnd may have destroyed the listener.
    if (listener) Guard([&] { listener->OnPress(false); });
  }
}

void Cancel(Finger& finger) {
  finger.isDown = false;
  if (const Ref<DragFollower> follower = std::exchange(finger.follower, nullptr)) Guard([&] { follower->LetGo(); });
  EndPress(finger);
}

void Press(Finger& finger, Vector2 position) {
  // Ends a press still held under this id, before its record is overwritten.
  Cancel(finger);
  Transfer(state.hovered, nullptr, &PointerListener::OnHover);
  const Ref<Area> hit = Dispatcher::HitTest(position);
  finger = {.isDown = true, .position = position, .start = position, .pressed = ReceiverFor(hit), .area = hit};
  // Only deafness matters here, not the control's enabling, so a drag that begins on a disabled
  // button can still move the follower above it.
  const Ref<DragFollower> follower = hit && !hit->isDeaf() ? hit->GetComponentInParent<DragFollower>() : nullptr;
  if (follower && follower->Grab()) finger.follower = follower;
  Transfer(state.selected, finger.pressed, &PointerListener::OnSelect);
  Tell(finger.pressed, &PointerListener::OnPress, true);
}

void TrackWhatIsBeneath(Finger& finger) {
  const Ref<SceneObject> over = ReceiverAt(finger.position), dragged = finger.pressed;
  if (over == finger.over) return;
  if (dragged) Tell(finger.over, &PointerListener::OnDragOut, *dragged);
  finger.over = over;
  if (dragged) Tell(over, &PointerListener::OnDragOver, *dragged);
}

void Move(Finger& finger, Vector2 position) {
  const Vector2 last = std::exchange(finger.position, position);
  if (position == last) return;
  if (!finger.isDown) return Transfer(state.hovered, ReceiverAt(position), &PointerListener::OnHover);
  // Until the drag starts the step is measured from where the finger landed, afterwards from the
  // last position. With a threshold of 30 pixels, moves of 20 and then 15 the same way give no
  // drag at 20 and a first step of 35; a further 5 gives a step of 5.
  const Vector2 step = position - (finger.isDragging ? last : finger.start);
  if (!finger.isDragging) {
    if (glm::length(step) < kDragThreshold * UiRoot::pixelsPerUnit()) return;
    // Must precede isDragging, so that the object hears OnPress(false) but no OnDragEnd for a drag
    // it never saw start. With `pressed` now empty, lifting cannot click.
    if (finger.follower) EndPress(finger);
    finger.isDragging = true;
    // The drag starts over its own object, so leaving that is reported as OnDragOut.
    finger.over = finger.pressed;
    Tell(finger.pressed, &PointerListener::OnDragStart);
  }
  if (finger.follower) Guard([&] { finger.follower->Pull(step); });
  Tell(finger.pressed, &PointerListener::OnDrag, step);
  if (finger.pressed) TrackWhatIsBeneath(finger);
}

void Click(Ref<SceneObject> object) {
  const double now = Time::realtimeSinceStartup();
  const bool isSecond = object == state.lastClicked && now - state.lastClickTime < kDoubleClickSeconds;
  // Forgotten after a double click, so three quick clicks give one double click and then a single
  // one.
  state.lastClicked = isSecond ? nullptr : object;
  state.lastClickTime = now;
  Tell(object, &PointerListener::OnClick);
  if (isSecond) Tell(object, &PointerListener::OnDoubleClick);
}

// A finger may wander on a button and still click it; on empty space, wandering is a drag and no more.
void Lift(Finger& finger, Vector2 position) {
  if (!finger.isDown) return;
  // The lift may be further along than the last move, and can itself start the drag.
  Move(finger, position);
  // Both are taken before Cancel, which clears `pressed` and whose listeners may change what lies
  // here.
  const Ref<SceneObject> pressed = finger.pressed, beneath = ReceiverAt(position);
  Cancel(finger);
  if (!pressed) return;
  if (beneath != pressed) {
    if (finger.isDragging) Tell(beneath, &PointerListener::OnDrop, *pressed);
  } else if (finger.area || !finger.isDragging) {
    Click(pressed);
  }
}

Area* FrontHit(UiRoot& root, Vector2 screenPoint) {
  const Vector3 point = root.ScreenToWorld(screenPoint);
  const std::vector<Panel*>& panels = root.panels();
  // Panels and their members are stored from back to front, so both are searched from the end.
  for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) {
    const std::vector<Area*>& areas = (*panel)->members();
    const auto hit = std::find_if(areas.rbegin(), areas.rend(), [&](Area* area) {
      return area->touchable && area->isVisible() && area->Covers(point);
    });
    if (hit != areas.rend()) return *hit;
  }
  return nullptr;
}

}  // namespace

void Dispatcher::setFallThrough(Ref<SceneObject> receiver) { state.fallThrough = receiver; }

Ref<Area> Dispatcher::HitTest(Vector2 screenPoint) {
  const std::span<UiRoot* const> roots = UiRoot::all();
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    if (Area* hit = FrontHit(**root, screenPoint)) return hit;
  }
  return nullptr;
}

int Dispatcher::inputSourceCount() {
  return static_cast<int>(std::ranges::count_if(state.fingers, [](const auto& entry) { return entry.second.isDown; }));
}

Vector2 Dispatcher::TouchPosition(int finger) {
  const auto found = state.fingers.find(finger);
  return found == state.fingers.end() ? Vector2() : found->second.position;
}

Vector2 Dispatcher::currentPosition() { return state.currentPosition; }

void Dispatcher::Dispatch() {
  for (auto& [id, finger] : state.fingers) {
    // Only the press ends: the finger stays down and keeps its follower, so a running scroll goes
    // on, but lifting will not click.
    if (finger.pressed && finger.area && !Listens(*finger.area)) EndPress(finger);
  }
  // By index, because a listener may swallow the rest.
  for (size_t i = 0; i < Input::touches().size(); ++i) {
    // Copied, because the list may shrink while listeners run.
    const HostEvent touch = Input::touches()[i];
    Finger& finger = state.fingers[touch.finger];
    // Set before the calls, since a slider reads it from inside its listeners.
    state.currentPosition = touch.position;
    if (touch.kind == HostEvent::Kind::TouchDown) Press(finger, touch.position);
    if (touch.kind == HostEvent::Kind::TouchMove) Move(finger, touch.position);
    if (touch.kind == HostEvent::Kind::TouchUp) touch.cancelled ? Cancel(finger) : Lift(finger, touch.position);
  }
  if (Input::backPressed())
    Tell(state.selected ? state.selected : state.fallThrough, &PointerListener::OnKey, KeyCode::Escape);
}

void Dispatcher::CancelAll() {
  for (auto& [id, finger] : state.fingers) Cancel(finger);
}

// Tells nobody, unlike CancelAll, and drops the fall-through receiver too, which must then be set
// again.
void Dispatcher::Clear() { state = {}; }

}  // namespace Engine
