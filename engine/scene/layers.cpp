/*
 * Translates layer names from data into numbers and masks. The table is read on the first lookup
 * and kept, so later changes to the configuration have no effect.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/core/resources.h"

namespace Engine {

int LayerTable::NameToLayer(std::string_view name) {
  static const LayerTable table = [] {
    const auto authored = Resources::ReadConfig<LayerTable>();
    return authored ? *authored : LayerTable();
  }();
  const auto layer = std::ranges::find(table.names, name) - table.names.begin();
  // An unknown name yields the size of the table, which fails the comparison. Names past the 32nd
  // have no bit in a mask and count as unknown.
  return layer < std::min<ptrdiff_t>(std::ssize(table.names), 32) ? static_cast<int>(layer) : -1;
}

int LayerTable::ReadLayer(const DataNode& node) {
  const int layer = NameToLayer(node.AsText());
  if (layer < 0) node.Fail("config/LayerTable.json has no layer \"" + node.AsText() + '"');
  return layer;
}

void LayerMask::Read(const DataNode& node) {
  // A mask starts with all bits set, so without this the named layers would change nothing.
  bits = 0;
  for (const DataNode& name : node.items()) bits |= Of(LayerTable::ReadLayer(name)).bits;
}

}  // namespace Engine
