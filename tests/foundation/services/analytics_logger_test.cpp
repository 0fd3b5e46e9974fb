/*
 * Checks the static AnalyticsLogger calls from two sides: the events the analytics service records
 * and the lines that reach the engine log. A log sink lives as long as each test and copies every
 * line into a list, which Wrote searches by substring. The cases run from plain forwarding,
 * through a failing service and a missing engine, to push messaging started by Init.
 */
#include "foundation/services/analytics_logger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/foundation_fixture.h"
#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "engine/services/push_messaging.h"

namespace foundation {
namespace {

using engine::AnalyticsEvent;

struct AnalyticsLoggerTest : testing::FoundationTest {
  AnalyticsLoggerTest() {
    // The sink captures this and writes to lines, so the destructor has to remove it while lines
    // still exists. The view is copied into a string, so no entry depends on the logger's buffer.
    sink = engine::log::AddSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~AnalyticsLoggerTest() override { engine::log::RemoveSink(sink); }
  bool Wrote(std::string_view text) const {
    for (auto& l : lines) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
  int sink = 0;
  std::vector<std::string> lines;
};

TEST_F(AnalyticsLoggerTest, EachFormReachesTheServiceAndOnlyTheParameterFormsWriteAConsoleLine) {
  AnalyticsLogger::LogEvent("choosing_popup", "building", "Pizza");
  AnalyticsLogger::LogEvent("coins", "amount", int64_t{1500});
  AnalyticsLogger::LogEvent("character_drag_Dabbit");
  AnalyticsLogger::LogScreenName("TownScene");

  // An event without a parameter is stored with an empty parameter name and a default value, and a
  // screen name becomes a screen_view event.
  EXPECT_EQ(services->analytics().events(), (std::vector<AnalyticsEvent>{
                                                {"choosing_popup", "building", std::string("Pizza")},
                                                {"coins", "amount", int64_t{1500}},
                                                {"character_drag_Dabbit", "", {}},
                                                {"screen_view", "screen_name", std::string("TownScene")},
                                            }));
  EXPECT_TRUE(Wrote("<color=orange>choosing_popup,building,Pizza</color>"));
  EXPECT_TRUE(Wrote("<color=orange>coins,amount,1500</color>"));
  // The closing tag belongs to the search text, so this rules out the coloured line only, not
  // every mention of the name.
  EXPECT_FALSE(Wrote("character_drag_Dabbit</color>"));
}

TEST_F(AnalyticsLoggerTest, CallsReturnNormallyWhateverStateTheServiceIsIn) {
  services->analytics().SetFailing(true);
  AnalyticsLogger::LogEvent("shop_opened");
  AnalyticsLogger::LogScreenName("ApartmentScene");
  // Both events are still counted while the service is set to fail.
  EXPECT_EQ(services->analytics().events().size(), 2u);

  // Before the services exist, and with no engine at all, the calls are dropped without a word.
  engine.reset();
  AnalyticsLogger::LogEvent("buttons", "clicked", "Home");
  AnalyticsLogger::LogEvent("buttons", "count", 3);
  AnalyticsLogger::LogEvent("shop_closed");
  AnalyticsLogger::LogScreenName("TownScene");
  engine::Engine bare(engine::testing::ManualSettings());
  AnalyticsLogger::LogEvent("shop_closed");
  AnalyticsLogger::LogScreenName("TownScene");
  EXPECT_TRUE(engine::log::TakeErrors().empty());
}

TEST_F(AnalyticsLoggerTest, InitStartsPushMessagesOnALaterTick) {
  AnalyticsLogger::Init();
  EXPECT_FALSE(Wrote("my cloud messagign init..."));
  Run(0.1);
  EXPECT_TRUE(Wrote("my cloud messagign init..."));
  EXPECT_EQ(services->push().token(), "local-push-token");
  EXPECT_TRUE(Wrote("push messages: a registration token arrived"));

  lines.clear();
  services->push().Deliver({.title = "Hello", .body = "", .data = {{"from", "town-hall"}}, .opened = false});
  Run(0.1);
  EXPECT_TRUE(Wrote("Received a new message from: town-hall"));
}

}  // namespace
}  // namespace foundation
