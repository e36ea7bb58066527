#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

#include "engine/core/format.h"
#include "tools/child_process/child_process.h"

// The real `playtest` tool beside the test program, driven one command at a time. Its log goes to `logFile`.
class PlaytestTool {
 public:
  using Json = nlohmann::json;

  PlaytestTool(const std::string& dataFolder, const std::string& logFile, std::vector<std::string> options = {})
      : process_({.arguments = Arguments(dataFolder, std::move(options)), .errorFile = logFile}) {}

  // The answer; the test fails unless it is ok.
  Json Do(const std::string& command) {
    process_.WriteLine(command);
    const std::optional<std::string> line = process_.ReadLine(300);
    if (!line) {
      ADD_FAILURE() << "no answer to " << command;
      return Json::object();
    }
    Json answer = Json::parse(*line);
    EXPECT_EQ(answer["ok"], true) << command << ": " << *line;
    return answer;
  }

  Json State() { return Do("state"); }

  // Steps a quarter of a second at a time until the state passes, for at most that much game time; the last state.
  Json StepUntil(const std::function<bool(const Json&)>& isOver, double seconds, std::string_view what) {
    Json state = State();
    for (double waited = 0; !isOver(state); waited += 0.25) {
      if (waited > seconds) {
        ADD_FAILURE() << "waited in vain for " << what << "; the last state was " << state.dump();
        break;
      }
      Do("step 15");
      state = State();
    }
    return state;
  }

  Json StepUntilTop(std::string_view screen, double seconds = 30) {
    return StepUntil([&](const Json& state) { return TopOf(state) == screen && !state["blocked"]; }, seconds,
                     Engine::Format("the screen {0}", screen));
  }

  static std::string TopOf(const Json& state) {
    return state["screens"].empty() ? "" : state["screens"].back().get<std::string>();
  }

  static bool Shows(const Json& state, std::string_view text) {
    for (const Json& label : state["texts"]) {
      if (label.get<std::string>().find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::optional<int> Wait(double seconds) { return process_.Wait(seconds); }

 private:
  static std::vector<std::string> Arguments(const std::string& dataFolder, std::vector<std::string> options) {
    const std::string tool = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    std::vector<std::string> arguments{tool, "--data-dir", dataFolder};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
  }

  ChildProcess process_;
};
