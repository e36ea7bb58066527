#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/anchor.h"

namespace Engine {

// Places its object's active children in equal cells, row by row, when it starts and when asked to.
class Grid : public Behaviour {
 public:
  static void Describe(Fields<Grid>& fields);

  void Reposition();

  Vector2 cell{200};
  int columns = 0;              // 0 for a single row
  Pivot pivot = Pivot::Center;  // the point of the block of cells that lies at the object's position

 protected:
  void Start() override { Reposition(); }
};

}  // namespace Engine
