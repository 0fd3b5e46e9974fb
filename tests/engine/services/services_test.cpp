#include "engine/services/services_system.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "../storage/temp_folder.h"
#include "engine/core/log.h"
#include "engine/services/adverts.h"
#include "engine/services/analytics.h"
#include "engine/services/online_services.h"
#include "engine/services/platform.h"
#include "engine/services/push_messaging.h"
#include "engine/services/remote_config.h"
#include "engine/services/review_prompt.h"

namespace engine {
namespace {

using testing::TempFolder;

// The services are made by a member initialiser that calls a method reading the folder and the
// engine, so both must stay declared above them. The error log is emptied first, because several
// tests count what it holds at their end.
struct ServicesTest : ::testing::Test {
  ServicesTest() { log::TakeErrors(); }
  ServicesSystem& AddServices(ServicesSettings settings = {}) {
    // The folder is set here whatever the caller passed, so each test writes only inside its own
    // temporary folder.
    settings.dataFolder = dir.path();
    return engine.AddSystem<ServicesSystem>(std::move(settings));
  }
  TempFolder dir;
  Engine engine{EngineSettings{1, std::make_unique<ManualClock>(*DateTime::Parse("2027-01-31T09:00:00"))}};
  ServicesSystem& services = AddServices();
};

TEST_F(ServicesTest, AnswersArriveOnALaterTickInTheOrderTheyAreDue) {
  std::vector<std::string> heard;
  // Posted first but due last: the order of answers follows when they are due, not when they were
  // posted.
  services.PostAfter(0.5, [&] { heard.push_back("half a second"); });
  services.Post([&] {
    heard.push_back("first");
    // An answer posted from within an answer waits for the next tick. If it ran in the same one,
    // answers that keep posting could hold a tick forever.
    services.Post([&] { heard.push_back("asked by an answer"); });
    throw std::runtime_error("a broken answer");
  });
  services.Post([&] { heard.push_back("second"); });
  EXPECT_TRUE(heard.empty());

  engine.Tick();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(log::TakeErrors().size(), 1u);  // the broken one is logged; the others still ran
  engine.Tick();
  EXPECT_EQ(heard.back(), "asked by an answer");
  // This makes 29 ticks in all, just under half a second at 60 a second, so the delayed answer is
  // still out. Three more make 32 and pass it.
  engine.RunTicks(27);
  EXPECT_EQ(heard.size(), 3u);
  engine.RunTicks(3);
  EXPECT_EQ(heard.back(), "half a second");
}

TEST_F(ServicesTest, EveryServiceAnswersAfterTheCallNeverInsideIt) {
  // Each case asks one service and counts its answers. Where the answer comes as an event, the
  // handler is added before the call that causes it.
  struct Case {
    const char* service;
    std::function<void(int& answers)> ask;
  };
  std::vector<Case> cases{
      {"remote config", [&](int& n) { services.remoteConfig().Fetch(0, [&n](const FetchInfo&) { ++n; }); }},
      {"remote config activate", [&](int& n) { services.remoteConfig().FetchAndActivate([&n](const FetchInfo&) { ++n; }); }},
      {"review", [&](int& n) { services.review().RequestReview([&n](bool) { ++n; }); }},
      {"online", [&](int& n) { services.online().Initialise("development", [&n](bool) { ++n; }); }},
      {"push permission", [&](int& n) { services.push().RequestPermission([&n](bool) { ++n; }); }},
      {"push token", [&](int& n) {
         services.push().OnTokenReceived.Add([&n](const std::string&) { ++n; });
         services.push().Initialise();
       }},
      {"adverts", [&](int& n) {
         services.adverts().OnInitialised.Add([&n](bool) { ++n; });
         services.adverts().Initialise();
       }},
      {"interstitial", [&](int& n) {
         services.adverts().OnInterstitialLoaded.Add([&n] { ++n; });
         services.adverts().LoadInterstitial();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    int answers = 0;
    c.ask(answers);
    // Zero here shows that nothing answered inside the call; one after the tick shows that it
    // answered once and not twice.
    EXPECT_EQ(answers, 0);
    engine.Tick();
    EXPECT_EQ(answers, 1);
  }
  EXPECT_EQ(services.online().state(), OnlineState::Ready);
  EXPECT_EQ(services.push().token(), "local-push-token");
}

TEST_F(ServicesTest, FailingServicesSayWhy) {
  services.online().SetFailing(true);
  services.review().SetFailing(true);
  services.push().SetFailing(true);
  // Both start as true, so a false at the end can only have come from an answer.
  bool online = true, shown = true;
  std::string pushFailure;
  services.online().Initialise("production", [&](bool ok) { online = ok; });
  services.review().RequestReview([&](bool s) { shown = s; });
  services.push().OnFailed.Add([&](const std::string& why) { pushFailure = why; });
  services.push().Initialise();
  engine.Tick();
  EXPECT_FALSE(online);
  EXPECT_EQ(services.online().state(), OnlineState::Failed);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(pushFailure.empty());
  EXPECT_TRUE(log::TakeErrors().empty());  // an outside service failing is no engine error
}

TEST_F(ServicesTest, PlatformRecordsWhatItOpens) {
  auto& platform = services.platform();
  EXPECT_EQ(platform.packageId(), "com.puddlewick.town");
  platform.SetInstalledApps({"com.puddlewick.farm"});
  EXPECT_TRUE(platform.OpenApp("com.puddlewick.farm"));
  // An app that isn't installed is refused and leaves no entry, which is why the list below holds
  // three links for four calls.
  EXPECT_FALSE(platform.OpenApp("com.puddlewick.zoo"));
  platform.OpenStorePage("com.puddlewick.zoo");
  platform.OpenUrl("https://example.org/parents");
  EXPECT_EQ(platform.openedLinks(), (std::vector<std::string>{"app:com.puddlewick.farm", "store:com.puddlewick.zoo",
                                                              "https://example.org/parents"}));
}

// Analytics.

TEST_F(ServicesTest, AnalyticsKeepsTheRunsEventsAndAFileOfBoundedSize) {
  // A separate instance with a limit of 4096 bytes, small enough for the loop below to overflow
  // it.
  LocalAnalytics analytics(Files(dir.path()), 4096);
  auto file = dir / LocalAnalytics::kFileName;

  analytics.SetScreen("TownScene");
  analytics.LogEvent("choosing_popup", "building", "Garage");
  analytics.LogEvent("coins", "amount", int64_t{5});
  analytics.LogEvent("tap");
  // Taking the events also empties the list: the count of 300 further down would be 304 if these
  // four had stayed.
  auto taken = analytics.TakeEvents();
  ASSERT_EQ(taken.size(), 4u);
  EXPECT_EQ(taken[0].ToJson(), R"({"name":"screen_view","parameter":"screen_name","value":"TownScene"})");
  EXPECT_EQ(taken[1].ToJson(), R"({"name":"choosing_popup","parameter":"building","value":"Garage"})");
  EXPECT_EQ(taken[2].ToJson(), R"({"name":"coins","parameter":"amount","value":5})");
  EXPECT_EQ(taken[3].ToJson(), R"({"name":"tap","parameter":"","value":null})");

  uint64_t largest = 0;
  // Each line holds at least the 19 characters of its time, so 300 lines exceed 5700 bytes and old
  // ones have to go. The size is measured after every event because the limit must hold at each
  // moment, not just at the end.
  for (int i = 0; i < 300; ++i) {
    analytics.LogEvent("step", "index", int64_t{i});
    largest = std::max<uint64_t>(largest, std::filesystem::file_size(file));
  }
  EXPECT_LE(largest, 4096u);
  // The file has to come near its limit before it is cut, so one that keeps only a few lines fails
  // here.
  EXPECT_GT(largest, 3000u);
  EXPECT_EQ(analytics.TakeEvents().size(), 300u);

  // Whole lines only, the newest kept, oldest first.
  std::ifstream in(file);
  std::vector<int64_t> indices;
  for (std::string line; std::getline(in, line);) {
    // A line cut in half would make the parser throw. So would reading a number from the text or
    // null values of the earlier events, which must have been pushed out by now.
    auto j = nlohmann::json::parse(line);
    EXPECT_EQ(j["at"].get<std::string>().substr(0, 19), "2027-01-31T09:00:00");
    indices.push_back(j["value"].get<int64_t>());
  }
  ASSERT_FALSE(indices.empty());
  EXPECT_EQ(indices.back(), 299);
  // Neighbouring indices differ by exactly one, so lines were dropped from the old end only and
  // none from the middle.
  for (size_t i = 1; i < indices.size(); ++i) EXPECT_EQ(indices[i], indices[i - 1] + 1);

  // A failing service loses the event for the file only, with a warning.
  auto size = std::filesystem::file_size(file);
  analytics.SetFailing(true);
  analytics.LogEvent("lost");
  EXPECT_EQ(std::filesystem::file_size(file), size);
  EXPECT_EQ(analytics.TakeEvents().size(), 1u);
  EXPECT_TRUE(log::TakeErrors().empty());
}

// Remote configuration.

struct RemoteConfigTest : ServicesTest {
  LocalRemoteConfig& config = services.remoteConfig();
  // The cast holds because the fixture gives the engine a ManualClock.
  ManualClock& clock = static_cast<ManualClock&>(engine.clock());
  void WriteFile(const std::string& json) { testing::WriteAll(dir / LocalRemoteConfig::kFileName, json); }
  // The callback writes into a local variable, so the tick that delivers the answer has to run
  // before the method returns. The values fetched are not activated here.
  FetchInfo FetchNow(double cacheAge) {
    FetchInfo answer;
    config.Fetch(cacheAge, [&](const FetchInfo& i) { answer = i; });
    engine.Tick();
    return answer;
  }
};

TEST_F(RemoteConfigTest, FileValuesReplaceDefaultsOnceActivated) {
  config.SetDefaults({{"speed", 2.5}, {"levels", int64_t{3}}, {"sale", false}, {"greeting", std::string("hi")}});
  WriteFile(R"({"levels": 7, "sale": "yes", "extra": {"a": 1}})");

  struct Read {
    const char* key;
    std::string text;
    ConfigSource source;
  };
  auto check = [&](std::vector<Read> reads) {
    for (const Read& r : reads) {
      SCOPED_TRACE(r.key);
      auto v = config.GetValue(r.key);
      EXPECT_EQ(v.text, r.text);
      EXPECT_EQ(v.source, r.source);
    }
  };
  // With no default and nothing fetched, a key still reads as empty text, marked Static.
  check({{"levels", "3", ConfigSource::Default}, {"missing", "", ConfigSource::Static}});

  FetchInfo answer;
  config.FetchAndActivate([&](const FetchInfo& i) { answer = i; });
  EXPECT_EQ(config.info().status, FetchStatus::Pending);
  engine.Tick();
  EXPECT_EQ(answer.status, FetchStatus::Success);
  // Remote values are kept as text whatever the default's type: "yes" replaces a false, and an
  // object becomes its compact JSON. Keys the file leaves out keep their defaults.
  check({{"levels", "7", ConfigSource::Remote},
         {"sale", "yes", ConfigSource::Remote},
         {"extra", R"({"a":1})", ConfigSource::Remote},
         {"speed", "2.5", ConfigSource::Default},
         {"greeting", "hi", ConfigSource::Default}});
  EXPECT_EQ(config.GetInt("levels"), 7);
  EXPECT_TRUE(config.GetBool("sale"));
  EXPECT_DOUBLE_EQ(config.GetFloat("speed"), 2.5);
  // Text that is no number reads as zero.
  EXPECT_EQ(config.GetInt("greeting"), 0);

  // A fetch younger than the cache age keeps the values fetched; an older one reads the file again,
  // and what it fetched waits for Activate.
  WriteFile(R"({"levels": 9})");
  // The clock hasn't moved since the last fetch, so the request succeeds without reading the 9,
  // and there is nothing new to activate.
  EXPECT_EQ(FetchNow(3600).status, FetchStatus::Success);
  EXPECT_FALSE(config.Activate());
  // One second past the cache age of 3600, so the next fetch reads the file.
  clock.Advance(3601);
  FetchNow(3600);
  EXPECT_EQ(config.GetInt("levels"), 7);
  EXPECT_TRUE(config.Activate());
  EXPECT_EQ(config.GetInt("levels"), 9);
  // Activating replaces the whole set: the new file has no "sale", so the old "yes" is gone and
  // the default is back.
  EXPECT_EQ(config.GetValue("sale").source, ConfigSource::Default);
}

TEST_F(RemoteConfigTest, FailedFetchesKeepTheValuesAndGiveTheReason) {
  config.SetDefaults({{"levels", int64_t{3}}});
  WriteFile("{not json");
  // A cache age of zero asks for a new read each time.
  auto broken = FetchNow(0);
  EXPECT_EQ(broken.status, FetchStatus::Failure);
  EXPECT_EQ(broken.failure, FetchFailure::Error);
  EXPECT_NE(broken.reason.find(LocalRemoteConfig::kFileName), std::string::npos);

  WriteFile(R"({"levels": 5})");
  config.SetFailing(true);
  EXPECT_EQ(FetchNow(0).failure, FetchFailure::Error);
  config.SetFailing(false);

  config.ThrottleFor(600);
  auto throttled = FetchNow(0);
  EXPECT_EQ(throttled.failure, FetchFailure::Throttled);
  ASSERT_TRUE(throttled.throttledUntil.has_value());
  EXPECT_NEAR(throttled.throttledUntil->SecondsSince(clock.Now()), 600, 1);
  // The file has held a good 5 since the second write, but no fetch has succeeded yet, so the
  // default still stands.
  EXPECT_EQ(config.GetValue("levels").source, ConfigSource::Default);

  clock.Advance(601);
  EXPECT_EQ(FetchNow(0).status, FetchStatus::Success);
  config.Activate();
  EXPECT_EQ(config.GetInt("levels"), 5);
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST(ConfigValue, ReadsTextAsTheTypeAsked) {
  struct Case {
    std::string text;
    int64_t asInt;
    double asFloat;
    bool asBool;
  };
  // Spaces around a number are ignored and 2.75 is cut to 2 as an integer. As a bool, "TRUE"
  // counts in capitals too, but a number other than 1, such as 12, is false.
  for (const Case& c : {Case{"12", 12, 12.0, false}, Case{" 2.75 ", 2, 2.75, false}, Case{"TRUE", 0, 0.0, true},
                        Case{"1", 1, 1.0, true}, Case{"off", 0, 0.0, false}, Case{"", 0, 0.0, false},
                        Case{"-3", -3, -3.0, false}}) {
    SCOPED_TRACE(c.text);
    ConfigValue v{c.text, ConfigSource::Remote};
    EXPECT_EQ(v.AsInt(), c.asInt);
    EXPECT_DOUBLE_EQ(v.AsFloat(), c.asFloat);
    EXPECT_EQ(v.AsBool(), c.asBool);
  }
}

}  // namespace
}  // namespace engine
