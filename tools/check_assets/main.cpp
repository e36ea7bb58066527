// Reads all baked data as the game would, and fails with the file and the place of each fault.

#include <cstdio>

#include "app/tumbo.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scene.h"
#include "tools/check_assets/game_rules.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: check_assets BAKED_FOLDER\n", stderr);
    return 2;
  }
  RegisterAllClasses();
  Engine::Resources::Reset(argv[1]);
  bool allGood = Engine::Catalogue::CheckAllData();
  for (const auto& faults : {SoundsWithoutAClip(), EffectsWithoutARow()}) {
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    allGood &= faults.empty();
  }
  Engine::Scene::Shutdown();
  Engine::Resources::Reset({});
  return allGood ? 0 : 1;
}
