#pragma once

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// A Signal whose first entries can come from data, as a list of {"target": reference, "method": name}. The method is
// one that a component of the target declares in its Describe.
class CallbackList : public Signal<> {
 private:
  friend struct FieldTraits<CallbackList>;

  struct Action {
    Ref<Behaviour> target;
    const MethodInfo* method;
  };

  void AddAuthored(Action action);

  std::vector<Action> authored_;
};

template <>
struct FieldTraits<CallbackList> {
  static void Read(CallbackList& list, const DataNode& node, Object* origin);
  static void Copy(CallbackList& to, const CallbackList& from, const CopyMap& copies);
};

}  // namespace Engine
