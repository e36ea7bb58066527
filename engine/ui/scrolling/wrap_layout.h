#pragma once

#include "engine/ui/scrolling/scroll_view.h"

namespace Engine {

// Lines its object's children up inside a scroll view, and moves each that falls far behind to the other end, so that
// a few objects serve any number of rows. Children that are out of view are deactivated. Rows count 0, 1, 2... to the
// right, or 0, -1, -2... downwards.
class WrapLayout : public Behaviour {
 public:
  static void Describe(Fields<WrapLayout>& fields);

  // Takes the children in the order they stand in and puts them on the first rows.
  void SortBasedOnScrollMovement();

  // Runs whenever the scroll view has moved.
  virtual void WrapContent();

  // The cells of the children, in the scroll view's space.
  Rect bounds() const;

  int itemSize = 100;
  int minIndex = 0, maxIndex = 0;  // the rows there are; endless when equal

  // A child has been put on a row: the child, its place in the order, the row.
  Signal<SceneObject&, int, int> onInitializeItem;

 protected:
  void Start() override;

  // True until the children have first been laid out, at the start.
  bool firstTime_ = true;
  Ref<ScrollView> scrollView_;

 private:
  bool FindScrollView();
  void LineUp();
  void PutOnRow(size_t child, int row);
  bool HasRow(int row) const { return minIndex == maxIndex || (row >= minIndex && row <= maxIndex); }

  std::vector<Ref<Transform>> children_;
};

}  // namespace Engine
