#pragma once

#include <any>
#include <map>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/core/run_events.h"

// Answers each effect request that has a position with a pooled copy of a template. See PooledEffect.
class InGameVFX : public Engine::Behaviour {
 public:
  struct EffectItemEntry {
    static void Describe(Engine::Fields<EffectItemEntry>& fields);

    InGameEffectType key{};
    Engine::Ref<Engine::SceneObject> value;
    int poolSize = 1;
  };

  static void Describe(Engine::Fields<InGameVFX>& fields) { fields.Add("items", &InGameVFX::items); }

 private:
  void Wake() override;
  void OnEvent(InGameEffectType e, const std::any& pos);

  std::vector<EffectItemEntry> items;
  std::map<InGameEffectType, Engine::Ref<Engine::SceneObject>> table;
};
