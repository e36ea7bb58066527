/*
 * Turns each kind of report into a JSON object and hands it to Append, which adds the user and
 * writes the line. One lock guards the path, the user id and the file, so threads cannot mix their
 * lines. Start must come first, as it sets the path.
 */
#include "engine/services/local_analytics.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/storage/files.h"

namespace Engine {

void LocalAnalytics::Start(const Options&) {
  const std::lock_guard lock(lock_);
  file_ = Files::Join(Files::dataFolder(), "analytics.jsonl");
}

void LocalAnalytics::SetUserId(const std::string& userId) {
  const std::lock_guard lock(lock_);
  userId_ = userId;
}

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
  Append({{"event", name}, {"parameters", parameters}});
}

void LocalAnalytics::LogError(const std::string& id, const std::string& message, const std::string& errorClass,
                              const Parameters& parameters) {
  Append({{"error", id}, {"message", message}, {"class", errorClass}, {"parameters", parameters}});
}

void LocalAnalytics::LogPayment(const Payment& payment) {
  Append({{"payment", payment.productName},
          {"product", payment.productId},
          {"quantity", payment.quantity},
          {"price", payment.price},
          {"currency", payment.currency},
          {"transaction", payment.transactionId},
          {"parameters", payment.parameters}});
}

// A report that cannot be written is lost without a word: the log hook would only report that in turn.
void LocalAnalytics::Append(nlohmann::ordered_json report) {
  const std::lock_guard lock(lock_);
  // Empty until Start has run.
  if (file_.empty()) return;
  if (!userId_.empty()) report["user"] = userId_;
  // Invalid UTF-8 is replaced, since dump would throw on it by default.
  const std::string line = report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
  // A line larger than a whole file could never fit, so it is dropped before it can force a
  // rename.
  if (line.size() > kFileBytes) return;

  std::error_code error;
  const auto size = std::filesystem::file_size(file_, error);
  // A missing file gives an error here and skips the rename. With 262000 bytes present, a line of
  // 200 would pass 262144, so it starts a new file.
  if (!error && size + line.size() > kFileBytes) std::filesystem::rename(file_, file_ + ".1", error);
  std::ofstream(file_, std::ios::app | std::ios::binary) << line;
}

}  // namespace Engine
