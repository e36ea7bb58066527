/*
 * Plays generated clips through the video player and checks the pictures it shows, how it ends and
 * when its library is loaded. The fixture makes a fresh player beside a TextureImage for every
 * test, Play writes a file and starts it, and Await steps the application until a condition holds.
 * Decoding runs on a thread of its own, so the tests wait for a state and not for a fixed number
 * of frames.
 */
#include "engine/video/video_player.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/time.h"
#include "engine/ui/widgets/texture_image.h"
#include "engine/video/video_decoder.h"
#include "tests/support/engine_test.h"
#include "tests/support/real_time.h"
#include "tests/support/shell.h"
#include "tests/support/video_clip.h"

namespace Engine {
namespace {

class VideoPlayerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    player = Spawn(R"({"components": {"TextureImage": {}, "VideoPlayer": {}}})").GetComponent<VideoPlayer>();
  }

  void Play(const std::string& file, const std::string& content) {
    data.Write(file, content);
    player->setUrl(data / file);
    player->Play();
  }

  bool Await(FunctionRef<bool()> isOver) { return StepUntilAnswered(*application, isOver); }

  Ref<VideoPlayer> player;
};

TEST_F(VideoPlayerTest, ShowsEveryPictureUprightAndInTimeThenLoops) {
  const VideoClip clip;
  const double start = Time::unscaledTime();
  // Stopping game time proves that the video runs on unscaled time.
  Time::setTimeScale(0);
  Play("clip.mp4", MakeVideoClip(clip));
  for (int shown = 1; shown <= 25; ++shown) {
    // Waiting for the exact count means that no step may show two pictures at once, or the wait
    // would miss one.
    ASSERT_TRUE(Await([&] { return player->picturesShown() == shown; })) << shown;
    const Color upper = player->texture()->GetPixel(clip.width - 1, clip.height - 1);
    // Red rises by 0.1 with each picture and starts over when the clip loops. It is read in the
    // top right corner and blue in the bottom left, so a flipped picture fails.
    EXPECT_NEAR(upper.r, (shown - 1) % clip.pictures / 10.0, 0.03) << shown;
    EXPECT_NEAR(player->texture()->GetPixel(0, 0).b, 1, 0.03);
  }
  // 25 pictures have 24 gaps of 0.1 seconds.
  EXPECT_GE(Time::unscaledTime() - start, 2.4);
  EXPECT_EQ(player->GetComponent<TextureImage>()->mainTexture(), player->texture());

  player->Pause();
  StepSeconds(1);
  EXPECT_EQ(player->picturesShown(), 25);
  player->Play();
  EXPECT_TRUE(Await([&] { return player->picturesShown() == 26; }));
}

// Ending a clip never waits for its thread, which may be stuck for a while: here in opening a pipe with no writer yet.
TEST_F(VideoPlayerTest, ADecoderThatIsGoneFinishesOnItsOwnThread) {
  const std::string pipe = data / "stuck.mp4";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::optional<VideoDecoder> decoder(std::in_place, pipe);
  // Destroying the decoder must return while its thread still waits in open. Joining has to come
  // after the writer below, since without one the thread could not end.
  decoder.reset();
  close(open(pipe.c_str(), O_WRONLY));  // lets it open an empty file, which ends it
  VideoDecoder::JoinStoppedThreads();
}

TEST_F(VideoPlayerTest, AFileThatIsNoVideoPlaysNothing) {
  const std::string clip = MakeVideoClip();
  // A playable clip that the playlist names, so the playlist case fails if the player follows it.
  data.Write("other.mp4", clip);
  const std::pair<const char*, std::string> cases[] = {
      {"empty.mp4", ""},
      {"page.mp4", "<html>Not found</html>"},
      {"half.mp4", clip.substr(0, clip.size() / 2)},
      {"playlist.mp4", "ffconcat version 1.0\nfile other.mp4\n"},
      {"picture.mp4", Texture(8, 8).EncodePng()},
  };
  for (const auto& [file, content] : cases) {
    Play(file, content);
    EXPECT_TRUE(Await([&] { return !player->isPlaying(); })) << file;
    EXPECT_EQ(player->texture(), nullptr) << file;
  }
}

TEST_F(VideoPlayerTest, FFmpegStaysUnloadedUntilSomethingPlays) {
  const auto isLoaded = [] {
    // The shell is another process with its own /proc/self, so this process is named by its id.
    // The first check holds only while nothing in this process has loaded the library.
    return Shell(Format("cat /proc/{0}/maps", getpid())).find("libavcodec") != std::string::npos;
  };
  Step();
  EXPECT_FALSE(isLoaded());
  Play("empty.mp4", "");
  EXPECT_TRUE(Await(isLoaded));
}

}  // namespace
}  // namespace Engine
