/*
 * Turns a number of any size into label text, and sets it into a template when data supplies one.
 */
#include "game/screens/widgets/widget_formatted_number.h"

#include "engine/core/format.h"
#include "framework/foundation/numbers/numeric_extension.h"

using namespace Engine;
using namespace Orvane;

void WidgetFormattedNumber::Describe(Fields<WidgetFormattedNumber>& fields) {
  fields.Add("lblAmount", &WidgetFormattedNumber::lblAmount).Add("template", &WidgetFormattedNumber::template_);
}

void WidgetFormattedNumber::Set(const BigInteger& amount) {
  // The number itself is kept, because the formatted text may be shortened and amount() has to
  // return the full value.
  amount_ = amount;
  const std::string text = NumericExtension::FormatNumber(amount_);
  lblAmount->setText(template_.empty() ? text : Format(template_, text));
}
