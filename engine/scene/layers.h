#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace Engine {

// The names of the up to 32 layers, by number. It is a configuration asset.
struct LayerTable {
  static void Describe(Fields<LayerTable>& fields) { fields.Add("names", &LayerTable::names); }

  // -1 for a name that the table lacks.
  static int NameToLayer(std::string_view name);

  // The layer that `node` names.
  static int ReadLayer(const DataNode& node);

  std::vector<std::string> names{"Default", "UI"};
};

// A set of layers; in data, a list of their names.
struct LayerMask {
  static LayerMask Of(int layer) { return {1u << (layer & 31)}; }

  bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
  void Read(const DataNode& node);

  uint32_t bits = ~0u;
};

}  // namespace Engine
