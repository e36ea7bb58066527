#include "framework/foundation/text/utf16.h"

#include <utf8cpp/utf8.h>

namespace Orvane {

std::u16string ToUtf16(std::string_view text) {
  // The library throws on a sequence that the end cuts short, so the end is moved back by one blank.
  std::u16string units = utf8::utf8to16(utf8::replace_invalid(std::string(text) + ' '));
  units.pop_back();
  return units;
}

std::string ToUtf8(std::u16string_view text) {
  const auto isLead = [&](size_t at) { return at < text.size() && (text[at] & 0xFC00) == 0xD800; };
  const auto isTrail = [&](size_t at) { return at < text.size() && (text[at] & 0xFC00) == 0xDC00; };
  std::u16string mended(text);
  for (size_t at = 0; at < text.size(); ++at) {
    if ((isLead(at) && !isTrail(at + 1)) || (isTrail(at) && !isLead(at - 1))) mended[at] = u'\uFFFD';
  }
  return utf8::utf16to8(mended);
}

}  // namespace Orvane
