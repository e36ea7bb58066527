#pragma once

#include "engine/core/callback.h"
#include "framework/foundation/singletons/singleton_mb.h"

namespace Orvane {

// The place for a cloud save. No platform has a back end for it: nothing is saved, and Load never answers.
class CloudService : public SingletonMB<CloudService> {
 public:
  void Save(const std::string& /*data*/, float /*syncDelay*/) {}
  void Load(Engine::Callback<const std::string&> /*onLoaded*/) {}

  bool isDirty = false;
  std::string lastSavedData;
};

}  // namespace Orvane
