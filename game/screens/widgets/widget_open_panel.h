#pragma once

#include "engine/scene/callback_list.h"
#include "engine/ui/controls/button.h"

// A button that opens a screen.
class WidgetOpenPanel : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<WidgetOpenPanel>& fields);

  bool isEnabled() const { return btnOpen->isEnabled(); }
  void setIsEnabled(bool isEnabled) { btnOpen->setIsEnabled(isEnabled); }

  void Click();

  Engine::CallbackList onOpened;  // a moment after the push, unless the screen has closed by then
  Engine::CallbackList onClosed;

 private:
  void Wake() override { btnOpen->onClick.Add(this, &WidgetOpenPanel::Click); }

  Engine::Ref<Engine::Button> btnOpen;
  std::string panelType;
};
