/*
 * Checks the character list against the baked assets: each row needs a template whose model can
 * play the animation clips, and a name that is translated and unique within a language. The rows
 * come from the game's own constants, so a character added there is covered without a change here.
 * The last test looks at how the model's body scale reacts to a change of clip.
 */
#include <set>

#include "app/tumbo.h"
#include "engine/scene/templates.h"
#include "engine/ui/text/localization.h"
#include "game/core/constants.h"
#include "game/core/data/game_data.h"
#include "game/core/runner/character_model.h"
#include "tests/support/engine_test.h"

using namespace Engine;

namespace {

class CharactersTest : public EngineTest {
 protected:
  // The path finds the template, and nameKey is looked up in Localization.
  struct Character {
    std::string path, nameKey;
  };

  CharactersTest() {
    RegisterAllClasses();
    UseBakedAssets();
  }

  // Every row of the selection list.
  static std::vector<Character> Everyone() {
    // The random choice comes first, under id 0, and needs a template and a name like the others.
    // The first real character is therefore at index 1.
    std::vector<Character> all{{GameData::GetCharacterTemplateName(0, CharacterCategory::Tumbo), Constants::RANDOM}};
    for (const auto& [id, key] : Constants::TUMBOS)
      all.push_back({GameData::GetCharacterTemplateName(id, CharacterCategory::Tumbo), key});
    for (const auto& [id, key] : Constants::PELKOS)
      all.push_back({GameData::GetCharacterTemplateName(id, CharacterCategory::Pelko), key});
    return all;
  }
};

TEST_F(CharactersTest, EveryoneHasATemplateThatPlaysEveryClip) {
  for (const Character& character : Everyone()) {
    const Ref<SceneObject> original = Templates::Find(character.path);
    // Asserted rather than expected, because the next line dereferences it.
    ASSERT_TRUE(original) << character.path;
    const Ref<CharacterModel> model = SceneObject::Instantiate(*original).GetComponent<CharacterModel>();
    ASSERT_TRUE(model) << character.path;
    for (const EnumMember& clip : EnumMembers<CharacterAnimationType>()) {
      const auto type = static_cast<CharacterAnimationType>(clip.value);
      model->Play(type);
      EXPECT_TRUE(model->IsPlaying(type)) << character.path << ' ' << clip.name;
    }
  }
}

TEST_F(CharactersTest, EveryoneHasANameOfTheirOwnInEveryLanguage) {
  std::set<std::string> firstLanguage;
  // Loops over a copy, so the iteration does not depend on what setLanguage does to the list.
  for (const std::string& language : std::vector(Localization::knownLanguages())) {
    Localization::setLanguage(language);
    std::set<std::string> names;
    for (const Character& character : Everyone()) {
      const std::string name = Localization::Get(character.nameKey);
      // A text equal to its key counts as missing.
      EXPECT_NE(name, character.nameKey);
      EXPECT_TRUE(names.insert(name).second) << name << " is taken in " << language;
    }
    // The first language is compared with an empty set. Later ones are compared with the first as
    // whole sets, so a few shared names are allowed but an identical list is not.
    EXPECT_NE(names, firstLanguage) << language << " is not translated";
    if (firstLanguage.empty()) firstLanguage = names;
  }
  // Fails if no language is known, in which case the loop above checked nothing.
  EXPECT_FALSE(firstLanguage.empty());
}

TEST_F(CharactersTest, OnlyALandingSquashesTheBodyAndItRecovers) {
  SceneObject& object = SceneObject::Instantiate(*Templates::Find(Everyone()[1].path));
  const Ref<CharacterModel> model = object.GetComponent<CharacterModel>();
  // Switches to Run with no step in between, so the model goes straight from the given clip to
  // running, then reads the body's height a few frames later.
  const auto heightAfter = [&](CharacterAnimationType before) {
    model->Play(before);
    model->Play(CharacterAnimationType::Run);
    Step(3);
    return object.transform().Find("Body")->localScale().y;
  };
  EXPECT_LT(heightAfter(CharacterAnimationType::Jump), 0.8f);
  // Gives the squash time to wear off, since the next check uses the same object and expects the
  // full height of 1.
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(heightAfter(CharacterAnimationType::Pause), 1);
}

}  // namespace
