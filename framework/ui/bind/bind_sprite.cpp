/*
 * Makes a sprite name from a cell's value, through the format if there is one, and changes the
 * image only when the name differs from the last one requested.
 */
#include "framework/ui/bind/bind_sprite.h"

#include "engine/core/format.h"
#include "engine/core/number_text.h"
#include "framework/ui/text/localization2.h"
#include "framework/ui/widgets/widget_extension.h"

namespace Orvane {

using namespace Engine;

void BindSprite::Describe(Fields<BindSprite>& fields) {
  fields.Inherit<DataSetter<>>()
      .Add("sprite", &BindSprite::sprite)
      .Add("format", &BindSprite::format)
      .Add("isNumeric", &BindSprite::isNumeric)
      .Add("pixelPerfect", &BindSprite::pixelPerfect);
}

std::optional<std::string> BindSprite::GetSpriteName(const std::string& id, std::string_view nameFormat) const {
  if (nameFormat.empty()) return id;
  const std::string resolved = Localization2::ResolveFormat(nameFormat);
  if (!isNumeric) return Format(resolved, id);
  const std::optional<int> number = ParseInt(id);
  // With "Medal{0:00}", the text "7" gives Medal07 and "x" gives nothing. The int overload
  // dereferences the result unasked, so text made from an int has to keep giving a name.
  return number ? std::optional(Format(resolved, *number)) : std::nullopt;
}

void BindSprite::OnValueChanged(const std::string& id) {
  const std::optional<std::string> name = GetSpriteName(id, format);
  if (!name || *name == spriteName_) return;
  spriteName_ = *name;
  WidgetExtension::ChangeSprite(*sprite, spriteName_, pixelPerfect);
}

}  // namespace Orvane
