/*
 * Puts the value, or the default text when the value is empty, into the label. Wake and
 * setDefaultText both end in Show, which does nothing without a label.
 */
#include "engine/ui/controls/input_field.h"

namespace Engine {

void InputField::Describe(Fields<InputField>& fields) {
  fields.Inherit<Control>().Add("label", &InputField::label).Add("value", &InputField::value_);
  fields.Add("defaultText", &InputField::defaultText_);
}

void InputField::setDefaultText(std::string text) {
  defaultText_ = std::move(text);
  Show();
}

void InputField::Wake() {
  // Taken before the first Show, which may replace the label's text with the value.
  if (label && defaultText_.empty()) defaultText_ = label->sourceText();
  Show();
}

void InputField::Show() {
  if (label) label->setText(value_.empty() ? defaultText_ : value_);
}

}  // namespace Engine
