#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/text/localization.h"

namespace Orvane {

// Keeps the label, input field or image on its object in the player's language. An image takes the text as the name of
// its sprite.
class UITextLocalizer : public Engine::Behaviour, public Engine::LocalizeListener {
 public:
  static void Describe(Engine::Fields<UITextLocalizer>& fields);

  // Reading gives the key; writing gives the key's format an argument.
  const std::string& text() const { return key; }
  void setText(std::string_view argument);

  // What was last applied. An empty text never is.
  const std::string& value() const { return curValue_; }
  void setValue(const std::string& value);

  void OnLocalize() override;

  std::string key;       // the label's own text when empty; the "@" may be left out
  std::string keyValue;  // the argument

 private:
  void Wake() override { OnLocalize(); }
  // The language may have changed while it was hidden.
  void OnEnable() override { OnLocalize(); }

  std::string curValue_;
};

}  // namespace Orvane
