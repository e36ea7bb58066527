#pragma once

#include "engine/physics/collider.h"
#include "game/core/objects/map_object_base.h"
#include "game/core/run_events.h"

// A pick-up: a trigger that acts when the runner touches it in play.
class ItemBase : public MapObjectBase, public Engine::TriggerListener {
 public:
  static void Describe(Engine::Fields<ItemBase>& fields) { fields.Add("pivot", &ItemBase::pivot); }

 protected:
  virtual void OnAction() {}

  void RequestEffect(InGameEffectType effect) const;
  void Consume();

  // A chance of 0 means always.
  static bool Draw(float prob);

 private:
  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Ref<Engine::Transform> pivot;  // where the effect is shown
};
