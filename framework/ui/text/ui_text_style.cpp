/*
 * Registers the fields of a text style by name, and does nothing else.
 */
#include "framework/ui/text/ui_text_style.h"

namespace Orvane {

// Each string is the name of the member it is paired with, so a renamed member needs its string
// looked at too. A member left out of this chain is not made known to the field list, and would
// keep its default from the header wherever styles are filled through that list.
void UITextStyle::Describe(Engine::Fields<UITextStyle>& fields) {
  fields.Add("name", &UITextStyle::name)
      .Add("font", &UITextStyle::font)
      .Add("fontObject", &UITextStyle::fontObject)
      .Add("fontSize", &UITextStyle::fontSize)
      .Add("fontStyle", &UITextStyle::fontStyle)
      .Add("fontColor", &UITextStyle::fontColor)
      .Add("alignment", &UITextStyle::alignment)
      .Add("useFloatSpacing", &UITextStyle::useFloatSpacing)
      .Add("spacingX", &UITextStyle::spacingX)
      .Add("spacingY", &UITextStyle::spacingY)
      .Add("floatSpacingX", &UITextStyle::floatSpacingX)
      .Add("floatSpacingY", &UITextStyle::floatSpacingY)
      .Add("useGradient", &UITextStyle::useGradient)
      .Add("gradientTop", &UITextStyle::gradientTop)
      .Add("gradientBottom", &UITextStyle::gradientBottom)
      .Add("effectStyle", &UITextStyle::effectStyle)
      .Add("effectColor", &UITextStyle::effectColor)
      .Add("effectDistance", &UITextStyle::effectDistance)
      .Add("modifier", &UITextStyle::modifier)
      .Add("overflow", &UITextStyle::overflow)
      .Add("overflowEllipsis", &UITextStyle::overflowEllipsis)
      .Add("overflowWidth", &UITextStyle::overflowWidth)
      .Add("overflowHeight", &UITextStyle::overflowHeight);
}

}  // namespace Orvane
