#pragma once

#include "engine/core/callback.h"
#include "framework/ui/list/scroll_view_list_base.h"
#include "framework/ui/list/ui_scroll_list_sfx.h"
#include "game/screens/characters/character_select_item.h"

// The carousel: the "random character" entry, and then one family in the order of its catalogue.
class CharacterSelectList : public Orvane::ScrollViewListBase {
 public:
  using Data = CharacterSelectItem::Data;

  static void Describe(Engine::Fields<CharacterSelectList>& fields);

  // Begins at the selected character if it is of this family, and otherwise at the first row.
  void Init(CharacterCategory cate);

  void SetFocus(CharacterSelectItem& item);

  // All empty when there is no such row, and the items also when it has been scrolled out of the pool.
  Engine::Ref<CharacterSelectItem> GetItem(int dataId) const { return FindItem(dataId).As<CharacterSelectItem>(); }
  Engine::Ref<CharacterSelectItem> GetFocusedItem() const { return GetItem(curFocusDataId); }
  std::shared_ptr<Data> GetFocusedItemData() const;
  std::shared_ptr<Data> GetItemData(int modelId) const;

  // Makes the row's character the selection, if it is owned.
  void Select(const Data& data);
  // After a draw: every row shows whether it is owned now, and the list jumps to that model.
  void ShowDrawn(int modelId);

  void SetMoveBtnState(int dataId);
  void PreventDrag(float duration);

  Engine::Callback<const Data&> onInitialize;  // the first focused row
  Engine::Callback<const Data&> onFocus;       // every newly focused row

 private:
  void Start() override;
  void OnFocusItem(Orvane::ScrollViewItemBase& item) override;

  void OnClick_Prev() { MoveBy(-movePageAmount); }
  void OnClick_Next() { MoveBy(movePageAmount); }
  void MoveBy(int rows);
  void InitTickSound(Engine::Transform& focused);
  Engine::Routine DoPreventDrag(float delay);

  Engine::Ref<Engine::SceneObject> itemTemplate;
  int movePageAmount = 1;  // rows

  // All optional.
  Engine::Ref<Orvane::UIScrollListSFX> sfx;
  Engine::Ref<Engine::Button> btnPrev, btnNext;
  Engine::Ref<Engine::SceneObject> dragPanel;  // off for a moment after either button

  int curFocusDataId = -1;
  Orvane::Task preventDragRoutine;
};
