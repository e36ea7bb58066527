/*
 * Gathers facts about the machine from uname, the environment, the C library's time functions and
 * the network interfaces. ReadDeviceInfo starts with the defaults of DeviceInfo, and a step that
 * finds nothing leaves them as they are.
 */
#include "engine/host/desktop/system_info.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/core/text.h"

namespace Engine {
namespace {

// The first of the variables that is set and not empty.
std::string Environment(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

// A locale is written "zh_CN.UTF-8" or "de_DE@euro".
void ReadLocale(DeviceInfo& info) {
  const std::string locale = Environment({"LC_ALL", "LC_MESSAGES", "LANG"});
  const std::string name = locale.substr(0, locale.find_first_of(".@"));
  // These name no language, so the defaults stay. "C.UTF-8" ends here too, already cut to "C".
  if (name.empty() || name == "C" || name == "POSIX") return;
  const std::vector<std::string_view> parts = Split(name, "_");
  info.language = parts[0];
  // A bare "de" clears the country, as the default would not belong to that language.
  info.country = parts.size() > 1 ? parts[1] : "";
}

void ReadTimeZone(DeviceInfo& info) {
  std::error_code notALink;
  std::string zone = Environment({"TZ"});
  if (zone.empty()) zone = std::filesystem::read_symlink("/etc/localtime", notALink);
  if (zone.starts_with(':')) zone.erase(0, 1);
  // "/usr/share/zoneinfo/Europe/Berlin" becomes "Europe/Berlin"; a plain "Europe/Berlin" from TZ
  // stays whole.
  if (!zone.empty()) info.timeZoneId = Split(zone, "zoneinfo/").back();

  // localtime_r, unlike localtime, need not read TZ by itself.
  tzset();
  const std::time_t now = std::time(nullptr);
  // tm_gmtoff counts seconds east of UTC, with daylight saving included: 19800 gives 330.
  if (std::tm local; localtime_r(&now, &local)) info.utcOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

DeviceInfo ReadDeviceInfo() {
  DeviceInfo info;
  if (utsname system; uname(&system) == 0) {
    info.model = std::string(system.sysname) + ' ' + system.machine;
    info.name = system.nodename;
  }
  ReadLocale(info);
  ReadTimeZone(info);
  return info;
}

double SecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // unknown: let the request find out
  bool found = false;
  for (const ifaddrs* at = first; at; at = at->ifa_next) {
    const bool hasAddress = at->ifa_addr && (at->ifa_addr->sa_family == AF_INET || at->ifa_addr->sa_family == AF_INET6);
    // Masking both flags and comparing with one asks for two things at once: running, and not the
    // loopback.
    found |= hasAddress && (at->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(first);
  return found;
}

}  // namespace Engine
