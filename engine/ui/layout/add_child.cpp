/*
 * Copies a template beneath a parent, clears its placement, and passes the parent's layer down to
 * whatever has none of its own.
 */
#include "engine/ui/layout/add_child.h"

#include "engine/ui/layout/area.h"

namespace Engine {

SceneObject& AddUiChild(SceneObject& parent, const SceneObject& original) {
  SceneObject& copy = SceneObject::Instantiate(original, parent.transform());
  const Ref<Area> area = copy.GetComponent<Area>();
  // An object with an area is placed by its offset from the anchor, so that is cleared in place of
  // the position.
  area ? area->setOffset({}) : copy.transform().setLocalPosition({});
  copy.transform().setLocalRotation({});
  copy.transform().setLocalScale(Vector3(1));
  AdoptLayer(copy, parent.layer());
  return copy;
}

void AdoptLayer(SceneObject& top, int layer) {
  const auto adopt = [layer](SceneObject& object) {
    // Layers other than 0 are kept, while objects beneath them are still visited, since the
    // callback returns false and so never ends the search.
    if (object.layer() == 0) object.setLayer(layer);
    return false;
  };
  top.Search(adopt, true);
}

}  // namespace Engine
