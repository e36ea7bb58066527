/*
 * Finds or adds the component, so that all callers for one object share the same signals. The area
 * is made touchable because hit tests pass over any that is not.
 */
#include "engine/ui/input/pointer_events.h"

#include "engine/ui/layout/area.h"

namespace Engine {

PointerEvents& PointerEvents::Of(SceneObject& object) {
  if (const Ref<Area> area = object.GetComponent<Area>()) area->touchable = true;
  const Ref<PointerEvents> found = object.GetComponent<PointerEvents>();
  return found ? *found : object.AddComponent<PointerEvents>();
}

}  // namespace Engine
