/*
 * Follows a text from its key to the screen: resolving keys and formats, replacing the table with
 * a language pack, choosing the language, and relabelling widgets after a change. The fixture
 * offers de, en and eo in its settings, while the text table has just en and de, so the two
 * fallbacks can be told apart. The chosen language is kept in the encrypted preferences and also
 * decides which font stands in for Body.
 */
#include "engine/ui/controls/input_field.h"
#include "engine/ui/widgets/image.h"
#include "framework/state/store/encrypted_prefs.h"
#include "framework/ui/text/language_selector.h"
#include "framework/ui/text/language_settings.h"
#include "framework/ui/text/localization2.h"
#include "framework/ui/text/ui_text_localizer.h"
#include "tests/framework/ui/ui_test.h"

namespace Orvane {
namespace {

using namespace Engine;

class LanguagesTest : public UiTest {
 protected:
  LanguagesTest() {
    for (const std::string font : {"Body", "Plain", "Gothic"}) assets.Write("fonts/" + font + ".json", "{}");
    assets.Write("config/LanguageSettings.json", R"({"fontNormal": "Body", "settings": [
      {"language": "de", "fontNormal": "Gothic"}, {"language": "en", "fontNormal": "Plain"}, {"language": "eo"}]})");
  }

  // Labels keep using Body, and a language change swaps the font behind it; comparing the
  // replacement therefore shows which font is in effect.
  static bool IsWrittenIn(std::string_view font) {
    return Resources::Load<Font>("Body")->replacement() == Resources::Load<Font>(font);
  }
};

// Three bars separate lines and single bars separate a text from its arguments, which are resolved
// as well: "@BEST|7|||@HELLO|||" gives "Best 7", "Hello" and an empty last line. An absent key
// stays as written. Eight arguments are the limit; with nine, with too few, or with a malformed
// brace the text stays unformatted. An empty argument counts, so "{0}-{1}||b" gives "-b".
TEST_F(LanguagesTest, TextsResolveKeysFormatsAndLines) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"HELLO {0}", "HELLO {0}"},
      {"@HELLO", "Hello"},
      {"@ABSENT", "@ABSENT"},
      {"@BEST|@HELLO", "Best Hello"},
      {"{0}-{1}||b", "-b"},
      {"@BEST|7|||@HELLO|||", "Best 7\nHello\n"},
      {"{7}|1|2|3|4|5|6|7|8", "8"},
      {"@BEST|1|2|3|4|5|6|7|8|9", "Best {0}"},
      {"{0} of {1}|3", "{0} of {1}"},
      {"{0} }|3", "{0} }"},
  };
  for (const auto& [text, resolved] : cases) EXPECT_EQ(Localization2::Get(text), resolved) << text;
}

TEST_F(LanguagesTest, ALanguagePackReplacesTheTable) {
  // No pack exists yet, so the call reports failure and the ordinary table stays in use.
  EXPECT_FALSE(Localization2::SetLoadFunction(true));
  EXPECT_EQ(Localization2::Get("@HELLO"), "Hello");
  assets.Write("data/pack.csv", "KEY,en\n@HELLO,Howdy\n");
  Localization2::instance().languagePackFilepath = "pack.csv";
  // The file is found under data/, and reloading is enough to switch to it.
  Localization2::ReloadData();
  EXPECT_EQ(Localization2::Get("@HELLO"), "Howdy");
}

TEST_F(LanguagesTest, TheStoredLanguageHoldsOverTheDevicesAndOthersFallBack) {
  LanguageSettings::Init();
  // With nothing stored beforehand, Init settles on a language and also stores it.
  EXPECT_EQ(EncryptedPrefs::GetString("_LANGUAGE"), "en");
  EXPECT_TRUE(IsWrittenIn("Plain"));

  EncryptedPrefs::SetString("_LANGUAGE", "fi");  // not on offer: the first that is
  LanguageSettings::Init();
  EXPECT_EQ(Localization::language(), "de");
  EXPECT_TRUE(IsWrittenIn("Gothic"));

  LanguageSettings::SetLanguageCode("eo");  // not in the table: the table's first
  EXPECT_EQ(Localization::language(), "en");
}

TEST_F(LanguagesTest, ATapOnALanguageRelabelsTheScreenAndWhatWasHidden) {
  LanguageSettings::Init();
  LoadUi(R"(
    {"name": "German", "components": {"Widget": {"size": 100}, "Button": {},
                                      "LanguageSelector": {"btn": ".", "language": "de"}}},
    {"name": "Greeting", "components": {"Label": {"text": "HELLO"}, "UITextLocalizer": {}}},
    {"name": "Best", "components": {"Label": {}, "UITextLocalizer": {"key": "@BEST", "keyValue": "1"}}},
    {"name": "Flag", "components": {"Image": {}, "Button": {}, "UITextLocalizer": {"key": "@FLAG"}},
     "position": [0, 300, 0]},
    {"name": "Field", "components": {"InputField": {"label": "Hint"}},
     "children": [{"name": "Hint", "components": {"Label": {}, "UITextLocalizer": {"key": "@HELLO"}}}]})");
  // The selector just reports the tapped language; this callback is what applies it.
  Get<LanguageSelector>("German").Init({Owner::Process(), &LanguageSettings::SetLanguageCode});
  EXPECT_EQ(Get<Label>("Best").text(), "Best 1");
  // Replaces the argument "1" while the key stays @BEST.
  Get<UITextLocalizer>("Best").setText("42");
  // Hidden during the change, so it has to catch up when it is shown again.
  Named("Best").SetActive(false);

  // Flag sits 300 units away, which keeps its button clear of this tap at the centre.
  TapOn("German");
  Named("Best").SetActive(true);
  // Greeting has no key of its own; its label's text HELLO served as the key.
  EXPECT_EQ(Get<Label>("Greeting").text(), "Hallo");
  EXPECT_EQ(Get<Label>("Best").text(), "Rekord 42");
  // The hint label lies inside the field, whose default text must change along with it.
  EXPECT_EQ(Get<InputField>("Field").defaultText(), "Hallo");
  // On an image the text is a sprite name: @FLAG becomes Medal02 for the button too, and the width
  // follows that sprite's 20.
  EXPECT_EQ(Get<Button>("Flag").normalSprite(), "Medal02");
  EXPECT_EQ(Get<Image>("Flag").width(), 20);
  EXPECT_EQ(LanguageSettings::GetLanguageCode(), "de");
}

}  // namespace
}  // namespace Orvane
