/*
 * Turns parsed data into a tree of objects in two passes. Build works in the inherited templates,
 * and BuildResolved makes an object, its components and its children recursively, queueing each
 * component with its data. ReadFields has to wait until the whole file is built, then fills the
 * queued components.
 */
#include "engine/scene/object_reader.h"

#include "engine/scene/catalogue.h"
#include "engine/scene/inheritance.h"
#include "engine/scene/layers.h"

namespace Engine {

SceneObject& ObjectReader::Build(const DataNode& object, SceneObject& root) {
  return BuildResolved(ResolveInheritance(object), root);
}

SceneObject& ObjectReader::BuildResolved(const DataNode& node, SceneObject& parent) {
  node.AllowOnly({"name", "active", "layer", "tag", "position", "rotation", "scale", "components", "children"});
  SceneObject& object = parent.AddChild("");
  Transform& transform = object.transform();
  if (const auto name = node.Find("name")) object.setName(name->AsText());
  // Written directly rather than through SetActive, so that no activity is worked out while the
  // tree is half built.
  if (const auto active = node.Find("active")) object.activeSelf_ = active->AsBool();
  // Has to come before the children are built, since AddChild copies the parent's layer as it
  // stands then.
  if (const auto layer = node.Find("layer")) object.setLayer(LayerTable::ReadLayer(*layer));
  if (const auto tag = node.Find("tag")) object.setTag(tag->AsText());
  if (const auto position = node.Find("position")) transform.setLocalPosition(ReadValue<Vector3>(*position));
  if (const auto rotation = node.Find("rotation")) transform.setLocalRotation(ReadValue<Quaternion>(*rotation));
  if (const auto scale = node.Find("scale")) transform.setLocalScale(ReadValue<Vector3>(*scale));
  if (const auto components = node.Find("components")) {
    for (const DataNode& component : components->members()) AddComponent(object, component);
  }
  if (const auto children = node.Find("children")) {
    for (const DataNode& child : children->items()) BuildResolved(child, object);
  }
  return object;
}

void ObjectReader::AddComponent(SceneObject& object, const DataNode& node) {
  // The suffix keeps the keys of equal components apart: "GlowFade#2" looks up "GlowFade". Without
  // a '#', find gives npos and substr keeps the whole key.
  const BehaviourType* type = Catalogue::FindComponent(node.key().substr(0, node.key().find('#')));
  if (!type) node.Fail("unknown component");
  unread_.emplace_back(&object.Attach(*type), node);
}

void ObjectReader::ReadFields() const {
  for (const auto& [behaviour, node] : unread_) {
    const auto [instance, type] = behaviour->reflected();
    for (const DataNode& field : node.members()) {
      if (field.key() == "enabled") {
        behaviour->setEnabled(field.AsBool());
      } else {
        type->ReadField(instance, field, &behaviour->sceneObject());
      }
    }
  }
}

}  // namespace Engine
