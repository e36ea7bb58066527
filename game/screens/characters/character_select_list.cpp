/*
 * Fills the carousel with one family of characters and keeps one row in focus. Init builds the
 * records and starts at the selected one; from then on the base list reports the row in focus, and
 * the list passes this on to the rows, the buttons, the tick sound and its listeners. Focus and
 * selection are separate: scrolling moves the focus, while Select changes the saved character.
 * Rows on screen are fewer than the records when the pool is small, so lookups by record and by
 * item can differ.
 */
#include "game/screens/characters/character_select_list.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/ui/controls/button.h"
#include "game/screens/characters/family.h"

using namespace Engine;
using namespace Orvane;

using Data = CharacterSelectList::Data;
using Record = ScrollViewListBase::Record;

namespace {

constexpr float kDragPause = 0.3f;  // seconds

Data& DataOf(const Record& record) { return static_cast<Data&>(*record); }

// A row's `dataId` is its place in the list.
std::vector<Record> GetDataList(CharacterCategory cate) {
  std::vector<Record> rows;
  const auto add = [&](int modelId, std::string name, bool isOwned) {
    const auto row = std::make_shared<Data>();
    row->dataId = static_cast<int>(rows.size());
    row->cate = cate;
    row->id = modelId;
    row->name = std::move(name);
    row->open = isOwned;
    rows.push_back(row);
  };
  // The random entry takes place 0 and is always open, so the catalogue starts at place 1: its
  // third character has a `dataId` of 3, whatever its model number is.
  add(0, Constants::RANDOM, true);
  for (const auto& [modelId, nameKey] : Family::Catalogue(cate)) {
    add(modelId, ToUpper(nameKey), Family::IsOwned(modelId, cate));
  }
  return rows;
}

}  // namespace

void CharacterSelectList::Describe(Fields<CharacterSelectList>& fields) {
  fields.Inherit<ScrollViewListBase>()
      .Add("itemTemplate", &CharacterSelectList::itemTemplate)
      .Add("sfx", &CharacterSelectList::sfx)
      .Add("btnPrev", &CharacterSelectList::btnPrev)
      .Add("btnNext", &CharacterSelectList::btnNext)
      .Add("movePageAmount", &CharacterSelectList::movePageAmount)
      .Add("dragPanel", &CharacterSelectList::dragPanel);
}

void CharacterSelectList::Start() {
  if (btnPrev) btnPrev->onClick.Add(this, &CharacterSelectList::OnClick_Prev);
  if (btnNext) btnNext->onClick.Add(this, &CharacterSelectList::OnClick_Next);
}

void CharacterSelectList::Init(CharacterCategory cate) {
  // While this is false, the first focus goes to onInitialize instead of the tick sound, and
  // MoveBy ignores presses.
  started = false;
  curFocusDataId = -1;  // the same place in the other family is another row

  std::vector<Record> rows = GetDataList(cate);
  const auto selected = std::ranges::find_if(rows, [](const Record& row) { return DataOf(row).isSelected(); });
  Config config;
  config.itemTemplateRef = itemTemplate;
  // When the selected character belongs to the other family, no row matches and the list opens on
  // the random entry.
  config.dataIndex = selected == rows.end() ? 0 : (*selected)->dataId;
  ScrollViewListBase::Init(std::move(rows), config);
}

// Rows

std::shared_ptr<Data> CharacterSelectList::GetFocusedItemData() const {
  return std::static_pointer_cast<Data>(GetData(curFocusDataId));
}

std::shared_ptr<Data> CharacterSelectList::GetItemData(int modelId) const {
  // Searches by model number, not by place in the list, and gives null when no row has it.
  const auto found = std::ranges::find(itemDataList, modelId, [](const Record& row) { return DataOf(row).id; });
  return found == itemDataList.end() ? nullptr : std::static_pointer_cast<Data>(*found);
}

