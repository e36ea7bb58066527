/*
 * Draws one carousel row from its record: the character model, the selection mark and the focus
 * pose. The list hands in a record, moves the focus and asks for UpdateState when the selection
 * changes, while taps go back to the list. Row objects can be given new records, so each SetData
 * sets the whole look again.
 */
#include "game/screens/characters/character_select_item.h"

#include "game/screens/characters/character_select_list.h"

using namespace Engine;
using namespace Orvane;

namespace {

// The focused row stands in front of its neighbours.
constexpr float kFocusedZ = -600;
constexpr float kUnfocusedZ = -300;

}  // namespace

// Under a random selection GetSelectedCharacter names the last runner, who has not been chosen.
bool CharacterSelectItem::Data::isSelected() const {
  const GameData& data = GameData::instance();
  return characterId() == (data.IsRandomCharacter() ? 0 : data.GetSelectedCharacter());
}

void CharacterSelectItem::Describe(Fields<CharacterSelectItem>& fields) {
  fields.Inherit<ScrollViewItemBase>()
      .Add("sprSelected", &CharacterSelectItem::sprSelected)
      .Add("animSelected", &CharacterSelectItem::animSelected)
      .Add("scaleTarget", &CharacterSelectItem::scaleTarget)
      .Add("pivot", &CharacterSelectItem::pivot)
      .Add("col", &CharacterSelectItem::col);
}

void CharacterSelectItem::SetData(Record data) {
  realData = std::static_pointer_cast<Data>(data);
  ScrollViewItemBase::SetData(std::move(data));
  // The model has to exist before SetFocus, which plays an animation on it.
  CreateModel();
  SetFocus(false);
}

void CharacterSelectItem::CreateModel() {
  // A model that already shows this character is kept, but its owned look is applied again because
  // `open` may have changed.
  if (!stand_.Shows(realData->characterId())) stand_.Create(realData->characterId(), *pivot, true);
  stand_.model()->ChangeHavingState(realData->open);
}

void CharacterSelectItem::UpdateState() {
  selected = realData->isSelected();
  sprSelected->SetActive(selected);
  if (selected) animSelected->Play("LAniCharacterSelected");
}

void CharacterSelectItem::SetFocus(bool focus) {
  focused = focus;
  UpdateState();
  scaleTarget->setLocalPosition({Vector2(scaleTarget->localPosition()), focused ? kFocusedZ : kUnfocusedZ});
  // A character that is not owned stays paused even in focus.
  stand_.model()->Play(focused && realData->open ? CharacterAnimationType::Run : CharacterAnimationType::Pause);
}

void CharacterSelectItem::MoveVisual(float amount) {
  ScrollViewItemBase::MoveVisual(amount);
  // Counts from the offset saved in Wake, so shifts do not add up: from 10, amounts of 5 and then
  // 8 give 15 and then 18.
  col->touchOffset = colliderOriginCenter + Vector2(amount, 0);
}

void CharacterSelectItem::OnClick() {
  // A row out of focus, or one already selected, is only centred.
  if (selected || !focused) return scrollView->CenterOn(GetDataId());
  if (!realData->open) return;
  scrollView.As<CharacterSelectList>()->Select(*realData);
  animSelected->Play("LAniCharacterSelectNew");  // after Select, which starts the resting clip
}
