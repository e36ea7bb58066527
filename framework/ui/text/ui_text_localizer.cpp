/*
 * Resolves a key, with an optional argument, through Localization2 and puts the result on the
 * label or image of the same object. OnLocalize and setText both end in setValue, which remembers
 * what it applied in curValue_, so OnLocalize can skip a text that has not changed.
 */
#include "framework/ui/text/ui_text_localizer.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/image.h"
#include "framework/ui/text/localization2.h"

namespace Orvane {

using namespace Engine;

namespace {

void ApplyToLabel(Label& label, const std::string& text) {
  const Ref<InputField> field = label.GetComponentInParent<InputField>();
  // An input field's own label shows what is typed, so the text becomes the field's default
  // instead.
  if (field && field->label.get() == &label) return field->setDefaultText(text);
  label.setText(text);
}

void ApplyToImage(Image& image, const std::string& spriteName) {
  const Ref<Button> button = image.GetComponentInParent<Button>();
  if (button && &button->colorTarget() == &image.sceneObject()) button->setNormalSprite(spriteName);
  image.setSpriteName(spriteName);
  image.MakePixelPerfect();
}

}  // namespace

void UITextLocalizer::Describe(Fields<UITextLocalizer>& fields) {
  fields.Add("key", &UITextLocalizer::key).Add("keyValue", &UITextLocalizer::keyValue);
}

void UITextLocalizer::setText(std::string_view argument) {
  if (key.empty()) return;
  // Kept so that OnLocalize can fill the format again in another language. Bars in the argument
  // split it further: "3|5" fills two places.
  keyValue = argument;
  setValue(Localization2::Get(key + '|' + keyValue));
}

void UITextLocalizer::setValue(const std::string& value) {
  if (value.empty()) return;
  if (const Ref<Label> label = GetComponent<Label>()) {
    ApplyToLabel(*label, value);
  } else if (const Ref<Image> image = GetComponent<Image>()) {
    ApplyToImage(*image, value);
  } else {
    return;
  }
  curValue_ = value;
}

void UITextLocalizer::OnLocalize() {
  // The label's text is adopted as the key once, before it is replaced, so that later changes of
  // language look up the key and not a translation.
  if (const Ref<Label> label = GetComponent<Label>(); label && key.empty()) key = label->sourceText();
  if (key.empty()) return;
  if (!key.starts_with('@')) key = '@' + key;

  const std::string resolved = Localization2::Get(keyValue.empty() ? key : key + '|' + keyValue);
  if (resolved != curValue_) setValue(resolved);
}

}  // namespace Orvane
