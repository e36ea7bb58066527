#pragma once

#include "engine/ui/input/pointer_listener.h"
#include "engine/ui/layout/area.h"
#include "framework/ui/list/scroll_view_item_base.h"
#include "game/core/data/game_data.h"
#include "game/screens/characters/character_stand.h"

// A row of the carousel: one character, grey until it is owned. A tap brings it to the middle, and there selects it.
class CharacterSelectItem : public Orvane::ScrollViewItemBase, public Engine::PointerListener {
 public:
  struct Data : DataBase {
    int characterId() const { return GameData::GetCharacterId(id, cate); }
    bool isSelected() const;

    CharacterCategory cate{};
    int id = 0;        // the model number; 0 for the "random character" entry
    std::string name;  // a key of the localisation table
    bool open = true;  // owned
  };

  static void Describe(Engine::Fields<CharacterSelectItem>& fields);

  void SetData(Record data) override;
  void SetFocus(bool focus) override;
  Engine::Transform& GetScaleTarget() override { return *scaleTarget; }
  void MoveVisual(float amount) override;

  // Shows whether it is the selection.
  void UpdateState();
  bool IsSame(int id) const { return realData->id == id; }

 private:
  void Wake() override { colliderOriginCenter = col->touchOffset; }
  void OnClick() override;
  void CreateModel();

  Engine::Ref<Engine::SceneObject> sprSelected;
  Engine::Ref<Engine::ClipAnimation> animSelected;
  Engine::Ref<Engine::Transform> scaleTarget, pivot;
  Engine::Ref<Engine::Area> col;  // the touch region

  std::shared_ptr<Data> realData;
  Engine::Vector2 colliderOriginCenter;
  CharacterStand stand_;
  bool selected = false;
  bool focused = false;
};
