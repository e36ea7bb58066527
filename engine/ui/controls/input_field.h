#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/text/label.h"

namespace Engine {

// Shows a value in its label, or a default text while the value is empty.
class InputField : public Control {
 public:
  static void Describe(Fields<InputField>& fields);

  const std::string& value() const { return value_; }

  // The label's own text, until one is set.
  const std::string& defaultText() const { return defaultText_; }
  void setDefaultText(std::string text);

  Ref<Label> label;

 protected:
  void Wake() override;

 private:
  void Show();

  std::string value_, defaultText_;
};

}  // namespace Engine
