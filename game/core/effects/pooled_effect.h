#pragma once

#include "framework/foundation/pools/object_pool.h"

// Returns an effect to its pool once it has played.
class PooledEffect : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<PooledEffect>& fields) { fields.Add("lifetime", &PooledEffect::lifetime); }

 private:
  void OnEnable() override { StartRoutine(Expire()); }

  Engine::Routine Expire() {
    co_yield Engine::WaitForSeconds(lifetime);
    Orvane::ObjectPool::Recycle(this);
  }

  float lifetime = 1;  // seconds of game time
};
