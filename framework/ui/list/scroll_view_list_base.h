#pragma once

#include <string>
#include <vector>

#include "framework/foundation/tasks/task.h"
#include "framework/ui/list/scroll_view_item_base.h"
#include "framework/ui/list/ui_wrap_layout_extend.h"

namespace Engine {
class Button;
class CenterOnChild;
class PanelSpring;
class ScrollBar;
}  // namespace Engine

namespace Orvane {

// Shows any number of records in a scroll view with a small pool of item objects, which are given new records as the
// layout moves them from one end of the view to the other. A `dataId` names a row, and a `dataIndex` is its place in
// the list. Distances are along the scroll view's axis; a positive move takes the content up or to the right.
class ScrollViewListBase : public Engine::Behaviour {
 public:
  using Record = ScrollViewItemBase::Record;
  using Item = Engine::Ref<ScrollViewItemBase>;

  enum class InitialFocusType {
    UseCenterOnChild,  // centres the row, and takes `dataIndex` as its `dataId`
    DirectMove         // brings the row into view
  };

  struct Config {
    static void Describe(Engine::Fields<Config>& fields);

    Engine::Ref<Engine::SceneObject> itemTemplateObject() const;

    std::string itemTemplatePath;  // used when there is no `itemTemplateRef`
    Engine::Ref<Engine::SceneObject> itemTemplateRef;
    InitialFocusType initialFocusType = InitialFocusType::UseCenterOnChild;
    int dataIndex = 0;
  };

  static void Describe(Engine::Fields<ScrollViewListBase>& fields);

  // Builds the list anew as soon as the layout has started, and then sets `started`. Does nothing without records.
  void Init(std::vector<Record> records, Config config);

  void SetDataList(std::vector<Record> records, bool resetPos = false);
  void RemoveData(int dataId);
  // Redraws the row, if an item shows it.
  void UpdateData(const Record& data, bool focus);

  // Null, and -1, when there is no such row.
  Record GetData(int dataId) const;
  int GetDataIndex(int dataId) const;
  int focusedDataIndex() const { return focusedDataIndex_; }

  // Springs to a row that an item shows, and does nothing for any other.
  void CenterOn(int dataId);
  // Jumps to any row.
  void CenterOnDirectly(int dataId);
  void CenterOnPrev() { CenterOnIndex(focusedDataIndex_ - 1); }
  void CenterOnNext() { CenterOnIndex(focusedDataIndex_ + 1); }
  void FocusItem(int dataIndex, bool isDirect);

  // The whole pool, in view or not.
  const std::vector<Item>& GetVisibleItems() const { return itemList; }
  int GetVisibleItemCount() const;
  int GetMaxItemNum() const;
  void SetDepth(int depth);

  // The clip region, in the layout's space.
  Engine::Vector3 GetClipAreaBL() const { return {GetClipAreaL(), GetClipAreaB(), 0}; }
  Engine::Vector3 GetClipAreaTR() const { return {GetClipAreaR(), GetClipAreaT(), 0}; }
  float GetClipAreaL() const { return clipArea().x; }
  float GetClipAreaR() const { return clipArea().xMax(); }
  float GetClipAreaB() const { return clipArea().y; }
  float GetClipAreaT() const { return clipArea().yMax(); }

  bool started = false;

  Engine::Ref<Engine::Panel> uiPanel;
  Engine::Ref<Engine::ScrollView> scrollView;
  Engine::Ref<UIWrapLayoutExtend> wrapContent;
  int columns = 0;

  // All optional. The page buttons serve vertical lists.
  Engine::Ref<Engine::ScrollBar> scrollbar;
  Engine::Ref<Engine::Button> btnScrollUp, btnScrollDn;

  // Items within `distLimit` world units of the world's origin grow, by up to `scaleMax` times their size, and all are
  // scaled by `scaleFactor`.
  bool itemScaleAct = false;
  float distLimit = 1, scaleMax = 1, scaleFactor = 1;

  // Items shift their children away from one mark, and do so fully from the other on.
  bool itemDistanceAct = false;
  Engine::Ref<Engine::Transform> centerMark, maxDistanceMark;

 protected:
  void OnEnable() override { StartAnimation(); }
  void OnDisable() override { StopAnimation(); }

  virtual void OnBeforeCreatingItems() { ClearItems(); }
  virtual void OnFocusItem(ScrollViewItemBase& /*item*/) {}
  virtual float GetItemSize() const { return wrapContent->itemSize; }
  virtual float GetItemHalfSize() const { return GetItemSize() / 2; }

  void ClearItems() { ShrinkPoolTo(0); }
  // Empty when no item shows the row.
  Item FindItem(int dataId) const;

  // Goes an item's length at a time, so that the layout keeps up.
  void Move(float amount);
  void Move(const Engine::Vector3& targetPos);
  void ResetPosition();
  void UpdateAllItem();

  // In the layout's space: where a row lies whether or not an item shows it, and where rows are centred.
  Engine::Vector3 GetItemVirtualLocalPos(int dataId) const;
  Engine::Vector3 GetCenterLocalPos() const;

  std::vector<Record> itemDataList;
  std::vector<Item> itemList;  // oldest first

 private:
  int rowCount() const { return static_cast<int>(itemDataList.size()); }
  int axis() const { return scrollView->axis(); }
  // The sign of a move that brings later rows into view.
  float onward() const { return scrollView->canMoveVertically() ? 1 : -1; }
  float clipSize() const;
  Engine::Rect clipArea() const;
  // How much longer the rows are than the view.
  float overflow() const { return rowCount() * GetItemSize() - clipSize(); }
  // How far the list has been scrolled onward.
  float scrolled() const;
  Engine::Vector3 RowPosition(int dataIndex) const;

  Engine::Routine DoInit();
  void CreateItems();
  void GrowPoolTo(int count);
  void ShrinkPoolTo(int count);
  void OnItemPlaced(Engine::SceneObject& object, int childIndex, int row);
  void RedrawAfter(Engine::FunctionRef<void()> move);
  void KeepRowsInView();

  void InitFocusCenterOn(int dataIndex);
  void InitFocusDirect(int dataIndex);
  void CenterOnIndex(int dataIndex);
  void OnFocusItemObject(Engine::SceneObject& object);

  // scroll_view_list_controls.cpp
  void SetUpScrollBar();
  void UpdateScrollBar(bool directly);
  Engine::Routine DoUpdateScrollBar();
  void FollowScrollBar();
  void BindPageButtons();
  void PageUp();
  void PageDown();
  std::vector<float> ItemHeights() const;
  void TurnPage(float amount);

  // scroll_view_list_effects.cpp
  void StartAnimation();
  void StopAnimation();
  Engine::Routine DoScaleAnimation();
  Engine::Routine DoDistanceAnimation();

  Config config_;
  std::optional<Engine::Vector3> origin_;  // the scroll view's offset with the first row at the start
  bool ignoreSetData_ = false;             // items take records without redrawing
  int focusedDataIndex_ = -1;
  Engine::Ref<Engine::CenterOnChild> centerOnChild_;
  Task initTask_;
  Engine::RoutineHandle scrollBarRoutine_, scaleRoutine_, distanceRoutine_;
};

}  // namespace Orvane
