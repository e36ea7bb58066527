#pragma once

#include <algorithm>

#include "framework/foundation/singletons/singleton_so.h"

namespace Orvane {

enum class BindingFieldType { Int, Float, String, Bool, BigInteger };

struct BindingInfo {
  static void Describe(Engine::Fields<BindingInfo>& fields) {
    fields.Add("name", &BindingInfo::name).Add("type", &BindingInfo::type);
  }

  std::string name;
  BindingFieldType type = BindingFieldType::Int;
};

// The keys that a bind component may name, for whoever authors screens.
class BindingInfos : public SingletonSO<BindingInfos> {
 public:
  static void Describe(Engine::Fields<BindingInfos>& fields) { fields.Add("properties", &BindingInfos::properties); }

  // Null when no row has the key.
  const BindingInfo* operator[](std::string_view type) const {
    const auto found = std::ranges::find(properties, type, &BindingInfo::name);
    return found == properties.end() ? nullptr : &*found;
  }

  std::vector<BindingInfo> properties;
};

}  // namespace Orvane
