#include "framework/services/analytics/analytic_control.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <thread>

#include "engine/core/text.h"
#include "engine/services/local_analytics.h"
#include "engine/storage/files.h"
#include "tests/support/engine_test.h"

namespace Orvane {
namespace {

using namespace Engine;

class AnalyticsTest : public EngineTest {
 protected:
  std::string Written(const char* file = "analytics.jsonl") { return Files::Read(data / file).value_or(""); }
};

TEST_F(AnalyticsTest, ReportsBecomeLinesOfJson) {
  AnalyticControl::TrackPlaying(1);
  AnalyticControl::Init({{"API_KEY", "SECRET"}});
  AnalyticControl::TrackBuy("2:7", 50);
  AnalyticControl::TrackPlayingEnd(3, 12.345f, true, {{"cid", "replaced"}});
  AnalyticControl::TrackCustomEvent("UNSENT", AnalyticValues());
  AnalyticControl::SetUserId("u1");
  AnalyticControl::RecordCustomException("Oops", "bad \xFF byte");
  EXPECT_EQ(Written(),
            R"({"event":"BUY","parameters":{"amount":"50","cid":"2:7"}}
{"event":"GAME_CLEAR","parameters":{"cid":"PLAYING_3","score":"12.35","success":"1"}}
{"error":"ERROR_CLIENT","message":"CUSTOM_EXCEPTION","class":"Oops: bad � byte","parameters":{"cid":"CUSTOM_EXCEPTION","where":"Oops: bad � byte"},"user":"u1"}
)");
}

TEST_F(AnalyticsTest, ThreadsNeverMixTheirLinesAndTheFileStaysBounded) {
  AnalyticControl::Init({});
  const auto report = [] {
    for (int i = 0; i < 200; ++i) AnalyticControl::RecordCustomException("Oops", std::string(1000, 'x'));
  };
  { const std::jthread first(report), second(report); }
  for (const std::string& text : {Written(), Written("analytics.jsonl.1")}) {
    EXPECT_LE(text.size(), LocalAnalytics::kFileBytes);
    for (const std::string_view line : Split(Trim(text), "\n")) EXPECT_TRUE(nlohmann::json::accept(line));
  }
}

}  // namespace
}  // namespace Orvane
