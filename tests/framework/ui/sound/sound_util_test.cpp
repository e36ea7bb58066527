/*
 * Checks the static SoundUtil functions against the categories and items that the audio fixture
 * provides: starting and stopping, the two switches, the listings, and reading an item from data.
 * Music replaces music, while effects are started and stopped by item.
 */
#include "framework/ui/sound/sound_util.h"

#include "engine/audio/mixer.h"
#include "tests/support/audio_test.h"

using namespace Engine;
using namespace Orvane;

namespace {

using SoundUtilTest = AudioTest;
using Names = std::vector<std::string>;

// The third value marks an item as music.
const SoundItemInfo kPop{"SFX", "pop"}, kCalm{"BGM", "calm", true}, kBrisk{"BGM", "brisk", true};

TEST_F(SoundUtilTest, TheCurrentMusicGoesOnAndOtherMusicReplacesIt) {
  SoundUtil::Play(kCalm);
  SoundUtil::Play(kCalm);
  // The first voice is still alive, so the second Play let the music run on instead of starting it
  // anew.
  EXPECT_TRUE(Mixer::Find(VoiceId{1}));
  SoundUtil::Play(kBrisk);
  EXPECT_FALSE(SoundUtil::IsPlaying("calm"));
  EXPECT_TRUE(SoundUtil::IsPlaying(kBrisk));
  // Names "calm" while "brisk" is playing, and still ends the music: stopping a music item stops
  // whatever music is current.
  SoundUtil::Stop(kCalm);
  EXPECT_FALSE(SoundUtil::IsPlayingMusic());
}

TEST_F(SoundUtilTest, TheSwitchesGateOnlyTheStart) {
  SoundUtil::Play(kCalm);
  // The switch refuses "brisk" but leaves the running "calm" alone, and "pop" is under the other
  // switch.
  SoundUtil::useBGM = false;
  SoundUtil::Play(kBrisk);
  SoundUtil::Play(kPop);
  EXPECT_TRUE(SoundUtil::IsPlaying(kCalm));
  EXPECT_TRUE(SoundUtil::IsPlaying(kPop));
  SoundUtil::useSFX = false;
  SoundUtil::Stop(kPop);
  // Stop still works with the switch off, but the new start is refused.
  SoundUtil::Play(kPop);
  EXPECT_FALSE(SoundUtil::IsPlaying(kPop));
}

TEST_F(SoundUtilTest, ListsWhatTheManagerHas) {
  EXPECT_EQ(SoundUtil::GetCategoryNames(), (Names{"SFX", "BGM"}));
  EXPECT_EQ(SoundUtil::GetCategoryItemIds("BGM"), (Names{"calm", "brisk"}));
  // An unknown category gives an empty list or false, not an error.
  EXPECT_EQ(SoundUtil::GetCategoryItemIds("Voices"), Names{});
  EXPECT_TRUE(SoundUtil::HasAudio("SFX", "dong"));
  EXPECT_FALSE(SoundUtil::HasAudio("BGM", "dong"));
  EXPECT_FALSE(SoundUtil::HasAudio("Voices", "dong"));
}

// A bare string is looked up among the known items, which supplies the category and the music
// flag; the unknown "clam" therefore throws. The object form states its category itself and is
// accepted without that lookup.
TEST_F(SoundUtilTest, InDataABareIdMustExistAndBringsItsCategory) {
  const auto read = [](std::string_view json) { return ReadValue<SoundItemInfo>(DataNode::Parse(json, "a.json")); };
  EXPECT_EQ(read(R"("calm")").categoryName, "BGM");
  EXPECT_TRUE(read(R"("calm")").isMusic);
  EXPECT_THROW(read(R"("clam")"), DataError);
  EXPECT_EQ(read(R"({"categoryName": "SFX", "itemId": "clam"})").itemId, "clam");
}

}  // namespace
