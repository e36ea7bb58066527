#pragma once

#include <string>
#include <vector>

#include "engine/scene/lazy_template.h"
#include "framework/foundation/singletons/singleton_so.h"

namespace Orvane {

struct PanelTemplate {
  static void Describe(Engine::Fields<PanelTemplate>& fields);

  std::string name;                // the screen type
  Engine::LazyTemplate template_;  // its top object carries the UIPanelController
};

// The screens that can be pushed, by type.
class PanelTemplates : public SingletonSO<PanelTemplates> {
 public:
  static constexpr char UNKNOWN[] = "UNKNOWN";  // no screen
  static constexpr char STATIC[] = "STATIC";    // a root screen that is part of its scene

  static void Describe(Engine::Fields<PanelTemplates>& fields);

  // Null for a type that the table lacks.
  const PanelTemplate* operator[](std::string_view type) const;

  std::vector<PanelTemplate> templates;
};

}  // namespace Orvane
