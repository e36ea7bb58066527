// The feed of promoted games, as the server or its cached copy gives it, and the choices made from it.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/host/application.h"
#include "engine/host/headless_host.h"
#include "framework/services/promotion/promotion_control.h"
#include "tests/support/temp_folder.h"

using Orvane::PromotionControl;
using Orvane::PromotionReward;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built at the first input and kept for all later ones, in this order because the application
  // takes the host and both folders.
  static const TempFolder assets, dataFolder;
  static Engine::HeadlessHost host({});
  static Engine::Application application(host, {assets.path(), dataFolder.path()});

  std::optional<PromotionControl::Infos> games = PromotionControl::DecodeFeed(std::string(data, data + size));
  // Both shared fields are set again for every input, so a feed that fails to decode leaves no
  // games from the one before.
  PromotionControl::hasData = games && !games->empty();
  PromotionControl::infos = games.value_or(PromotionControl::Infos());
  for (const bool notInstalled : {false, true}) PromotionControl::Get(notInstalled);
  PromotionControl::GetAll(PromotionReward::Install, true);
  // `hasData` guarantees that the list is not empty, which `back` needs.
  if (PromotionControl::hasData) PromotionControl::Get(PromotionControl::infos.back()->appId);
  return 0;
}
