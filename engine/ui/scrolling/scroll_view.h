#pragma once

#include "engine/ui/input/pointer_listener.h"
#include "engine/ui/layout/panel.h"

namespace Engine {

// Scrolls the content of the panel on its object, by drags that begin anywhere in it, with momentum and with a spring
// at both ends. Distances are in the panel's units, and time is real time.
class ScrollView : public Behaviour, public DragFollower {
 public:
  enum class Movement { Horizontal, Vertical };

  static void Describe(Fields<ScrollView>& fields);

  Panel& panel() const { return *GetComponent<Panel>(); }
  bool canMoveHorizontally() const { return movement == Movement::Horizontal; }
  bool canMoveVertically() const { return movement == Movement::Vertical; }
  int axis() const { return canMoveHorizontally() ? 0 : 1; }
  bool isDragging() const { return isDragging_; }

  // The content's extent in the panel's space. Where children are centred, it lets each of them reach the middle.
  Rect bounds() const;
  // How far the content must move, along the axis, to be within bounds.
  Vector2 ConstrainOffset() const;

  void MoveRelative(Vector2 distance) { panel().Scroll(distance); }
  // False when it already was.
  bool RestrictWithinBounds(bool instant);
  // Also ends the momentum.
  void DisableSpring();
  // Ends the momentum, and answers how much further it would have carried the content along the axis.
  float TakeMomentum();

  bool Grab() override;
  void Pull(Vector2 pixels) override;
  void LetGo() override;

  Movement movement = Movement::Horizontal;
  Pivot contentPivot = Pivot::TopLeft;  // where content rests that is smaller than the view
  bool restrictWithinPanel = true;
  bool disableDragIfFits = false;

  Signal<> onDragStarted, onDragFinished, onMomentumMove, onStoppedMoving;

 protected:
  void Wake() override;
  void OnDisable() override;

 private:
  void LateUpdate() override;
  void Coast(float seconds);
  void ComeToRest();
  Vector2 Along(float distance) const { return canMoveHorizontally() ? Vector2(distance, 0) : Vector2(0, distance); }

  bool isHeld_ = false;
  bool isDragging_ = false;
  float pulled_ = 0;    // in this frame
  float velocity_ = 0;  // units a second
};

// Lets an area outside a scroll view drag it.
class ScrollDragArea : public Behaviour, public DragFollower, public PointerListener {
 public:
  static void Describe(Fields<ScrollDragArea>& fields) { fields.Add("scrollView", &ScrollDragArea::scrollView); }

  bool Grab() override { return scrollView && scrollView->Grab(); }
  void Pull(Vector2 pixels) override;
  void LetGo() override;

  Ref<ScrollView> scrollView;
};

}  // namespace Engine