void CharacterSelectList::Select(const Data& data) {
  if (!data.open) return;
  GameData::instance().SetSelectedCharacter(data.characterId());
  // All rows are refreshed, so the old selection loses its mark as the new one gains it.
  for (const Item& item : itemList) item.As<CharacterSelectItem>()->UpdateState();
}

// A free draw may have followed the paid one, so more than one row can have changed.
void CharacterSelectList::ShowDrawn(int modelId) {
  for (const Record& record : itemDataList) {
    Data& row = DataOf(record);
    // A row that is already open stays so without asking Family, which keeps the random entry
    // open.
    row.open = row.open || Family::IsOwned(row.id, row.cate);
  }
  curFocusDataId = -1;  // the jump redraws every row without the focus, so even the same one needs it again
  CenterOnDirectly(GetItemData(modelId)->dataId);
}

// The focus

void CharacterSelectList::OnFocusItem(ScrollViewItemBase& item) {
  // Repeated reports of the same row stop here, so listeners and sound react once per change.
  if (item.GetDataId() == curFocusDataId) return;
  SetFocus(static_cast<CharacterSelectItem&>(item));
  // SetFocus has already called onFocus by this point, so on the first focus onInitialize comes
  // second.
  started ? InitTickSound(item.transform()) : onInitialize(DataOf(item.data()));
}

void CharacterSelectList::SetFocus(CharacterSelectItem& item) {
  // Clears every row before focusing one, so two rows never stand in front together.
  for (const Item& other : itemList) other->SetFocus(false);
  curFocusDataId = item.GetDataId();
  item.SetFocus(true);
  SetMoveBtnState(curFocusDataId);
  onFocus(DataOf(item.data()));
}

void CharacterSelectList::InitTickSound(Transform& focused) {
  if (!sfx) return;
  // The rows are collected anew at each change of focus, so the sound follows the items the list
  // holds now.
  std::vector<Ref<Transform>> rows;
  for (const Item& item : itemList) rows.emplace_back(item->transform());
  sfx->Init(std::move(rows), focused);
}

// The buttons

void CharacterSelectList::SetMoveBtnState(int dataId) {
  const int index = GetDataIndex(dataId);
  if (btnPrev) btnPrev->sceneObject().SetActive(index > 0);
  // With 5 rows, index 0 hides the previous button and index 4 the next one. The signed size keeps
  // the subtraction from wrapping round on an empty list.
  if (btnNext) btnNext->sceneObject().SetActive(index < std::ssize(itemDataList) - 1);
}

void CharacterSelectList::MoveBy(int rows) {
  if (!started) return;
  PreventDrag(kDragPause);
  const int last = static_cast<int>(itemDataList.size()) - 1;
  // The target is clamped to the list: with 5 rows, moving 3 on from index 3 lands on 4.
  const int dataId = itemDataList[std::clamp(GetDataIndex(curFocusDataId) + rows, 0, last)]->dataId;
  // The buttons follow the target at once, without waiting for the scroll to bring it into focus.
  SetMoveBtnState(dataId);
  // Quick presses run ahead of the rows that the pool holds.
  GetItem(dataId) ? CenterOn(dataId) : CenterOnDirectly(dataId);
}

// A task, so that the drag area comes back even if the carousel is hidden meanwhile.
void CharacterSelectList::PreventDrag(float duration) {
  // An earlier pause must be stopped first, or its end would cut the new one short: with presses
  // at 0 and 0.2 seconds, dragging would return at 0.3 instead of 0.5.
  preventDragRoutine.Stop();
  if (dragPanel) preventDragRoutine = Task(this, DoPreventDrag(duration));
}

Routine CharacterSelectList::DoPreventDrag(float delay) {
  // Once stopped here, the routine leaves the area off until the pause that replaces it turns it
  // on again.
  dragPanel->SetActive(false);
  co_yield WaitForSeconds(delay);
  dragPanel->SetActive(true);
}
