#pragma once

#include "engine/core/callback.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/label.h"

namespace Orvane {

// A button that stands for one language.
class LanguageSelector : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<LanguageSelector>& fields) {
    fields.Add("btn", &LanguageSelector::btn)
        .Add("lbl", &LanguageSelector::lbl)
        .Add("language", &LanguageSelector::language);
  }

  // Each click hands `onClick` the language's code.
  void Init(Engine::Callback<const std::string&> onClick) {
    btn->onClick.RemoveAll(this);
    btn->onClick.Add(this, [this, onClick] { onClick(language); });
  }

  const std::string& GetLanguage() const { return language; }

  Engine::Ref<Engine::Button> btn;
  Engine::Ref<Engine::Label> lbl;
  std::string language;
};

}  // namespace Orvane
