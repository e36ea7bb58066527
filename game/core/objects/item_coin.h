#pragma once

#include "game/core/objects/item_base.h"

// Worth `amount` in the first world, twice that in the second, and so on. Its extra is "prob,leastDistance".
class ItemCoin : public ItemBase, public ISerializableMapObject {
 public:
  static void Describe(Engine::Fields<ItemCoin>& fields);

  // Whether a coin with that extra appears, `distance` metres after the last one: by chance, or for being overdue.
  static bool CanMake(std::string_view data, float distance);

  std::string GetSerializedData() const override;
  void ApplySerializedData(std::string_view data) override;

 private:
  void OnAction() override;

  int amount = 1;
  float prob = 0;
  float leastDistance = 0;
};
