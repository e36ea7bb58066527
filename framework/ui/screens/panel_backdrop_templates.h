#pragma once

#include <vector>

#include "engine/scene/lazy_template.h"
#include "framework/foundation/singletons/singleton_so.h"
#include "framework/ui/screens/ui_panel_controller_config.h"

namespace Orvane {

struct PanelBackdropTemplate {
  static void Describe(Engine::Fields<PanelBackdropTemplate>& fields);

  PanelBackdropType key = PanelBackdropType::None;
  Engine::LazyTemplate value;  // a sprite; with a button if taps on it are to be caught
};

// What lies behind a screen, by kind.
class PanelBackdropTemplates : public SingletonSO<PanelBackdropTemplates> {
 public:
  static void Describe(Engine::Fields<PanelBackdropTemplates>& fields);

  // Reads the fields, and fails on a key that stands twice.
  void Read(const Engine::DataNode& node);

  // Empty for a kind that the table lacks.
  Engine::Ref<Engine::SceneObject> operator[](PanelBackdropType type) const;

  std::vector<PanelBackdropTemplate> items;
};

}  // namespace Orvane
