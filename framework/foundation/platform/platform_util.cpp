/*
 * Passes questions about the device and the application on to the host and keeps the few answers
 * that must last. The two identifiers go to the preference store under their own keys, and the
 * advertising one falls back on the per-install one. The locale values sit in variables that one
 * host query fills together, so the getters share a single reading until a caller asks for a
 * recheck.
 */
#include "framework/foundation/platform/platform_util.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/host/application.h"
#include "engine/net/http_form.h"
#include "engine/storage/preferences.h"
#include "framework/foundation/text/convert_util.h"

namespace Orvane::PlatformUtil {

using namespace Engine;

namespace {

constexpr const char* kUniqueIdKey = "_OV_";
constexpr const char* kAdvertisingIdKey = "_ADID_";

// CheckLocale fills the first three together. The currency changes only through SetCurrencyCode,
// so a locale recheck leaves it as it is.
std::string countryCode, languageCode, timeZoneId, storeCurrencyCode;

// Version 4. It comes from the secure source, so two installs differ even when their hosts' seeds are the same.
std::string NewGuid() {
  std::string bytes = AesCipher::RandomIv();
  // The high half of byte 6 becomes the version and the top two bits of byte 8 the variant: 0xAB
  // turns into 0x4B in the first, 0xFF into 0xBF in the second. The other bits stay random.
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
  std::string guid;
  for (const uint8_t byte : bytes) guid += Format("{0:x2}", byte);
  // The offsets count the dashes already inserted, so they must stay in ascending order.
  for (const size_t dash : {8, 13, 18, 23}) guid.insert(dash, "-");
  return guid;
}

std::string NewUniqueIdentifier() {
  std::string text;
  for (int i = 0; i < 16; ++i) text += Format("{0:X2}", Random::Range(0, 255));
  const DeviceInfo device = Application::host().device();
  // Hashing gives the mixed parts one fixed length, whatever the device's model and name hold. The
  // GUID keeps the results apart on devices that are otherwise alike.
  return ConvertUtil::MD5(text + NewGuid() + device.model + device.name);
}

std::string NormalizedLanguage(std::string_view reported) {
  constexpr std::string_view kSimplified[] = {"zh",         "zh-rcn",     "zh-hans",    "zh-hans-cn",
                                              "zh-hans-hk", "zh-hans-mo", "zh-hans-sg", "zh-sg"};
  constexpr std::string_view kTraditional[] = {"zh-ttw",     "zh-hant", "zh-hant-hk", "zh-hant-tw",
                                               "zh-hant-mo", "zh-hk",   "zh-mo"};
  // The tables hold lower-case names with hyphens, so the reported name takes that form before the
  // lookup: "zh_Hans_CN" becomes "zh-hans-cn" and yields "zh-cn". A language in neither table
  // comes back in the same form, "en_US" as "en-us".
  const std::string language = ReplaceAll(ToLower(reported), "_", "-");
  if (std::ranges::count(kSimplified, language) > 0) return "zh-cn";
  if (std::ranges::count(kTraditional, language) > 0) return "zh-tw";
  return language;
}

void CheckLocale() {
  const DeviceInfo device = Application::host().device();
  countryCode = ToUpper(device.country);
  languageCode = NormalizedLanguage(device.language);
  timeZoneId = device.timeZoneId;
}

std::string LocaleField(const std::string& field, bool recheck) {
  // `field` must refer to one of the variables above, not to a copy: CheckLocale writes to that
  // variable, and the return then reads the new value. A value that the host leaves empty is asked
  // for again at each call.
  if (recheck || field.empty()) CheckLocale();
  return field;
}

}  // namespace

bool CanUseInternet() { return Application::host().isOnline(); }

std::string GetUniqueIdentifier() {
  if (!Preferences::HasKey(kUniqueIdKey)) Preferences::SetString(kUniqueIdKey, NewUniqueIdentifier());
  return Preferences::GetString(kUniqueIdKey, "");
}

std::string GetAdvertisingIdentifier() { return Preferences::GetString(kAdvertisingIdKey, ""); }

void RequestAdvertisingIdentifier(const std::function<void(const std::string&)>& callback) {
  if (!Preferences::HasKey(kAdvertisingIdKey)) {
    const std::optional<AdvertisingId> reported = Application::host().advertisingId();
    const bool isUsable = reported && reported->trackingEnabled;
    // Whichever identifier is chosen gets stored, and later requests answer from the store without
    // asking the host. The fallback may create the per-install identifier on the way.
    Preferences::SetString(kAdvertisingIdKey, isUsable ? reported->id : GetUniqueIdentifier());
  }
  if (callback) callback(GetAdvertisingIdentifier());
}

std::string GetDeviceType() {
  // The codes are spelled out instead of taken from the enum's values, so reordering Platform
  // cannot change what servers receive.
  switch (Application::host().device().platform) {
    case Platform::Editor: return "0";
    case Platform::IPhone: return "1";
    case Platform::Android: return "2";
    case Platform::Windows: return "4";
    case Platform::MacOS: return "6";
    case Platform::Linux: return "8";
    case Platform::PS4: return "11";
    case Platform::XboxOne: return "12";
    case Platform::Switch: return "13";
    case Platform::WebGL: return "14";
    case Platform::TvOS: return "15";
    case Platform::WindowsStore: return "16";
    default: return "99";
  }
}

std::string GetPackageName() { return Application::options().id; }
std::string GetApplicationID() { return GetPackageName(); }
std::string GetApplicationName() { return Application::options().name; }
std::string GetApplicationVersion() { return Application::options().version; }

bool IsInstalled(const std::string& bundleID) {
  try {
    return Application::host().IsInstalled(bundleID);
  } catch (const std::exception&) {
    // A host that fails to answer counts as not having the application.
    return false;
  }
}

void SetClipboard(const std::string& content) { Application::host().SetClipboard(content); }

std::string GetCountryCode(bool recheck) { return LocaleField(countryCode, recheck); }
std::string GetLanguageCode(bool recheck) { return LocaleField(languageCode, recheck); }
std::string GetTimeZoneId(bool recheck) { return LocaleField(timeZoneId, recheck); }
bool IsChina() { return GetCountryCode() == "CN" || GetCountryCode() == "CHN"; }

std::string GetCurrencyCode(bool /*recheck*/) { return storeCurrencyCode; }
void SetCurrencyCode(std::string currencyCode) { storeCurrencyCode = std::move(currencyCode); }

std::string GetMarketURL(std::string_view bundleID) { return "market://details?id=" + EscapeUrl(bundleID); }
std::string GetMarketReviewURL(std::string_view bundleID) { return GetMarketURL(bundleID); }
void OpenMarket(std::string_view bundleID) { Application::host().OpenUrl(GetMarketURL(bundleID)); }
void OpenMarket() { OpenMarket(GetApplicationID()); }

void OpenMarketForReview(std::string_view appId) {
  // The chosen id is a temporary string that lives to the end of the whole statement, long enough
  // for the view passed on to it.
  Application::host().OpenUrl(GetMarketReviewURL(appId.empty() ? GetApplicationID() : std::string(appId)));
}

}  // namespace Orvane::PlatformUtil
