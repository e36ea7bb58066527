#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/headless_host.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "tests/support/temp_folder.h"

// A running engine on the headless host, with an empty scene, an empty data folder and no assets but test keys. The
// test fails if an error or exception is logged that it does not take with TakeLog.
class EngineTest : public testing::Test {
 protected:
  EngineTest();

  void SetUp() override { StartEngine(); }
  void TearDown() override;

  void StartEngine();

  // Links a file or a folder of the game's baked assets into `assets`; all of them by default.
  void UseBakedAssets(std::string_view path = "");

  // Writes the scene to the assets, loads it and runs that one frame: everything has woken, nothing has started.
  void LoadScene(std::string_view json, const std::string& name = "Fixture");

  // Writes the object to the assets as a template, and instantiates it.
  Engine::SceneObject& Spawn(std::string_view json, Engine::Ref<Engine::Transform> parent = nullptr);

  void Step(int frames = 1);
  void StepSeconds(double seconds);

  // False if `isOver` does not come to hold within that much of the virtual clock.
  bool StepUntil(Engine::FunctionRef<bool()> isOver, double seconds = 10);

  // In pixels from the bottom left. Each runs one frame; Tap runs two.
  void TouchDown(Engine::Vector2 position);
  void TouchMove(Engine::Vector2 position);
  void TouchUp(Engine::Vector2 position);
  void Tap(Engine::Vector2 position);
  void PressBack();

  // Draws the screen as it is now; the second writes it to a PNG file.
  std::shared_ptr<Engine::Texture> Screenshot();
  void SaveScreenshot(const std::string& path);

  // Removes the logged messages that contain the text, and says how many there were.
  int TakeLog(std::string_view text);

  TempFolder assets;
  TempFolder data;
  Engine::HeadlessHost host{{}};
  std::optional<Engine::Application> application;

 private:
  void Send(Engine::HostEvent event);

  int spawnCount_ = 0;
};
