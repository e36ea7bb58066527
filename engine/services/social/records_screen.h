#pragma once

#include "engine/scene/scene_object.h"
#include "engine/services/social/player_records.h"

namespace Engine {

class Area;
class Image;
class Label;
class ProgressBar;

// One score or achievement on the records screen.
class RecordsRow : public Behaviour {
 public:
  static void Describe(Fields<RecordsRow>& fields);

  void ShowScore(int rank, const PlayerRecords::Score& score);
  void ShowAchievement(const std::string& name, double percent);

 private:
  Ref<Image> medal_;
  Ref<Label> rank_, title_, detail_;
  Ref<ProgressBar> bar_;
  std::vector<Color> medalColors_;  // from the first place down; the others keep the authored colour
  std::string scoreFormat_ = "{0}";
};

// The screen of the local game services. It lies over the game, which sees no input until a tap or the back key has
// closed it. Its look is authored, in the templates "Services/Leaderboard" and "Services/Achievements".
class RecordsScreen : public Behaviour {
 public:
  static void Describe(Fields<RecordsScreen>& fields);

  // Each replaces a screen that is open. Empty when the template is missing.
  static Ref<RecordsScreen> ShowScores(const std::string& playerName, const PlayerRecords& records);
  static Ref<RecordsScreen> ShowAchievements(const std::string& playerName, const PlayerRecords& records);

  // For the frame loop, ahead of everything else that reads the input.
  static void TakeInput();

 private:
  static Ref<RecordsScreen> Open(std::string_view path, const std::string& playerName);

  // Empty when the window is full.
  Ref<RecordsRow> AddRow();
  void Close();

  static inline Ref<RecordsScreen> open_;

  Ref<Area> window_;
  Ref<Label> playerName_;
  Ref<SceneObject> rows_, rowTemplate_, emptyNote_;
  float rowPitch_ = 100;
  int mostRows_ = 10;
  int rowsInWindow_ = 0;  // as it is authored; it grows for more
  int rowCount_ = 0;
  bool isPressed_ = false;
};

}  // namespace Engine
