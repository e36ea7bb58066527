#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace Engine {

// Shader settings of one renderer, which leave its shared material alone. What was never set reads as zero.
class PropertyBlock {
 public:
  void SetFloat(std::string name, float value) { SetColor(std::move(name), {value, 0, 0, 0}); }
  void SetColor(std::string name, const Color& value) { values_[std::move(name)] = value; }

  float GetFloat(std::string_view name) const { return GetColor(name).r; }
  Color GetColor(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? kClear : found->second;
  }

  bool empty() const { return values_.empty(); }

 private:
  std::map<std::string, Color, std::less<>> values_;
};

}  // namespace Engine
