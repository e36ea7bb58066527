#pragma once

#include <map>
#include <string>

namespace Engine {

// What an analytics provider offers. Any thread may call it, and nothing in it fails.
class AnalyticsSdk {
 public:
  using Parameters = std::map<std::string, std::string>;

  enum class LogLevel { Verbose, Warnings, Errors };

  struct Options {
    std::string apiKey;
    bool reportsCrashes = false;
    bool logs = false;
    LogLevel logLevel = LogLevel::Errors;
  };

  struct Payment {
    std::string productName, productId;
    int quantity = 1;
    float price = 0;
    std::string currency, transactionId;
    Parameters parameters;
  };

  virtual ~AnalyticsSdk() = default;

  // On the main thread. Reports made before it are dropped.
  virtual void Start(const Options& options) = 0;
  virtual void SetReportsLocation(bool reports) = 0;
  virtual void SetUserId(const std::string& userId) = 0;

  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void LogError(const std::string& id, const std::string& message, const std::string& errorClass,
                        const Parameters& parameters) = 0;
  virtual void LogPayment(const Payment& payment) = 0;
};

}  // namespace Engine
