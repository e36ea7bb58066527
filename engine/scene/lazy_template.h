#pragma once

#include <string>

#include "engine/core/data_node.h"
#include "engine/core/ref.h"

namespace Engine {

class SceneObject;

// A field that names a template as "res:<path>" and leaves it unread until it is needed, for tables of which a visit
// uses little. A path that leads nowhere still fails when the field is read.
class LazyTemplate {
 public:
  void Read(const DataNode& node);

  // Empty when no template is named, or when it is bad, which is logged.
  Ref<SceneObject> Load() const;

 private:
  std::string path_;
};

}  // namespace Engine
