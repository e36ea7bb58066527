#pragma once

#include "engine/core/fields.h"
#include "engine/core/function_ref.h"
#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace Engine {

// Finds what a reference in data names: the first of an object, its transform and its components that `fits`.
//   "."  ".."        the object that holds the reference; its parent
//   "Name"           the nearest object of that name in the same file: the holder's descendants come first, then those
//   "Name/Child"     of its parent, and so on
//   "res:UI/Toast"   the template at that path
Object* ResolveReference(const DataNode& node, Object* origin, FunctionRef<bool(Object&)> fits,
                         const std::type_info& wanted);

template <class T>
struct FieldTraits<Ref<T>> {
  static void Read(Ref<T>& ref, const DataNode& node, Object* origin) {
    const auto fits = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    ref = node.isNull() ? nullptr : Narrow(*ResolveReference(node, origin, fits, typeid(T)));
  }

  static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
    const auto copy = copies.find(from.handle().object());
    to = copy == copies.end() ? from : Narrow(*copy->second);
  }

  static Reflected Enter(Ref<T>& ref) {
    const Ref<Behaviour> behaviour = ref.template As<Behaviour>();
    return behaviour ? behaviour->reflected() : Reflected();
  }

 private:
  static Ref<T> Narrow(Object& object) { return {dynamic_cast<T*>(&object), object.handle()}; }
};

}  // namespace Engine
