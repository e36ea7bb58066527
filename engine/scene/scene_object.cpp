/*
 * Keeps the tree of objects: creation, copying, activity, search and destruction. Objects and
 * behaviours are first linked in silently; UpdateActivity then works out whose state has changed
 * and lets the behaviours concerned wake and be enabled or disabled. Destruction goes in stages:
 * Destroy puts an object on the doomed list, DestroyImmediate ends its behaviours and kills its
 * handles, and the graveyard holds the memory until FinishDestruction frees it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/parent_listener.h"

namespace Engine {
namespace {

std::array<Ref<SceneObject>, 3> realmRoots;
// Refs rather than pointers, since an entry may be destroyed by other means before its turn comes.
std::vector<Ref<Object>> doomed;
std::vector<std::unique_ptr<Object>> graveyard;

// A list of behaviours on a shared stack, so that activation allocates nothing. Callbacks stack their own on top.
class Batch {
 public:
  // Batches nest, so cutting the stack back to where this one began removes just its own entries.
  ~Batch() { stack.resize(begin_); }

  template <class Visit>
  void ForEach(Visit visit) const {
    // A callback may push a nested batch and so move the stack's storage, hence the index. The
    // fixed end leaves out what is stacked later.
    for (size_t i = begin_, end = stack.size(); i < end; ++i) visit(*stack[i]);
  }

  static inline std::vector<Behaviour*> stack;

 private:
  size_t begin_ = stack.size();
};

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& element) {
  // `element` must be in the list. Erasing keeps the order of the rest.
  const auto found = std::ranges::find(list, &element, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*found);
  list.erase(found);
  return taken;
}

Routine DestroyAfter(SceneObject* object, float delay) {
  co_yield WaitForSeconds(delay);
  object->Destroy();
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) { transform_.sceneObject_ = this; }

SceneObject& SceneObject::Create(std::string name, Ref<Transform> parent) {
  SceneObject& object = (parent ? parent->sceneObject() : Root(Realm::Scene)).AddChild(std::move(name));
  object.UpdateActivity();
  return object;
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, Ref<Transform> parent) {
  SceneObject& copy = CopyUnder(original, parent);
  copy.UpdateActivity();
  return copy;
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, const Vector3& worldPosition,
                                      const Quaternion& worldRotation, Ref<Transform> parent) {
  SceneObject& copy = CopyUnder(original, parent);
  // Placed before UpdateActivity, so that behaviours wake at the final position and rotation.
  copy.transform_.setPosition(worldPosition);
  copy.transform_.setRotation(worldRotation);
  copy.UpdateActivity();
  return copy;
}

SceneObject& SceneObject::CopyUnder(const SceneObject& original, Ref<Transform> parent) {
  // A parent inside the original would gain the copy as a child while CopyStructure is still
  // walking those children.
  if (parent && parent->IsChildOf(original.transform_)) {
    throw std::logic_error("\"" + original.name_ + "\" cannot be copied into itself.");
  }
  CopyMap copies;
  SceneObject& copy = (parent ? parent->sceneObject() : Root(Realm::Scene)).CopyStructure(original, copies);
  // Needs the finished map, because a field in the first child may refer to the last one.
  copy.CopyFields(original, copies);
  return copy;
}

SceneObject& SceneObject::CopyStructure(const SceneObject& original, CopyMap& copies) {
  SceneObject& copy = AddChild(original.name_);
  copy.activeSelf_ = original.activeSelf_;
  copy.layer_ = original.layer_;
  copy.tag_ = original.tag_;
  copy.transform_.setLocalPosition(original.transform_.localPosition());
  copy.transform_.setLocalRotation(original.transform_.localRotation());
  copy.transform_.setLocalScale(original.transform_.localScale());
  copies[&original] = &copy;
  copies[&original.transform_] = &copy.transform_;
  for (const auto& behaviour : original.behaviours_) copies[behaviour.get()] = &copy.Attach(*behaviour->type_);
  for (const auto& child : original.children_) copy.CopyStructure(*child, copies);
  return copy;
}

void SceneObject::CopyFields(const SceneObject& original, const CopyMap& copies) {
  // Copy and original are walked in step by index. That works because CopyStructure attached
  // behaviours and children in the original's order and no callback has run since.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour& from = *original.behaviours_[i];
    behaviours_[i]->enabled_ = from.enabled_;
    from.type_->info.Copy(behaviours_[i]->reflected().instance, from.reflected().instance, copies);
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->CopyFields(*original.children_[i], copies);
}

void SceneObject::Destroy(float delay) {
  if (delay > 0) {
    Routines::Start(this, DestroyAfter(this, delay));
  } else {
    doomed.emplace_back(this);
  }
}

void SceneObject::DestroyImmediate() {
  // The whole subtree is marked before any callback runs, so a callback that destroys this object
  // or one inside it again returns here.
  if (isEnding_) return;
  std::vector<SceneObject*> ending;
  const auto markEnding = [&](SceneObject& object) {
    object.isEnding_ = true;
    ending.push_back(&object);
    return false;
  };
  // From here on nothing inside can become active or move out, and whatever is put inside never wakes.
  Search(markEnding, true);
  // With isEnding_ set, SpreadActivity finds the whole subtree inactive, so what was active is
  // disabled before the first behaviour ends.
  UpdateActivity();
  for (SceneObject* object : ending) {
    // The behaviours are listed first, as a callback in End may add or remove some of them.
    const Batch batch;
    for (const auto& behaviour : object->behaviours_) Batch::stack.push_back(behaviour.get());
    batch.ForEach([](Behaviour& behaviour) { behaviour.End(); });
  }

  const auto killHandles = [](SceneObject& object) {
    for (const auto& behaviour : object.behaviours_) behaviour->Retire();
    object.transform_.Retire();
    object.Retire();
    return false;
  };
  // Walks the tree afresh instead of using `ending`, so that objects put inside by the callbacks
  // lose their handles too.
  Search(killHandles, true);
  // An ordinary object is taken from its parent's list; a root has no owner, so ownership begins
  // here.
  graveyard.push_back(parent_ ? Detach() : std::unique_ptr<SceneObject>(this));
}

void SceneObject::DestroyComponent(Behaviour& behaviour) { doomed.emplace_back(behaviour); }

void SceneObject::DestroyComponentImmediate(Behaviour& behaviour) {
  if (behaviour.isEnding_) return;
  behaviour.End();
  // Follows End, so that handles to the behaviour still work during its last callbacks.
  behaviour.Retire();
  graveyard.push_back(TakeOut(behaviour.sceneObject().behaviours_, behaviour));
}

void SceneObject::FinishDestruction(bool free) {
  // The list grows when one destruction asks for another.
  for (size_t i = 0; i < doomed.size(); ++i) {
    // An entry that was destroyed meanwhile matches neither branch, so an object listed twice is
    // ended once.
    if (const auto object = doomed[i].As<SceneObject>()) {
      object->DestroyImmediate();
    } else if (const auto behaviour = doomed[i].As<Behaviour>()) {
      DestroyComponentImmediate(*behaviour);
    }
  }
  // The loop below frees a list moved out of the graveyard, so whatever a destructor adds goes
  // into a fresh vector and is freed in the next turn.
  doomed.clear();
  while (free && !graveyard.empty()) std::exchange(graveyard, {}).clear();
}

void SceneObject::KeepAcrossSceneLoads() {
  transform_.SetParent(nullptr);
  // BecomeSceneRoot ends just the scene's root, so what lies beneath the kept one outlives a load.
  MoveUnder(Root(Realm::Kept));
}

void SceneObject::SetActive(bool active) {
  // Beneath an inactive parent this changes nothing yet; the flag takes effect when the parent
  // becomes active.
  activeSelf_ = active;
  UpdateActivity();
}

Behaviour& SceneObject::AddComponent(const BehaviourType& type) {
  Behaviour& behaviour = Attach(type);
  // UpdateActivity would pass over this object, whose own state has not changed, so the new
  // behaviour is seen to directly.
  behaviour.WakeIfDue();
  behaviour.EnableOrDisable();
  return behaviour;
}

SceneObject* SceneObject::Search(FunctionRef<bool(SceneObject&)> matches, bool includeInactive) const {
  auto* self = const_cast<SceneObject*>(this);
  if (matches(*self)) return self;
  for (const auto& child : children_) {
    // Skips the child's whole subtree, including descendants whose own flag is set.
    if (!includeInactive && !child->activeSelf_) continue;
    if (SceneObject* found = child->Search(matches, includeInactive)) return found;
  }
  return nullptr;
}

// A root has no parent to own it: it is freed through DestroyImmediate.
SceneObject& SceneObject::MakeRoot() {
  auto* root = new SceneObject("");
  root->isRoot_ = true;
  // Lets a whole tree be built beneath the root without waking; activating the root later wakes it
  // all in one batch.
  root->activeSelf_ = false;
  return *root;
}

SceneObject& SceneObject::Root(Realm realm) {
  Ref<SceneObject>& root = realmRoots[static_cast<size_t>(realm)];
  // A root that is ending keeps its handle while its callbacks run. What they create goes beneath
  // a new root instead of joining the one being destroyed.
  if (!root || root->isEnding_) {
    root = MakeRoot();
    root->SetActive(realm != Realm::Templates);
  }
  return *root;
}

void SceneObject::BecomeSceneRoot(SceneObject& root) {
  // The new root is in place before the old one ends, so objects created by the old scene's last
  // callbacks join the new scene. They stay inactive until the root is activated below.
  const Ref<SceneObject> old = std::exchange(realmRoots[static_cast<size_t>(Realm::Scene)], root);
  if (old) old->DestroyImmediate();
  root.SetActive(true);
}

SceneObject& SceneObject::AddChild(std::string name) {
  SceneObject& child = *children_.emplace_back(new SceneObject(std::move(name)));
  child.parent_ = this;
  child.layer_ = layer_;
  return child;
}

Behaviour& SceneObject::Attach(const BehaviourType& type) {
  Behaviour& behaviour = *behaviours_.emplace_back(type.create());
  behaviour.sceneObject_ = this;
  behaviour.type_ = &type;
  return behaviour;
}

void SceneObject::MoveUnder(SceneObject& parent) {
  if (isEnding_) return;
  parent.children_.push_back(Detach());
  parent_ = &parent;
  transform_.MarkStale();
  // What has woken must hear of its end, even when it joins something whose callbacks have already run.
  const bool wasActive = activeInHierarchy_;
  parent.isEnding_ ? DestroyImmediate() : UpdateActivity();
  // Told only when active both before and after the move; behaviours that the move itself
  // activates get no such call.
  if (wasActive && activeInHierarchy_) Broadcast(&ParentListener::OnReparented);
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  // The result is the sole owner, so a caller that drops it frees the object at once.
  return TakeOut(std::exchange(parent_, nullptr)->children_, *this);
}

void SceneObject::UpdateActivity() {
  const Batch batch;
  SpreadActivity(Batch::stack);
  // Every behaviour in the batch gets its chance to wake before the first is enabled, so an
  // enabling callback can count on its neighbours having woken.
  batch.ForEach([](Behaviour& behaviour) { behaviour.WakeIfDue(); });
  batch.ForEach([](Behaviour& behaviour) { behaviour.EnableOrDisable(); });
}

void SceneObject::SpreadActivity(std::vector<Behaviour*>& affected) {
  // Reads the parent's state, so parents are settled before children. An object whose own flag is
  // set stays inactive beneath an inactive parent, as does one with neither a parent nor the root
  // flag.
  const bool active = activeSelf_ && !isEnding_ && (parent_ ? parent_->activeInHierarchy_ : isRoot_);
  // If nothing changed here, nothing below has to change, and the subtree is skipped.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& behaviour : behaviours_) affected.push_back(behaviour.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

void SceneObject::ForEachLive(bool withDescendants, FunctionRef<void(Behaviour&)> visit) {
  const Batch batch;
  Search([&](SceneObject& object) {
    for (const auto& behaviour : object.behaviours_) Batch::stack.push_back(behaviour.get());
    // Returning true for the first object stops the search there, which limits the visit to this
    // object.
    return !withDescendants;
  });
  batch.ForEach([&](Behaviour& behaviour) {
    // Tested at the time of the call, since an earlier listener may have disabled or ended a later
    // one.
    if (behaviour.isLive_) Guard([&] { visit(behaviour); });
  });
}

}  // namespace Engine
