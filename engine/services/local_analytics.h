#pragma once

#include <nlohmann/json_fwd.hpp>

#include <mutex>

#include "engine/services/analytics_sdk.h"

namespace Engine {

// Stands in for a provider: appends each report as one line of JSON to "analytics.jsonl" in the data folder, and sends
// nothing anywhere. A full file becomes "analytics.jsonl.1", in place of the one before. The key is never written.
class LocalAnalytics : public AnalyticsSdk {
 public:
  static constexpr size_t kFileBytes = 256 * 1024;

  void Start(const Options& options) override;
  void SetReportsLocation(bool /*reports*/) override {}
  void SetUserId(const std::string& userId) override;
  void LogEvent(const std::string& name, const Parameters& parameters) override;
  void LogError(const std::string& id, const std::string& message, const std::string& errorClass,
                const Parameters& parameters) override;
  void LogPayment(const Payment& payment) override;

 private:
  void Append(nlohmann::ordered_json report);

  std::mutex lock_;
  std::string file_;
  std::string userId_;
};

}  // namespace Engine
