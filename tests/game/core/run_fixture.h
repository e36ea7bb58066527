#pragma once

#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"
#include "tests/support/engine_test.h"

// The real "Game" scene and templates, on a track that the test draws. The title and the screens that follow a death
// are blank ones, which stay until the test acts.
class RunTest : public EngineTest {
 protected:
  RunTest();

  // A piece file from a route, one letter a cell: "u" towards -X, "r" towards +Z. Every corner gets a turn sign, which
  // is a checkpoint when the next letter is a capital. A mark after a letter puts something on that cell:
  //   $ a coin    # a hurdle that breaks    X a wall    _ no road    ? a tutorial sign    ~ a speed item
  static std::string Piece(std::string_view route);

  // Makes the route the index's only piece.
  void UseRoute(std::string_view route);

  // Loads the scene as "Play" does; Start also waits for the first countdown to end.
  void Enter();
  void Start(std::string_view route);

  void TapScreen() { Tap({360, 400}); }
  void Click(std::string_view button);

  // Taps in every sign, and nowhere else, until that holds.
  bool PlayUntil(Engine::FunctionRef<bool()> isOver, double seconds = 60);
  bool PlayUntilDistance(int metres);

  // Lets the runner run to its death, and waits for the screen that follows.
  void Die();
  // As the offer does once it has been paid; waits for the countdown to end.
  void Continue();
  void SuspendFor(double seconds);

  static CharacterControl& runner() { return *Game::character; }
  static Engine::Vector3 position() { return runner().transform().position(); }
  static GameData& game() { return GameData::instance(); }
  static std::string TopScreen();
  static int CountOnTrack(MapObjectType type);
};
