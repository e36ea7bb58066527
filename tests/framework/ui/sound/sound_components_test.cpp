/*
 * Tests the components that play sound from scene data: single sounds tied to a life-cycle moment,
 * tables keyed by an event value, a music table and a volume changer. Each test spawns its
 * component from JSON, triggers it through the life cycle, the event bus or a direct call, and
 * then asks SoundUtil or AudioManager what is audible. The concrete table classes below tie the
 * templates to the Mood and int keys, and must be registered before any JSON can name them.
 */
#include "engine/audio/audio_manager.h"
#include "engine/scene/catalogue.h"
#include "framework/ui/registration.h"
#include "framework/ui/sound/sound_play_bgm.h"
#include "framework/ui/sound/sound_play_event.h"
#include "tests/support/audio_test.h"

using namespace Engine;
using namespace Orvane;
using EventBusSystem::EventBus;

namespace {

enum class Mood { Happy, Sad, Bored };

class MoodSounds : public SoundPlayEvent<Mood> {};
class MoodMusic : public SoundPlayBGM<Mood> {};
class NumberedSounds : public SoundPlayMultiBase<int> {};

class SoundComponentsTest : public AudioTest {
 protected:
  SoundComponentsTest() {
    RegisterUiClasses();
    Catalogue::AddComponents<MoodSounds, MoodMusic, NumberedSounds>();
  }

  SceneObject& SpawnWith(const std::string& components) { return Spawn(R"({"components": {)" + components + "}}"); }

  // Whether the item plays; it is silent afterwards.
  static bool Heard(std::string_view itemId) {
    const bool plays = SoundUtil::IsPlaying(itemId);
    // Stopping the item here means that the next call reports a new start and not the tail of an
    // earlier one.
    AudioManager::Stop(itemId);
    return plays;
  }
};

TEST_F(SoundComponentsTest, ASingleSoundPlaysAtItsMomentOnly) {
  // Heard on: spawning, the first frame, deactivating, activating again.
  const std::pair<std::string, std::string> cases[] = {
      {"None", "...."}, {"OnAwake", "x..."}, {"OnStart", ".x.."}, {"OnEnable", "x..x"}, {"OnDisable", "..x."}};
  // Objects of earlier cases stay in the scene, but their moments have passed and only the current
  // object is switched off and on, so they add no sound.
  for (const auto& [trigger, expected] : cases) {
    SceneObject& object = SpawnWith(R"("SoundPlaySingle": {"target": "pop", "trigger": ")" + trigger + "\"}");
    std::string heard;
    const auto listen = [&] { heard += Heard("pop") ? 'x' : '.'; };
    listen();
    Step();
    listen();
    for (const bool active : {false, true}) {
      object.SetActive(active);
      listen();
    }
    EXPECT_EQ(heard, expected) << trigger;
  }
}

TEST_F(SoundComponentsTest, AnEventTableAnswersTheBusUntilItIsDestroyed) {
  SceneObject& object = SpawnWith(R"("MoodSounds": {"items": [{"key": "Happy", "value": "pop"}]})");
  // The position is an optional extra; the later dispatches go without it.
  EventBus::Dispatch(Mood::Happy, Vector3(1));
  EXPECT_TRUE(Heard("pop"));

  // Updating changes rows that exist and adds none: Happy now plays "ding", while Sad, which has
  // no row, stays silent.
  for (const Mood mood : {Mood::Happy, Mood::Sad}) object.GetComponent<MoodSounds>()->UpdateInfo(mood, {"SFX", "ding"});
  EventBus::Dispatch(Mood::Sad);
  EXPECT_FALSE(Heard("ding"));
  EventBus::Dispatch(Mood::Happy);
  EXPECT_TRUE(Heard("ding"));

  // The table must leave the bus at once, as the next dispatch comes without a frame in between.
  object.DestroyImmediate();
  EventBus::Dispatch(Mood::Happy);
  EXPECT_FALSE(Heard("ding"));
}

