/*
 * Arranges the active children around the grid's pivot by setting their local positions. It does
 * so once per call, so children added, removed or switched later stay put until the next
 * Reposition.
 */
#include "engine/ui/layout/grid.h"

#include <algorithm>

namespace Engine {

void Grid::Describe(Fields<Grid>& fields) {
  fields.Add("cell", &Grid::cell).Add("columns", &Grid::columns).Add("pivot", &Grid::pivot);
  fields.Method("Reposition", &Grid::Reposition);
}

void Grid::Reposition() {
  std::vector<Ref<Transform>> items = transform().children();
  std::erase_if(items, [](const Ref<Transform>& item) { return !item->sceneObject().activeSelf(); });
  const int count = static_cast<int>(items.size());
  // Without children `across` would be 0 and the division below would fail.
  if (count == 0) return;

  const int across = columns > 0 ? std::min(columns, count) : count;
  // Rows are rounded up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  const Vector2 block = cell * Vector2(across, (count + across - 1) / across);
  const Vector2 topLeft = block * (FractionOf(Pivot::TopLeft) - FractionOf(pivot));
  for (int i = 0; i < count; ++i) {
    const int column = i % across, row = i / across;
    const Vector2 center = topLeft + cell * Vector2(column + 0.5f, -row - 0.5f);
    items[i]->setLocalPosition({center, items[i]->localPosition().z});
  }
}

}  // namespace Engine
