// Checks the baked sounds themselves.

#include <algorithm>
#include <cstring>
#include <numeric>
#include <set>

#include "engine/audio/audio_manager.h"
#include "tests/support/engine_test.h"

using namespace Engine;

namespace {

// Samples a second in each channel, so a twentieth of a second is 2205 of them.
constexpr size_t kSampleRate = 44100;

using Samples = std::vector<double>;

// Reads 16-bit WAV data whose samples begin right after a plain 44-byte header, with the channel
// count at byte 22. Samples of the channels alternate, so in stereo the even ones go to the first
// channel and the odd ones to the second. Dividing by 32768 maps them to -1 up to just under 1.
std::vector<Samples> ReadChannels(const AudioItem& item) {
  const std::string bytes = Resources::ReadBytes("sounds/" + item.clipPath() + ".wav").value();
  constexpr size_t kChannelCountAt = 22, kSamplesAt = 44;
  std::vector<Samples> channels(bytes.at(kChannelCountAt));
  for (size_t i = 0; kSamplesAt + 2 * i < bytes.size(); ++i) {
    int16_t sample;
    std::memcpy(&sample, &bytes[kSamplesAt + 2 * i], 2);
    channels[i % channels.size()].push_back(sample / 32768.0);
  }
  return channels;
}

// The samples must not be empty, as the minimum and maximum of an empty range are undefined.
double Peak(std::span<const double> samples) { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

// In decibels, of each stretch of that many samples; the last may be shorter.
Samples Levels(std::span<const double> samples, size_t stretch) {
  Samples levels;
  for (size_t at = 0; at < samples.size(); at += stretch) {
    const auto part = samples.subspan(at, std::min(stretch, samples.size() - at));
    // The mean square in decibels, so a steady 0.1 gives -20. Starting the sum at 1e-9 keeps the
    // logarithm finite in pure silence, and dividing by the part's own size keeps a short last
    // stretch comparable.
    levels.push_back(10 * std::log10(std::inner_product(part.begin(), part.end(), part.begin(), 1e-9) / part.size()));
  }
  return levels;
}

class SoundsTest : public EngineTest {
 protected:
  SoundsTest() {
    UseBakedAssets("config");
    UseBakedAssets("sounds");
  }

  // Calls `check` with each channel of each clip, as loud as the game plays it.
  static void ForEachChannel(std::string_view name, FunctionRef<void(const AudioItem&, const Samples&)> check) {
    // The name has to be an existing category, since the result is dereferenced unchecked.
    const AudioCategory& category = *AudioManager::FindCategory(name);
    for (const AudioItem& item : category.items) {
      SCOPED_TRACE(item.id);
      for (Samples& channel : ReadChannels(item)) {
        // Scales the copy that ReadChannels returned, so the next test reads the clip afresh.
        for (double& sample : channel) sample *= item.volume * category.volume;
        check(item, channel);
      }
    }
  }
};

TEST_F(SoundsTest, ItemsAndRecipesMatch) {
  // A set, because items may share a clip, and its sorted order is compared with the listing. A
  // clip that no item plays fails just like an item without its clip.
  std::set<std::string> clips;
  for (const AudioCategory& category : AudioManager::categories()) {
    for (const AudioItem& item : category.items) clips.insert(item.clipPath());
  }
  EXPECT_EQ(std::vector(clips.begin(), clips.end()), Resources::List("sounds", ".wav"));
}

TEST_F(SoundsTest, EveryTakeIsHeardLeavesRoomForTheMusicAndBeginsAndEndsInSilence) {
  ForEachChannel("SFX", [](const AudioItem& item, const Samples& samples) {
    // The takes lie one after another in the clip, all equally long.
    const size_t length = samples.size() / item.takes;
    for (int i = 0; i < item.takes; ++i) {
      const auto take = std::span(samples).subspan(i * length, length);
      // Judged by the loudest twentieth of a second, so a long quiet tail does not make a take
      // count as faint.
      const double loudness = std::ranges::max(Levels(take, kSampleRate / 20));
      EXPECT_GT(loudness, -33);
      EXPECT_LT(loudness, -13);
      EXPECT_LT(Peak(take), 0.6);
      EXPECT_LT(Peak(take.first(2)), 0.003);
      EXPECT_LT(Peak(take.last(50)), 0.003);
    }
  });
}

TEST_F(SoundsTest, MusicIsLongStaysBehindTheEffectsAndLoopsWithoutAClick) {
  ForEachChannel("BGM", [](const AudioItem& item, const Samples& samples) {
    EXPECT_TRUE(item.loop);
    EXPECT_GE(samples.size(), 60 * kSampleRate);
    EXPECT_LT(Peak(samples), 0.4);
    const Samples levels = Levels(samples, 5 * kSampleRate);
    EXPECT_GT(std::ranges::min(levels), -33);
    EXPECT_LT(std::ranges::max(levels), -23);

    // The wave crosses the seam as smoothly as it runs up to it, and something is still ringing there.
    const auto bend = [&](size_t at) {
      // The second difference, which is 0 on a straight line and large at a click. The index
      // wraps, so at the last sample it compares the end of the loop with its beginning.
      return std::abs(samples[at - 1] - 2 * samples[at] + samples[(at + 1) % samples.size()]);
    };
    double usualBend = 0;
    // Starts at 2 so that none of these bends reaches across the seam that they are the measure
    // for.
    for (size_t back = 2; back < 200; ++back) usualBend = std::max(usualBend, bend(samples.size() - back));
    EXPECT_LE(bend(samples.size() - 1), 2 * usualBend);
    EXPECT_GT(Peak(std::span(samples).last(200)), 0.001);
  });
}

}  // namespace
