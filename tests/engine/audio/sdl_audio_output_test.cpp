/*
 * Plays voices through a real SDL device whose samples land in a file, and checks the level of the
 * newest sample. SetUp chooses the driver and writes a clip with two constant levels, so a mix can
 * be worked out by hand. The tests then present voices again and again until the expected level or
 * log line appears.
 */
#include "engine/audio/sdl_audio_output.h"

#include <filesystem>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/core/read_file.h"
#include "tests/support/engine_test.h"
#include "tests/support/silent_wave.h"

using namespace Engine;

namespace {

// SDL's disk driver writes what a speaker would play into a file.
class SdlAudioOutputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // SDL reads these variables when it opens its audio, so they must be set before the first
    // Present.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    // Five seconds at a quarter of full scale, and five at minus a half.
    assets.Write("sounds/steps.wav",
                 SilentWave(10'000).substr(0, 44) + std::string(5000, '\xA0') + std::string(5000, '\x40'));
    clip = Resources::Find<AudioClip>("steps");
    Step(2);
  }

  bool PresentUntil(const std::vector<Voice>& voices, FunctionRef<bool()> holds) {
    // Waits for at least 20 seconds in real time before giving up, since the device runs on its
    // own clock.
    for (int tries = 0; tries < 2000; ++tries) {
      output.Present(voices);
      if (holds()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  bool ComesOutAs(const std::vector<Voice>& voices, double level) {
    return PresentUntil(voices, [&] {
      const std::string bytes = ReadFile(recording).value_or("");
      if (!output.isOpen() || bytes.size() < 2) return false;
      // Takes the last whole 16-bit sample; the division drops an odd byte from a write that is
      // still under way.
      const double latest = reinterpret_cast<const int16_t*>(bytes.data())[bytes.size() / 2 - 1] / 32768.0;
      return std::abs(latest - level) < 0.01;
    });
  }

  const std::string recording = std::filesystem::path(data.path()) / "speaker.raw";
  std::shared_ptr<AudioClip> clip;
  SdlAudioOutput output;
};

TEST_F(SdlAudioOutputTest, TheSpeakerFollowsTheVoices) {
  // The first voice loops within the half at -0.5, so a gain of 0.25 makes it -0.125. The music
  // adds 0.25 while it is in the other half, which gives 0.125.
  std::vector<Voice> voices{{.id = VoiceId{1}, .clip = clip.get(), .begin = 6, .end = 9, .loops = true}};
  EXPECT_TRUE(ComesOutAs(voices, -0.5));
  voices[0].gain = 0.25f;
  EXPECT_TRUE(ComesOutAs(voices, -0.125));
  voices.push_back({.id = VoiceId{2}, .clip = clip.get(), .end = 10, .loops = true, .isMusic = true});
  EXPECT_TRUE(ComesOutAs(voices, 0.125));
  voices[0].isPaused = true;
  EXPECT_TRUE(ComesOutAs(voices, 0.25));
  voices[1].isPaused = true;
  EXPECT_TRUE(ComesOutAs(voices, 0));
  voices[0].isPaused = voices[1].isPaused = false;
  EXPECT_TRUE(ComesOutAs(voices, 0.125));
  EXPECT_TRUE(ComesOutAs({}, 0));
}

TEST_F(SdlAudioOutputTest, WithoutADeviceItWarnsAndStaysSilent) {
  // SDL has no driver of this name, so opening fails. This works after SetUp only because nothing
  // has been presented yet.
  setenv("SDL_AUDIODRIVER", "none", 1);
  const std::vector<Voice> voices{{.id = VoiceId{1}, .clip = clip.get(), .end = 10}};
  EXPECT_TRUE(PresentUntil(voices, [&] { return TakeLog("no audio device") == 1; }));
  output.Preload(*clip);
  EXPECT_FALSE(output.isOpen());
}

}  // namespace
