#pragma once

namespace Orvane {
class UINavigationController;
}

// Opens the game-services platform's own screens, signing in first where needed. Input is blocked meanwhile.
class SocialHelper {
 public:
  static void OpenLeaderboard(Orvane::UINavigationController& navigationController);
  static void OpenAchievement(Orvane::UINavigationController& navigationController);
};
