/*
 * Turns targets and method names from data into signal entries. Each is also kept in authored_,
 * because a copy has to build its entries anew for its own targets.
 */
#include "engine/scene/callback_list.h"

namespace Engine {

void CallbackList::AddAuthored(Action action) {
  authored_.push_back(action);
  Add(action.target, [action] { action.method->call(action.target->reflected().instance); });
}

void FieldTraits<CallbackList>::Read(CallbackList& list, const DataNode& node, Object* origin) {
  for (const DataNode& item : node.items()) {
    item.AllowOnly({"target", "method"});
    const DataNode name = item["method"];
    Ref<SceneObject> target;
    ReadValue(target, item["target"], origin);
    if (!target) item.Fail("the target is missing");

    // Every component of the target that has the method gets an entry. An unchanged count means
    // that none had it.
    const size_t countBefore = list.authored_.size();
    for (const auto& behaviour : target->behaviours()) {
      if (const MethodInfo* method = behaviour->behaviourType().info.FindMethod(name.AsText())) {
        list.AddAuthored({*behaviour, method});
      }
    }
    if (list.authored_.size() == countBefore) name.Fail("no component of \"" + target->name() + "\" has this method");
  }
}

void FieldTraits<CallbackList>::Copy(CallbackList& to, const CallbackList& from, const CopyMap& copies) {
  for (CallbackList::Action action : from.authored_) {
    // The action is a copy, so retargeting it leaves the source list alone. Entries added from
    // code are not in authored_ and are not carried over here.
    FieldTraits<Ref<Behaviour>>::Copy(action.target, Ref(action.target), copies);
    to.AddAuthored(action);
  }
}

}  // namespace Engine
