/*
 * Checks how effects, music and scene sources turn into voices, by comparing what the manager
 * reports with what an output is handed. The tests start sounds, step simulated time and read the
 * mixer's voices through Heard. Their expected numbers rest on the lengths, volumes and voice
 * limits of the fixture's sound items, so a change to those items shifts the results here.
 */
#include "engine/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "tests/support/audio_test.h"

using namespace Engine;

namespace {

class AudioManagerTest : public AudioTest {
 protected:
  // What an output would be shown now.
  static std::vector<Voice> Heard(bool suspended = false) {
    // This output lives only for the call, so the mixer has to present to it before SetSuspended
    // returns.
    struct Ear : AudioOutput {
      void Present(std::span<const Voice> shown) override { voices.assign(shown.begin(), shown.end()); }
      std::vector<Voice> voices;
    } ear;
    Mixer::SetSuspended(ear, suspended);
    return ear.voices;
  }
};

TEST_F(AudioManagerTest, AnEffectLastsItsLengthWhateverTheTimeScaleButNotWhilePaused) {
  Time::setTimeScale(0);
  AudioManager::Play("dong");
  StepSeconds(0.6);
  AudioManager::PauseAll();
  AudioManager::Play("pop");
  StepSeconds(2);
  EXPECT_FALSE(AudioManager::IsPlaying("pop"));
  EXPECT_TRUE(Heard().at(0).isPaused);

  AudioManager::ResumeAll();
  // Paused time does not count: 0.9 seconds of the sound have been heard after this step, and 0.2
  // more run past its end.
  StepSeconds(0.3);
  EXPECT_TRUE(AudioManager::IsPlaying("dong"));
  EXPECT_TRUE(Heard(true).at(0).isPaused);
  StepSeconds(0.2);
  EXPECT_TRUE(Heard().empty());
}

TEST_F(AudioManagerTest, VolumesAndFadesMultiplyAndReachWhatIsPlaying) {
  AudioManager::Play("pop", 0.5f);
  EXPECT_FLOAT_EQ(Heard().at(0).gain, 0.2f);
  AudioManager::SetCategoryVolume("SFX", 1);
  AudioManager::Stop("pop", 0.4f);
  StepSeconds(0.1);
  // With the category at 1 the gain is 0.4. A quarter of the 0.4 second fade is over, which leaves
  // 0.4 * 0.75 = 0.3.
  EXPECT_NEAR(Heard().at(0).gain, 0.3f, 1e-4);
  StepSeconds(0.35);
  EXPECT_FALSE(AudioManager::IsPlaying("pop"));
}

TEST_F(AudioManagerTest, AnItemPlaysOnceAFrameAndItsOldestVoiceGivesWay) {
  AudioManager::Play("pop");
  AudioManager::Play("pop");
  ASSERT_EQ(Heard().size(), 1u);
  const VoiceId oldest = Heard()[0].id;
  // The second call in one frame added nothing, so these two bring the voices started to three,
  // and the limit of two drops the first.
  for (int i = 0; i < 2; ++i) {
    Step();
    AudioManager::Play("pop");
  }
  EXPECT_EQ(Heard().size(), 2u);
  EXPECT_FALSE(Mixer::Find(oldest));
}

TEST_F(AudioManagerTest, TakesPlayInTurnAndStartOverAfterARest) {
  // Pairs of the wait before a play and the place in the clip where its take begins. Four takes of
  // 0.25 seconds follow each other and wrap round. A wait of 1.9 seconds keeps the turn, one of
  // 2.1 starts over.
  const std::pair<double, double> restsAndBeginnings[] = {{0, 0},   {0.5, 0.25}, {0.5, 0.5}, {0.5, 0.75},
                                                          {0.5, 0}, {1.9, 0.25}, {2.1, 0}};
  for (const auto& [rest, begin] : restsAndBeginnings) {
    StepSeconds(rest);
    AudioManager::Play("scale");
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_EQ(Heard()[0].position, begin);
    EXPECT_EQ(Heard()[0].end, begin + 0.25);
  }
}

TEST_F(AudioManagerTest, MusicLoopsAcrossScenesAndHasItsChannelToItself) {
  AudioManager::PlayMusic("calm");
  LoadScene(R"({"objects": []})");
  StepSeconds(2.5);
  EXPECT_NEAR(Heard().at(0).position, 0.5, 0.05);

  AudioManager::StopMusic(5);
  // The fading track is no longer current, though it sounds until the next one takes the channel.
  EXPECT_FALSE(AudioManager::currentMusic());
  EXPECT_TRUE(AudioManager::IsPlaying("calm"));
  AudioManager::PlayMusic("brisk");
  EXPECT_EQ(Heard().size(), 1u);
  EXPECT_EQ(AudioManager::currentMusic()->id, "brisk");
}

TEST_F(AudioManagerTest, UnknownItemsAreIgnoredAndADamagedClipIsReported) {
  assets.Write("sounds/pop.wav", SilentWave(1000).substr(0, 30));
  AudioManager::Play("nothing");
  AudioManager::Play("pop");
  EXPECT_TRUE(Heard().empty());
  EXPECT_EQ(TakeLog("sounds/pop.wav"), 1);
}

TEST_F(AudioManagerTest, ASourceSoundsOnlyWhileItsObjectIsActiveAndIgnoresTheManager) {
  SceneObject& object = Spawn(R"({"components": {"AudioSource": {"clip": "pop", "loop": true}}})");
  AudioManager::PauseAll();
  StepSeconds(2);
  EXPECT_FALSE(Heard().at(0).isPaused);
  object.SetActive(false);
  object.GetComponent<AudioSource>()->Play();
  EXPECT_TRUE(Heard().empty());
  object.SetActive(true);
  EXPECT_TRUE(object.GetComponent<AudioSource>()->isPlaying());
  object.DestroyImmediate();
  EXPECT_TRUE(Heard().empty());
}

}  // namespace
