#pragma once

#include <string>

#include "engine/core/log.h"

// The game's one-time start-up, and the flags that hold for the whole process.
class G {
 public:
  // Every scene root calls this when it wakes; only the first call sets anything up.
  static void InitEngineSetting();

  // Reports the input system's "Stale touch" errors to analytics, each text once among the last ten. Any thread.
  static void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, Engine::LogType type);

  // Handlers for the purchase service.
  static void OnStoreInitialized(bool /*success*/) {}
  static void OnPurchaseRestored(const std::string& id);

  static inline bool isFirstLoaded = true;  // until the resume that is reported at launch
  static inline bool isPaused = false;      // the application, as opposed to the run
  static inline bool isOpenedAds = false;   // while an advert screen is open

 private:
  static void InitEngineSetting_Mobile();
  static void InitEngineSetting_Mobile_Android();
  static void InitEngineSetting_Mobile_iOS() {}

  static inline bool isInited = false;
};
