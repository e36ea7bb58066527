#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/core/format.h"
#include "engine/core/number_text.h"
#include "engine/core/read_file.h"
#include "engine/core/text.h"
#include "tests/support/temp_folder.h"
#include "tools/child_process/child_process.h"

namespace {

using Clock = std::chrono::steady_clock;

// The output of a command, or none when it fails.
std::optional<std::string> Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  for (int byte; pipe && (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  if (!pipe || pclose(pipe) != 0) return std::nullopt;
  return std::string(Engine::Trim(output));
}

// Repeats `attempt` every fifth of a second until it answers true, for at most that many seconds of real time.
bool Within(double seconds, const std::function<bool()>& attempt) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  while (!attempt()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return true;
}

// The real program in a virtual X display, played through the display's own input: a click on Play, then the space
// bar. What it saves is read with the sqlite3 program while it runs.
class DesktopWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    server_.emplace(ChildProcess::Options{
        .arguments = {"Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-nolisten", "tcp", "-noreset"},
        .errorFile = folder_ / "display.log"});
    const std::optional<std::string> number = server_->ReadLine(60);
    ASSERT_TRUE(number && !number->empty()) << Engine::ReadFile(folder_ / "display.log").value_or("");
    display_ = ":" + *number;
  }

  void Start() {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tumbo");
    game_.emplace(ChildProcess::Options{.arguments = {program, "--data-dir", data(), "--size", "360x640"},
                                        .environment = {"DISPLAY=" + display_},
                                        .errorFile = folder_ / "game.log"});
  }

  std::optional<std::string> Display(const std::string& command) const {
    return Output(Engine::Format("DISPLAY={0} {1} 2>/dev/null", display_, command));
  }

  // A saved whole number; none before it has been saved.
  std::optional<int> Saved(const std::string& key) const {
    const std::optional<std::string> value = Output(Engine::Format(
        "sqlite3 -readonly {0}/prefs.db \"select value from prefs where key = '{1}'\" 2>/dev/null", data(), key));
    return value ? Engine::ParseInt(*value) : std::nullopt;
  }

  std::string data() const { return folder_ / "data"; }
  std::string log() const { return Engine::ReadFile(folder_ / "game.log").value_or(""); }

  TempFolder folder_;
  std::optional<ChildProcess> server_, game_;
  std::string display_;
};

TEST_F(DesktopWindowTest, AClickOnPlayAndTheSpaceBarPlayARunThatEnds) {
  Start();
  std::string window;
  ASSERT_TRUE(Within(60, [&] {
    window = Display("xdotool search --name '^Tumbo$'").value_or("");
    window = window.substr(0, window.find('\n'));
    return !window.empty();
  })) << log();
  EXPECT_EQ(Display("xdotool getwindowgeometry " + window + " | grep Geometry"), "Geometry: 360x640");

  // The click lands on Play once the title is there; until then it lands on the splash, which ignores it.
  ASSERT_TRUE(Within(60, [&] {
    Display(Engine::Format("xdotool mousemove --window {0} 180 570 click 1", window));
    return Saved("_TUTORIAL").value_or(0) != 0;
  })) << log();

  // The space bar jumps and turns through the tutorial, until the runner falls and the result saves the distance.
  ASSERT_TRUE(Within(180, [&] {
    Display("xdotool key space");
    return Saved("_DISTANCE_MAX").value_or(0) > 0;
  })) << log();

  // The window's own way out ends the program cleanly.
  kill(game_->pid(), SIGTERM);
  EXPECT_EQ(game_->Wait(60), 0) << log();
  const std::string messages = log();
  EXPECT_EQ(messages.find("Error"), std::string::npos) << messages;
  EXPECT_EQ(messages.find("xception"), std::string::npos) << messages;
}

}  // namespace
