/*
 * Holds two host lists, from which NTPService::BuildServers takes one according to
 * PlatformUtil::IsChina.
 */
#pragma once

#include "framework/foundation/singletons/singleton_so.h"

namespace Orvane {

// The time servers, in the order in which those with equal scores are asked.
class NTPServers : public SingletonSO<NTPServers> {
 public:
  static void Describe(Engine::Fields<NTPServers>& fields) {
    fields.Add("globalServers", &NTPServers::globalServers).Add("chinaServers", &NTPServers::chinaServers);
  }

  // Position matters only between equal scores. Unknown hosts start at 100, so the first entry is
  // asked first; one failure puts it at 93, behind the others when the queue is next built.
  std::vector<std::string> globalServers{"time.cloudflare.com", "time.nist.gov",  "time.aws.com",
                                         "time.google.com",     "time.apple.com", "time.windows.com",
                                         "ptbtime1.ptb.de",     "ntp.nict.jp",    "ntp.se"};
  std::vector<std::string> chinaServers{"cn.pool.ntp.org",   "0.cn.pool.ntp.org", "1.cn.pool.ntp.org",
                                        "2.cn.pool.ntp.org", "3.cn.pool.ntp.org", "0.tw.pool.ntp.org",
                                        "1.tw.pool.ntp.org", "2.tw.pool.ntp.org", "3.tw.pool.ntp.org"};
};

}  // namespace Orvane
