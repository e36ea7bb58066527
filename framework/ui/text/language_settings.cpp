/*
 * Keeps the chosen language code in the encrypted preferences and applies it by replacing up to
 * three reference fonts and setting the language of the text table. Init applies the stored code
 * or, when there is none, hands the platform's code to SetLanguageCode. A code that is not among
 * the settings falls back to the first one, while the preferences keep the code that was asked
 * for.
 */
#include "framework/ui/text/language_settings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/text/localization.h"
#include "framework/foundation/platform/platform_util.h"
#include "framework/state/store/encrypted_prefs.h"

namespace Orvane {

using namespace Engine;

namespace {

void Replace(const std::shared_ptr<Font>& reference, const std::string& path) {
  if (!reference || path.empty()) return;
  if (const std::shared_ptr<Font> font = Resources::Load<Font>(path)) return reference->setReplacement(font);
  Log::Error("config/LanguageSettings.json: there is no font \"{0}\"", path);
}

void SetTableLanguage(const std::string& language) {
  const std::vector<std::string>& known = Localization::knownLanguages();
  if (known.empty()) return;
  // The first known language stands in for one that the table lacks.
  Localization::setLanguage(std::ranges::count(known, language) > 0 ? language : known.front());
}

}  // namespace

void LanguageSetting::Describe(Fields<LanguageSetting>& fields) {
  fields.Add("language", &LanguageSetting::language)
      .Add("fontHeader", &LanguageSetting::fontHeader)
      .Add("fontNormal", &LanguageSetting::fontNormal)
      .Add("fontNumber", &LanguageSetting::fontNumber);
}

void LanguageSettings::Describe(Fields<LanguageSettings>& fields) {
  fields.Add("fontHeader", &LanguageSettings::fontHeader)
      .Add("fontNormal", &LanguageSettings::fontNormal)
      .Add("fontNumber", &LanguageSettings::fontNumber)
      .Add("settings", &LanguageSettings::settings);
}

void LanguageSettings::Init() {
  const std::string stored = GetLanguageCode();
  if (stored.empty()) return SetLanguageCode(PlatformUtil::GetLanguageCode());
  // SetLanguageCode returns early on an unchanged code, so a stored one has to go to Apply
  // directly.
  instance().Apply(stored);
}

std::string LanguageSettings::GetLanguageCode() { return EncryptedPrefs::GetString(PF_KEY_LANGUAGE); }

void LanguageSettings::SetLanguageCode(std::string_view language) {
  if (language == GetLanguageCode()) return;
  EncryptedPrefs::SetString(PF_KEY_LANGUAGE, language);
  instance().Apply(language);
}

std::vector<std::string> LanguageSettings::GetLanguageCodes() {
  std::vector<std::string> codes;
  for (const LanguageSetting& setting : instance().settings) codes.push_back(setting.language);
  return codes;
}

// The pointer leads into settings and holds only until that vector changes; null means that the
// language is not offered.
const LanguageSetting* LanguageSettings::operator[](std::string_view language) const {
  const auto found = std::ranges::find(settings, language, &LanguageSetting::language);
  return found == settings.end() ? nullptr : &*found;
}

void LanguageSettings::Apply(std::string_view language) const {
  // Without settings the fonts stay untouched and the table gets the code as it is; this also
  // keeps front() below from meeting an empty vector.
  if (settings.empty()) return SetTableLanguage(std::string(language));
  const LanguageSetting* offered = (*this)[language];
  // With settings for en and fr, a request for de takes those of en.
  const LanguageSetting& setting = offered ? *offered : settings.front();
  Replace(fontHeader, setting.fontHeader);
  Replace(fontNormal, setting.fontNormal);
  Replace(fontNumber, setting.fontNumber);
  // Passes on the setting's own code, not the requested one, so that after a fallback the text
  // follows the same setting as the fonts.
  SetTableLanguage(setting.language);
}

}  // namespace Orvane
