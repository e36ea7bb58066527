#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/resources.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/references.h"
#include "engine/scene/transform.h"

namespace Engine {

// A node of a scene or a template. It owns its transform, its behaviours and its children.
//
// Memory is freed only at the end of a frame, so a plain pointer or reference is safe until then whatever the
// callbacks do. Keep a Ref for anything longer.
class SceneObject final : public Object {
 public:
  // An empty, active object, on its parent's layer; without a parent, at the top of the scene.
  static SceneObject& Create(std::string name, Ref<Transform> parent = nullptr);

  // A copy with the original's name and local placement. Declared fields are copied, and references to anything inside
  // the original lead to its counterpart. The copy has woken, if it is active, by the time this returns.
  static SceneObject& Instantiate(const SceneObject& original, Ref<Transform> parent = nullptr);
  static SceneObject& Instantiate(const SceneObject& original, const Vector3& worldPosition,
                                  const Quaternion& worldRotation, Ref<Transform> parent = nullptr);

  // At the end of the frame; with a delay, of the frame that many seconds of game time from now.
  void Destroy(float delay = 0);
  // Runs the callbacks and kills the handles now.
  void DestroyImmediate();

  // The same for a single behaviour.
  static void DestroyComponent(Behaviour& behaviour);
  static void DestroyComponentImmediate(Behaviour& behaviour);

  // Takes the object out of its parent, and out of the scene's lifetime.
  void KeepAcrossSceneLoads();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() const { return transform_; }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

  // On an active object the behaviour has woken and been enabled by the time this returns.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(BehaviourType::Of<T>()));
  }
  Behaviour& AddComponent(const BehaviourType& type);

  // T is a behaviour class, a base of one, or an interface.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;

  // These look at the object itself first, active or not; children are searched depth first.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

  // Calls `method` on every enabled behaviour of this object that implements the interface. Exceptions are logged.
  template <class Interface, class... Parameters, class... Args>
  void Notify(void (Interface::*method)(Parameters...), Args&&... arguments);

  // The same, for the object and all its active descendants.
  template <class Interface, class... Parameters, class... Args>
  void Broadcast(void (Interface::*method)(Parameters...), Args&&... arguments);

  // The first of the object and its descendants that `matches`, depth first. `matches` must not change the hierarchy.
  SceneObject* Search(FunctionRef<bool(SceneObject&)> matches, bool includeInactive = false) const;

  // Roots are the unseen objects that hold the top of the scene, what is kept across scenes, and each template.
  bool isRoot() const { return isRoot_; }
  SceneObject* container() const { return parent_; }

 private:
  friend class ObjectReader;
  friend class Scene;
  friend class Templates;
  friend class Transform;

  enum class Realm { Scene, Kept, Templates };

  explicit SceneObject(std::string name);

  static SceneObject& Root(Realm realm);
  static SceneObject& MakeRoot();
  static void BecomeSceneRoot(SceneObject& root);
  // Ends what was destroyed in the frame, and frees what has ended unless `free` is false: the objects of a scene that
  // was left, all ended with it, can be freed in the next frame, which has less to do than the one that loads.
  static void FinishDestruction(bool free = true);
  static SceneObject& CopyUnder(const SceneObject& original, Ref<Transform> parent);

  // Neither runs a callback; a new child stays inactive until UpdateActivity.
  SceneObject& AddChild(std::string name);
  Behaviour& Attach(const BehaviourType& type);

  SceneObject& CopyStructure(const SceneObject& original, CopyMap& copies);
  void CopyFields(const SceneObject& original, const CopyMap& copies);
  void MoveUnder(SceneObject& parent);
  std::unique_ptr<SceneObject> Detach();
  void UpdateActivity();
  void SpreadActivity(std::vector<Behaviour*>& affected);
  void ForEachLive(bool withDescendants, FunctionRef<void(Behaviour&)> visit);

  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isRoot_ = false;
  bool isEnding_ = false;
  int layer_ = 0;
  mutable Transform transform_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::string name_;
  std::string tag_;
};

template <class T>
Ref<T> SceneObject::GetComponent() const {
  for (const auto& behaviour : behaviours_) {
    if (auto* found = dynamic_cast<T*>(behaviour.get())) return {found, behaviour->handle()};
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
  std::vector<Ref<T>> all;
  for (const auto& behaviour : behaviours_) {
    if (auto* found = dynamic_cast<T*>(behaviour.get())) all.emplace_back(found, behaviour->handle());
  }
  return all;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
  Ref<T> found;
  Search([&](SceneObject& object) { return static_cast<bool>(found = object.GetComponent<T>()); }, includeInactive);
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> all;
  const auto gather = [&](SceneObject& object) {
    for (const Ref<T>& found : object.GetComponents<T>()) all.push_back(found);
    return false;
  };
  Search(gather, includeInactive);
  return all;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* at = this; at; at = at->parent_) {
    if (at != this && !includeInactive && !at->activeInHierarchy_) continue;
    if (const Ref<T> found = at->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class Interface, class... Parameters, class... Args>
void SceneObject::Notify(void (Interface::*method)(Parameters...), Args&&... arguments) {
  ForEachLive(false, [&](Behaviour& behaviour) {
    if (auto* listener = dynamic_cast<Interface*>(&behaviour)) (listener->*method)(arguments...);
  });
}

template <class Interface, class... Parameters, class... Args>
void SceneObject::Broadcast(void (Interface::*method)(Parameters...), Args&&... arguments) {
  ForEachLive(true, [&](Behaviour& behaviour) {
    if (auto* listener = dynamic_cast<Interface*>(&behaviour)) (listener->*method)(arguments...);
  });
}

inline Transform& Component::transform() const { return sceneObject_->transform(); }
inline const std::string& Component::name() const { return sceneObject_->name(); }

template <class T>
Ref<T> Component::GetComponent() const {
  return sceneObject_->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return sceneObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return sceneObject_->GetComponentInParent<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return sceneObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace Engine
