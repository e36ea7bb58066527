#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the framework and the game ask of the device. Main thread only, except for the stack-trace readers.
namespace Orvane::PlatformUtil {

bool CanUseInternet();

// 32 lower-case hexadecimal digits, made once per install and kept in the plain preference store.
std::string GetUniqueIdentifier();

// Empty until it has been requested once.
std::string GetAdvertisingIdentifier();

// Answers before it returns. The per-install identifier stands in where tracking is off or the platform has no id.
void RequestAdvertisingIdentifier(const std::function<void(const std::string& id)>& callback);

// The code by which servers know the platform: "2" for Android, "8" for Linux.
std::string GetDeviceType();

std::string GetPackageName();
std::string GetApplicationID();
std::string GetApplicationName();
std::string GetApplicationVersion();
bool IsInstalled(const std::string& bundleID);

void SetClipboard(const std::string& content);

// "CN"; "zh-cn", "en"; "Europe/Lisbon". They are read once, and again with `recheck`.
std::string GetCountryCode(bool recheck = false);
std::string GetLanguageCode(bool recheck = false);
std::string GetTimeZoneId(bool recheck = false);
bool IsChina();

// Empty until the purchase service has set it.
std::string GetCurrencyCode(bool recheck = false);
void SetCurrencyCode(std::string currencyCode);

std::string GetMarketURL(std::string_view bundleID);
std::string GetMarketReviewURL(std::string_view bundleID);
void OpenMarket(std::string_view bundleID);
void OpenMarket();
// An empty id means this application.
void OpenMarketForReview(std::string_view appId = {});

struct StackFrame {
  bool operator==(const StackFrame&) const = default;

  std::string class_, method;
  std::string file;  // the class, where the trace names no file
  std::string line;  // "0" then
};

// Lines such as "Foo.Bar.Baz (int x) (at src/foo.cpp:42)". The first one decides whether they carry a location.
std::vector<StackFrame> ParseStackTrace(std::string_view stackTrace);

// "<file, Lline> class:: method" for each frame, one a line.
std::string ParseStackTraceToString(std::string_view stackTrace);

}  // namespace Orvane::PlatformUtil
