#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/core/format.h"

namespace Engine {

enum class LogType { Error, Warning, Log, Exception };

struct LogMessage {
  LogType type;
  std::string condition;
  std::string stackTrace;

  bool isError() const { return type == LogType::Error || type == LogType::Exception; }
};

// The log stream: standard error, and whoever listens. Plain messages reach only the listeners. Any thread may write;
// texts are composite formats.
class Log {
 public:
  using Listener = std::function<void(const LogMessage&)>;

  template <class... Args>
  static void Info(std::string_view format, const Args&... arguments) {
    Write(LogType::Log, Text(format, arguments...));
  }
  template <class... Args>
  static void Warning(std::string_view format, const Args&... arguments) {
    Write(LogType::Warning, Text(format, arguments...));
  }
  template <class... Args>
  static void Error(std::string_view format, const Args&... arguments) {
    Write(LogType::Error, Text(format, arguments...));
  }
  static void Exception(const std::exception& exception);
  static void Write(LogType type, std::string condition, std::string stackTrace = {});

  // Listeners stay for the life of the process and run on the thread that wrote the message. What a listener itself
  // logs is printed, and reaches no listener.
  static void ListenOnMainThread(Listener listener);
  static void ListenOnAnyThread(Listener listener);

 private:
  template <class... Args>
  static std::string Text(std::string_view format, const Args&... arguments) {
    return sizeof...(Args) == 0 ? std::string(format) : Format(format, arguments...);
  }
};

}  // namespace Engine