TEST_F(SoundComponentsTest, ABadKeyKeepsTheEarlierEntriesAndLeavesTheTableOffTheBus) {
  // Two ways for a key to be bad: "happy" differs in case from the enumerator, and "Sad" repeats
  // the key of the first row.
  for (const std::string key : {"happy", "Sad"}) {
    const auto table = SpawnWith(R"("MoodSounds": {"items": [{"key": "Sad", "value": "pop"}, {"key": ")" + key +
                                 R"("}, {"key": "Bored", "value": "pop"}]})")
                           .GetComponent<MoodSounds>();
    EXPECT_EQ(TakeLog('"' + key + '"'), 1);
    // Reading stops at the bad row: Sad, before it, is kept, and Bored, after it, is missing.
    EXPECT_TRUE(table->GetInfo(Mood::Sad));
    EXPECT_FALSE(table->GetInfo(Mood::Bored));
    // The kept row does not answer the bus either, although GetInfo still finds it.
    EventBus::Dispatch(Mood::Sad);
    EXPECT_FALSE(Heard("pop"));
  }
}

TEST_F(SoundComponentsTest, PlainKeysAreConverted) {
  SpawnWith(R"("NumberedSounds": {"items": [{"key": "7", "value": "pop"}]})").GetComponent<NumberedSounds>()->Play(7);
  EXPECT_TRUE(Heard("pop"));
}

TEST_F(SoundComponentsTest, AMusicTableStartsByItselfAndChangesOnlyToMusicThatItHas) {
  for (const std::string fadeOut : {"0", "1"}) {
    // The index counts from zero, so 1 starts the Sad row, "calm". The Bored row exists but has no
    // sound.
    SpawnWith(R"("MoodMusic": {"autoPlay": true, "autoPlayTargetIndex": 1, "fadeOut": )" + fadeOut + R"(, "items": [
      {"key": "Happy", "value": "brisk"}, {"key": "Sad", "value": "calm"}, {"key": "Bored", "value": null}]})");
    // A row without a sound leaves the current music alone.
    MoodMusic::instance->Play(Mood::Bored);
    EXPECT_EQ(AudioManager::currentMusic()->id, "calm");
    MoodMusic::instance->Play(Mood::Happy);
    // Asking again while the fade is under way must neither restart it nor delay the change.
    MoodMusic::instance->Play(Mood::Happy);
    // After 0.7 seconds a one-second fade still has "calm" sounding and "brisk" waiting; with no
    // fade the change is already done. The further 0.4 seconds take the total to 1.1, past the
    // fade.
    StepSeconds(0.7);
    EXPECT_EQ(SoundUtil::IsPlaying("calm"), fadeOut != "0") << fadeOut;  // still fading
    EXPECT_EQ(SoundUtil::IsPlaying("brisk"), fadeOut == "0") << fadeOut;
    StepSeconds(0.4);
    EXPECT_FALSE(SoundUtil::IsPlaying("calm"));
    EXPECT_EQ(AudioManager::currentMusic()->id, "brisk");
    // Silences the music so that the next pass starts from its own autoPlay.
    MoodMusic::instance->Stop(Mood::Happy, 0);
  }

  MoodMusic::instance->Play(Mood::Sad);
  MoodMusic::instance->Play(Mood::Happy);
  MoodMusic::instance->Stop(Mood::Happy, 0);  // also what was to follow the fade
  // Long enough for the one-second fade to end, which is when "brisk" would have started.
  StepSeconds(1.1);
  EXPECT_FALSE(SoundUtil::IsPlayingMusic());
}

TEST_F(SoundComponentsTest, AVolumeChangerDucksWhileEnabledButNeverUnmutes) {
  SceneObject& object = SpawnWith(R"("SoundVolumeChanger": {"target": "calm"})");
  EXPECT_EQ(AudioManager::GetCategoryVolume("BGM"), 0.3f);
  object.SetActive(false);
  // Nothing has played "calm" in this test, so the changer with checkItemId does not duck. The
  // volume of 1 also shows that switching off the first changer undid its 0.3.
  SpawnWith(R"("SoundVolumeChanger": {"target": "calm", "checkItemId": true})");
  EXPECT_EQ(AudioManager::GetCategoryVolume("BGM"), 1);

  // With the category at 0, applying 0.3 would make it audible again, so enabling the changer must
  // leave it alone.
  AudioManager::SetCategoryVolume("BGM", 0);
  object.SetActive(true);
  EXPECT_EQ(AudioManager::GetCategoryVolume("BGM"), 0);
}

}  // namespace
