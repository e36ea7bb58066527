/*
 * Builds a small pool of items in the wrap layout and hands each one the record of the row it is
 * placed on. Init stores the records and starts DoInit, which waits for the layout, builds the
 * pool, applies the focus and sets up the scroll bar and page buttons. SetDataList replaces the
 * rows later and, unless told to reset, returns to the old scroll position. Jumps run inside
 * RedrawAfter, which holds back drawing until the view has arrived. Resets and scrolled distances
 * count from the panel offset stored by the first Init.
 */
#include "framework/ui/list/scroll_view_list_base.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/layout/add_child.h"
#include "engine/ui/layout/panel.h"
#include "engine/ui/scrolling/center_on_child.h"
#include "framework/foundation/scene/template_util.h"

namespace Orvane {

using namespace Engine;
using List = ScrollViewListBase;

namespace {

// Added to the whole rows that fit: a view of 500 with rows of 100 gets at most 5 + 4 = 9 items.
constexpr int kSpareItems = 4;

}  // namespace

void List::Config::Describe(Fields<Config>& fields) {
  fields.Add("itemTemplatePath", &Config::itemTemplatePath)
      .Add("itemTemplateRef", &Config::itemTemplateRef)
      .Add("initialFocusType", &Config::initialFocusType)
      .Add("dataIndex", &Config::dataIndex);
}

Ref<SceneObject> List::Config::itemTemplateObject() const {
  return itemTemplateRef ? itemTemplateRef : TemplateUtil::Load(itemTemplatePath);
}

void List::Describe(Fields<List>& fields) {
  fields.Add("uiPanel", &List::uiPanel)
      .Add("scrollView", &List::scrollView)
      .Add("wrapContent", &List::wrapContent)
      .Add("columns", &List::columns)
      .Add("scrollbar", &List::scrollbar)
      .Add("btnScrollUp", &List::btnScrollUp)
      .Add("btnScrollDn", &List::btnScrollDn)
      .Add("itemScaleAct", &List::itemScaleAct)
      .Add("distLimit", &List::distLimit)
      .Add("scaleMax", &List::scaleMax)
      .Add("scaleFactor", &List::scaleFactor)
      .Add("itemDistanceAct", &List::itemDistanceAct)
      .Add("centerMark", &List::centerMark)
      .Add("maxDistanceMark", &List::maxDistanceMark)
      .Method("CenterOnPrev", &List::CenterOnPrev)
      .Method("CenterOnNext", &List::CenterOnNext);
}

// Geometry

float List::clipSize() const { return uiPanel->size()[axis()]; }
Rect List::clipArea() const { return uiPanel->RectIn(wrapContent->transform()); }
float List::scrolled() const { return onward() * (scrollView->panel().offset() - origin_.value())[axis()]; }

int List::GetVisibleItemCount() const { return FloorToInt(clipSize() / GetItemSize()); }
int List::GetMaxItemNum() const { return GetVisibleItemCount() + kSpareItems; }
void List::SetDepth(int depth) { uiPanel->setDepth(depth); }

Vector3 List::RowPosition(int dataIndex) const {
  Vector3 position(0);
  // With rows of 100, row 3 lies at y -300 in a vertical list and at x 300 in a horizontal one.
  position[axis()] = -onward() * dataIndex * GetItemSize();
  return position;
}

Vector3 List::GetItemVirtualLocalPos(int dataId) const { return RowPosition(GetDataIndex(dataId)); }
Vector3 List::GetCenterLocalPos() const { return {PointOf(clipArea(), FractionOf(scrollView->contentPivot)), 0}; }

// Records

void List::Init(std::vector<Record> records, Config config) {
  // An earlier list stays as it was. If there was none, the origin stays unset, and SetDataList
  // will only store its records.
  if (records.empty()) return;
  if (GetItemSize() <= 0) throw std::logic_error("The list \"" + name() + "\" needs an itemSize above 0.");
  itemDataList = std::move(records);
  config_ = std::move(config);
  // Only the first time: later the view stands wherever the last list was left.
  if (!origin_) origin_ = scrollView->panel().offset();
  // A routine still waiting from an earlier Init would otherwise build the list as well.
  initTask_.Stop();
  initTask_ = Task(this, DoInit());
}

Routine List::DoInit() {
  while (wrapContent->firstTime()) co_yield NextFrame();
  focusedDataIndex_ = -1;
  // By default this empties the pool, so that all items come from the new config's template.
  OnBeforeCreatingItems();
  RedrawAfter([this] { CreateItems(); });
  SetUpScrollBar();
  // Comes after the items exist, because focusing does nothing with an empty pool.
  FocusItem(config_.dataIndex, config_.initialFocusType == InitialFocusType::DirectMove);
  scrollView->RestrictWithinBounds(true);
  UpdateScrollBar(true);
  BindPageButtons();
  started = true;
  StartAnimation();
}

void List::SetDataList(std::vector<Record> records, bool resetPos) {
  itemDataList = std::move(records);
  // Without an origin there is nothing to build from yet, and a running DoInit will pick up the
  // stored records by itself.
  if (!origin_ || initTask_.Running()) return;

  // Measured first, because CreateItems ends by moving the view back to the start.
  const float before = scrolled();
  RedrawAfter([&] {
    CreateItems();
    if (resetPos || overflow() <= 0) return;
    Move(onward() * before);
    KeepRowsInView();
  });
  SetUpScrollBar();
  UpdateScrollBar(true);
}

// After rows have gone, the view may stand beyond the last one.
void List::KeepRowsInView() {
  const Rect view = clipArea();
  const float viewStart = scrollView->canMoveVertically() ? -view.yMax() : view.x;
  const float lastRowStart = (rowCount() - 1) * GetItemSize() - GetItemHalfSize();
  // Ten rows of 100 put the last row's start at 850. A view of 400 that starts at 1200 moves by
  // 850 + 100 - 1200 - 400 = -650, so it covers 550 to 950 and ends with the last row.
  if (viewStart >= lastRowStart) Move(onward() * (lastRowStart + GetItemSize() - viewStart - clipSize()));
  scrollView->RestrictWithinBounds(true);
}

void List::RemoveData(int dataId) {
  std::vector<Record> records = itemDataList;
  // An unknown dataId removes nothing, but the list is still rebuilt with the same rows.
  if (const int index = GetDataIndex(dataId); index >= 0) records.erase(records.begin() + index);
  SetDataList(std::move(records));
}

void List::UpdateData(const Record& data, bool focus) {
  const Item item = FindItem(data->dataId);
  if (!item) return;
  item->SetData(data);
  if (focus) item->SetFocus(true);
}

List::Record List::GetData(int dataId) const {
  const int index = GetDataIndex(dataId);
  return index < 0 ? nullptr : itemDataList[index];
}

int List::GetDataIndex(int dataId) const {
  // The first match wins, so a dataId shared by two rows names the earlier one.
  const auto found = std::ranges::find(itemDataList, dataId, &ScrollViewItemBase::DataBase::dataId);
  return found == itemDataList.end() ? -1 : static_cast<int>(found - itemDataList.begin());
}

// The pool

List::Item List::FindItem(int dataId) const {
  const auto found =
      std::ranges::find_if(itemList, [&](Item item) { return item->data() && item->GetDataId() == dataId; });
  return found == itemList.end() ? nullptr : *found;
}

void List::CreateItems() {
  ShrinkPoolTo(rowCount());
  GrowPoolTo(std::min(rowCount(), GetMaxItemNum()));

  const int lastRow = std::max(rowCount() - 1, 0);
  // A vertical layout numbers its rows downward: ten rows span -9 to 0, where a horizontal one has
  // 0 to 9. With one row or none the vertical range is still -1 to 0, and OnItemPlaced ignores the
  // index that has no record.
  wrapContent->minIndex = scrollView->canMoveVertically() ? -std::max(lastRow, 1) : 0;
  wrapContent->maxIndex = scrollView->canMoveVertically() ? 0 : lastRow;
  wrapContent->onInitializeItem.Set(this, std::bind_front(&List::OnItemPlaced, this));
  if (overflow() <= 0) scrollView->disableDragIfFits = true;
  ResetPosition();
}

void List::GrowPoolTo(int count) {
  for (int number = 0; std::ssize(itemList) < count; ++number) {
    const Ref<SceneObject> original = config_.itemTemplateObject();
    if (!original || !original->GetComponent<ScrollViewItemBase>()) {
      throw std::logic_error("The list \"" + name() + "\" needs an item template with a ScrollViewItemBase.");
    }
    SceneObject& object = AddUiChild(wrapContent->sceneObject(), *original);
    object.setName(Format("{0:00}", number));
    itemList.emplace_back(object.GetComponent<ScrollViewItemBase>())->Init(number, *this);
  }
}

void List::ShrinkPoolTo(int count) {
  while (std::ssize(itemList) > count) {
    const Item item = itemList.back();
    // Leaves the pool before its hook runs, so a search made from the hook no longer finds it.
    itemList.pop_back();
    item->OnBeforeDestroy();
    item->sceneObject().DestroyImmediate();
  }
}

void List::OnItemPlaced(SceneObject& object, int, int row) {
  const Item item = object.GetComponent<ScrollViewItemBase>();
  // Vertical rows arrive as 0, -1, -2 and so on, so row -7 shows the record at index 7.
  const int index = std::abs(row);
  if (!item || index >= rowCount()) return;
  // During a jump an item may be given several records in turn; only storing them leaves a single
  // redraw for UpdateAllItem.
  ignoreSetData_ ? item->SetBaseData(itemDataList[index]) : item->SetData(itemDataList[index]);
}

void List::UpdateAllItem() {
  for (const Item& item : itemList) {
    // Looks the record up again by dataId, and skips an item whose row is gone or that never had
    // one.
    if (const Record record = GetData(item->GetDataId())) item->SetData(record);
  }
}

// Moving

// Rows that only pass by during `move` are never drawn.
void List::RedrawAfter(FunctionRef<void()> move) {
  ignoreSetData_ = true;
  Guard(move);
  ignoreSetData_ = false;
  UpdateAllItem();
}

void List::ResetPosition() {
  // A spring still running could carry the view away from the position set next.
  scrollView->DisableSpring();
  scrollView->MoveRelative(origin_.value() - scrollView->panel().offset());
  int row = 0;
  for (const Ref<Transform>& child : wrapContent->transform().children()) {
    // The panel is back at its origin by now, so lining the pool up from row 0 puts it where the
    // view starts.
    child->setLocalPosition(RowPosition(row++));
    child->sceneObject().SetActive(true);
  }
  wrapContent->SortBasedOnScrollMovement();
}

void List::Move(float amount) {
  const float size = GetItemSize();
  // With a size of 100, an amount of 250 goes in steps of 100, 100 and 50, and 0 takes no step.
  // The size must be above 0, which Init checks.
  for (int steps = CeilToInt(std::abs(amount) / size); steps > 0; --steps) {
    Vector2 step(0);
    step[axis()] = std::clamp(amount, -size, size);
    scrollView->MoveRelative(step);
    amount -= step[axis()];
  }
  UpdateScrollBar(true);
}

void List::Move(const Vector3& targetPos) { Move((targetPos - scrollView->transform().localPosition())[axis()]); }

// The focus

void List::FocusItem(int dataIndex, bool isDirect) {
  if (itemList.empty()) return;
  isDirect ? InitFocusDirect(dataIndex) : InitFocusCenterOn(dataIndex);
}

void List::InitFocusCenterOn(int dataIndex) {
  centerOnChild_ = wrapContent->GetComponent<CenterOnChild>();
  if (centerOnChild_) {
    // Removed first, so that a repeated Init does not leave the handler registered twice.
    centerOnChild_->onCenter.RemoveAll(this);
    centerOnChild_->onCenter.Add(this, &List::OnFocusItemObject);
  }
  dataIndex < 0 ? OnFocusItemObject(itemList.front()->sceneObject()) : CenterOnDirectly(dataIndex);
}

void List::InitFocusDirect(int dataIndex) {
  // A row in the first viewful needs no jump. For row 20 of 100 with six rows in view, half is 3
  // and first is min(96, 17) = 17, so rows of 100 move the list by 1700, and the overflow of 9400
  // does not limit it.
  if (const int inView = GetVisibleItemCount(); dataIndex >= inView) {
    const int half = RoundToInt(inView * 0.5);
    const int first = std::min(rowCount() - 1 - half, dataIndex - half);
    if (first <= 0) return;
    RedrawAfter([&] {
      ResetPosition();
      Move(onward() * std::min(overflow(), first * GetItemSize()));
    });
  }
  OnFocusItemObject(itemList.front()->sceneObject());
}

void List::CenterOn(int dataId) {
  const Item item = FindItem(dataId);
  if (!item) return;
  // With a centring component the focus follows from its onCenter signal; without one the focus
  // changes at once and nothing scrolls.
  centerOnChild_ ? centerOnChild_->CenterOn(item->transform()) : OnFocusItemObject(item->sceneObject());
}

void List::CenterOnDirectly(int dataId) {
  if (itemList.empty() || !GetData(dataId)) return;
  RedrawAfter([&] {
    ResetPosition();
    // Both points are read after the reset, since the clip area shifts with the scrolling. In a
    // vertical list with the centre at y -200 and the row at -1000, the content moves up by 800.
    Move((GetCenterLocalPos() - GetItemVirtualLocalPos(dataId))[axis()]);
  });
  // CenterOn works only for a row that an item shows, which the jump has just brought about.
  CenterOn(dataId);
}

void List::CenterOnIndex(int dataIndex) {
  // At either end the neighbouring index is out of range, so CenterOnPrev and CenterOnNext stop
  // there and do not wrap. With no focus yet, at -1, CenterOnNext goes to row 0.
  if (dataIndex >= 0 && dataIndex < rowCount()) CenterOnDirectly(itemDataList[dataIndex]->dataId);
}

void List::OnFocusItemObject(SceneObject& object) {
  const Item item = object.GetComponent<ScrollViewItemBase>();
  if (!item) return;
  // An item's place in the pool says nothing about its row, so the index is found through its
  // record.
  focusedDataIndex_ = GetDataIndex(item->GetDataId());
  OnFocusItem(*item);
}

}  // namespace Orvane
