#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/font.h"
#include "framework/foundation/singletons/singleton_so.h"

namespace Orvane {

// One language on offer.
struct LanguageSetting {
  static void Describe(Engine::Fields<LanguageSetting>& fields);

  std::string language;  // its code, which also heads its column of the table
  // Paths of fonts, which are loaded only when the language is chosen.
  std::string fontHeader, fontNormal, fontNumber;
};

// The languages on offer, and the player's choice among them.
class LanguageSettings : public SingletonSO<LanguageSettings> {
 public:
  static constexpr std::string_view PF_KEY_LANGUAGE = "_LANGUAGE";

  static void Describe(Engine::Fields<LanguageSettings>& fields);

  // Applies the stored language; on a first start, stores and applies the device's.
  static void Init();

  // Empty when none is stored. It need not be one that is on offer.
  static std::string GetLanguageCode();
  static void SetLanguageCode(std::string_view language);
  static std::vector<std::string> GetLanguageCodes();

  // Null for a language that is not on offer.
  const LanguageSetting* operator[](std::string_view language) const;

  // The reference fonts that labels are written in.
  std::shared_ptr<Engine::Font> fontHeader, fontNormal, fontNumber;
  std::vector<LanguageSetting> settings;  // the first stands in for any other language

 private:
  void Apply(std::string_view language) const;
};

}  // namespace Orvane
