/*
 * Builds and throws the error for a failed Ref access, telling an empty Ref from one whose target
 * died.
 */
#include "engine/core/ref.h"

#include "engine/core/type_name.h"

namespace Engine {

void ThrowDeadReference(Handle handle, const std::type_info& pointerType) {
  std::string type = ShortTypeName(pointerType);
  // Drops the "*", since Ref passes typeid(T*).
  type.pop_back();
  throw DeadReference(handle.isEmpty() ? "An empty Ref<" + type + "> was used; set it, or test it first."
                                       : "A Ref<" + type + "> was used after its target was destroyed; test it first.");
}

}  // namespace Engine
