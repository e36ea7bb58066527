#pragma once

#include "game/core/objects/item_base.h"

// Slows the runner down. Its extra is its chance of appearing.
class ItemSpeed : public ItemBase, public ISerializableMapObject {
 public:
  static void Describe(Engine::Fields<ItemSpeed>& fields);

  static bool CanMake(std::string_view data);

  std::string GetSerializedData() const override;
  void ApplySerializedData(std::string_view data) override;

 private:
  void OnAction() override;

  InGameEffectType effectType = InGameEffectType::GetItemSpeedS;
  float amount = 1;  // the share of the speed scale that it takes away
  float prob = 0;
  float leastDistance = 0;
};
