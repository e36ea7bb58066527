#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

// Builds the objects of one scene or template file beneath an inactive root. An object is written as
//   {"name": "Door", "extends": "Props/Door", "active": false, "layer": "Sign", "tag": "Block",
//    "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2,
//    "components": {"GlowFade": {"glow": "Glow"}, "GlowFade#2": {"enabled": false}}, "children": [...]}
// where every key is optional and the layer defaults to the parent's. Faults throw DataError.
class ObjectReader {
 public:
  // Makes the object, its descendants and their components.
  SceneObject& Build(const DataNode& object, SceneObject& root);
  // The same for an object whose templates are already worked in, as ResolveInheritance gives it.
  SceneObject& BuildResolved(const DataNode& node, SceneObject& parent);

  // Afterwards, since a field may refer to any object of the file.
  void ReadFields() const;

 private:
  void AddComponent(SceneObject& object, const DataNode& node);

  std::vector<std::pair<Behaviour*, DataNode>> unread_;
};

}  // namespace Engine
