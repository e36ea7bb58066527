#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace Engine {

class SceneObject;

// The object templates under templates/, by path. A template is a scene object that is never active and outlives
// every scene; it is named after the last part of its path, and is there to be copied.
class Templates {
 public:
  // What a reference in data puts before a template's path.
  static constexpr std::string_view kReferencePrefix = "res:";

  // Builds nothing.
  static bool Exists(std::string_view path);

  // Empty when missing; throws DataError when bad.
  static Ref<SceneObject> Find(std::string_view path);

  // Empty when missing or bad; a bad file is logged.
  static Ref<SceneObject> Load(std::string_view path);
};

}  // namespace Engine
