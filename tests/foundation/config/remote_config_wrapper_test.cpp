/*
 * Follows the remote configuration wrapper through a run on a manual clock: adding it reads the
 * typed defaults and starts a fetch, the first tick ends the fetch, and the second makes the
 * fetched values readable. Values are read through static calls, so the tests place a wrapper and
 * then ask the class. The fixture gathers log lines through a sink, because defaults left out and
 * fetches that fail are reported there.
 */
#include "foundation/config/remote_config_wrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "config_world.h"
#include "engine/core/log.h"

namespace foundation {
namespace {

using Type = RemoteConfigVar::Type;

class RemoteConfigWrapperTest : public testing::ConfigWorld {
 protected:
  // Adding the wrapper is enough to start its fetch. The object is created in the active scene,
  // but the wrapper ends up in the persistent one.
  RemoteConfigWrapper& Place(std::vector<RemoteConfigVar> defaults = {}) {
    engine::Object& o = engine->activeScene().Create("RemoteConfig");
    return o.Add<RemoteConfigWrapper>(RemoteConfigWrapper::Settings{std::move(defaults)});
  }
  /// Lines written to the log from now on.
  std::vector<std::string>& Listen() {
    // The sink captures the fixture, so it must be removed before the fixture goes. Only the
    // latest id is kept: remove the current sink before calling this again.
    sink = engine::log::AddSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    return lines;
  }
  void TearDown() override {
    // Removed first, so that nothing logged during the base TearDown() reaches the fixture.
    if (sink) engine::log::RemoveSink(sink);
    ConfigWorld::TearDown();
  }
  // Looks for a part of a line, so a test can leave out an end it does not care about, as with the
  // last fetch time.
  bool Logged(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  // Zero means that no sink is registered; TearDown() relies on it.
  int sink = 0;
  std::vector<std::string> lines;
};

TEST_F(RemoteConfigWrapperTest, DefaultsReadAsTheirTypesAndBadOnesAreLeftOut) {
  Run();
  Listen();
  // Eleven entries, of which six are kept: four cannot be read as their type, and the second
  // "capping" repeats a name. 3000000000 is refused because it exceeds the 32-bit limit of
  // 2147483647, although the values kept are int64_t.
  RemoteConfigWrapper& remote = Place({
      {"sound", Type::BOOLEAN, "TRUE"},
      {"ads", Type::BOOLEAN, "False"},
      {"capping", Type::INT, "15"},
      {"speed", Type::FLOAT, "0.5"},
      {"title", Type::STRING, "hello"},
      {"Settings", Type::JSON, "{\n  \"buildings\": []\n}"},
      {"bad_flag", Type::BOOLEAN, "yes"},
      {"bad_int", Type::INT, "fifteen"},
      {"too_big", Type::INT, "3000000000"},
      {"odd_type", Type(9), "1"},
      {"capping", Type::INT, "99"},
  });
  const auto& d = remote.defaults();
  EXPECT_EQ(d.size(), 6u);
  EXPECT_EQ(d.at("sound"), engine::ConfigDefault{true});
  EXPECT_EQ(d.at("ads"), engine::ConfigDefault{false});
  EXPECT_EQ(d.at("capping"), engine::ConfigDefault{int64_t{15}});  // the first of a repeated name stands
  EXPECT_EQ(d.at("speed"), engine::ConfigDefault{0.5});
  // A JSON default stays the text it was, line breaks included.
  EXPECT_EQ(d.at("Settings"), engine::ConfigDefault{std::string("{\n  \"buildings\": []\n}")});
  EXPECT_TRUE(Logged("bad_int"));
  EXPECT_TRUE(Logged("listed twice"));

  // Reads answer from the defaults before any fetch has ended, and unknown keys give the caller's.
  EXPECT_EQ(RemoteConfigWrapper::LongValue("capping", 0), 15);
  // A default that was left out behaves like an unknown key, so the caller's 7 comes back.
  EXPECT_EQ(RemoteConfigWrapper::LongValue("bad_int", 7), 7);
  EXPECT_TRUE(RemoteConfigWrapper::BooleanValue("sound", false));
  EXPECT_TRUE(RemoteConfigWrapper::BooleanValue("nothing", true));
  // "title" is a STRING, yet JsonValue() answers for it too and hands back the raw text.
  EXPECT_EQ(RemoteConfigWrapper::JsonValue("title", "x"), "hello");
  EXPECT_TRUE(Logged("remote config parameter 'title' found: hello"));
  EXPECT_EQ(RemoteConfigWrapper::JsonValue("game_config", "{}"), "{}");
  EXPECT_TRUE(Logged("remote config parameter 'game_config' not found."));
}

TEST_F(RemoteConfigWrapperTest, OneFetchARunWhoseValuesAreReadOnceActivated) {
  // The remote says 40 and the default 15, so each read below shows which of the two answered.
  WriteRemote(R"({"capping": 40, "game_config": {"FirstScene":"TownScene"}})");
  Run();
  Listen();
  EXPECT_FALSE(RemoteConfigWrapper::FetchInProgress());
  RemoteConfigWrapper& remote = Place({{"capping", Type::INT, "15"}});
  EXPECT_TRUE(RemoteConfigWrapper::FetchInProgress());
  EXPECT_EQ(&remote.object().scene(), &engine->persistentScene());
  EXPECT_EQ(RemoteConfigWrapper::LongValue("capping", 0), 15);

  engine->Tick();  // the fetch ends: fetched, not yet active
  EXPECT_FALSE(RemoteConfigWrapper::FetchInProgress());
  EXPECT_TRUE(Logged("Fetch completed successfully!"));
  EXPECT_TRUE(Logged("Remote data loaded and ready (last fetch time 2027-01-31T09:00:00"));
  EXPECT_EQ(RemoteConfigWrapper::LongValue("capping", 0), 15);
  // Code that reads as soon as FetchInProgress() turns false still gets 15; the fetched 40 needs
  // this further tick.
  engine->Tick();
  EXPECT_EQ(RemoteConfigWrapper::LongValue("capping", 0), 40);
  EXPECT_EQ(RemoteConfigWrapper::JsonValue("game_config", "{}"), R"({"FirstScene":"TownScene"})");

  // The wrapper has to outlive a scene change, which its place in the persistent scene provides.
  engine->LoadScene("Town");
  engine->RunTicks(2);
  EXPECT_NE(engine->persistentScene().FindObjectOfType<RemoteConfigWrapper>(), nullptr);
}

// However the fetch ends, the flag is cleared and the defaults still answer; a failing outside
// service is no error of the game.
TEST_F(RemoteConfigWrapperTest, AFailedFetchOnlyLogs) {
  struct Case {
    const char* what;
    // Runs after Run(), when the services it disturbs exist, and before Place(), which starts the
    // fetch.
    std::function<void(RemoteConfigWrapperTest&)> spoil;
    const char* line;
  };
  // The clock stands at 09:00:00, so throttling for 60 seconds gives the 09:01:00 in the expected
  // line.
  const Case cases[] = {
      {"throttled", [](RemoteConfigWrapperTest& w) { w.remote().ThrottleFor(60); }, "Fetch throttled until 2027-01-31T09:01:00"},
      {"service error", [](RemoteConfigWrapperTest& w) { w.remote().SetFailing(true); }, "Fetch failed for unknown reason"},
      {"malformed file", [](RemoteConfigWrapperTest& w) { w.WriteRemote("{ capping: 40"); }, "Fetch failed for unknown reason"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The data folder outlives Run(), so the file is removed to let each case start without one,
    // whatever its place in the table.
    std::remove((folder / "remote-config.json").c_str());
    Run();
    // Lines left from the previous case would satisfy the checks below even if this case logged
    // nothing.
    lines.clear();
    Listen();
    c.spoil(*this);
    Place({{"capping", Type::INT, "15"}});
    engine->RunTicks(3);
    EXPECT_FALSE(RemoteConfigWrapper::FetchInProgress());
    EXPECT_TRUE(Logged("Fetch encountered an error."));
    EXPECT_TRUE(Logged(c.line));
    EXPECT_EQ(RemoteConfigWrapper::LongValue("capping", 0), 15);
    // Each case registers a sink of its own; left in place, the old one would gather every later
    // line a second time. The zero keeps TearDown() from removing it again.
    engine::log::RemoveSink(sink);
    sink = 0;
  }
}

TEST_F(RemoteConfigWrapperTest, AWrapperGoneBeforeItsFetchEndsLeavesNoFetchInProgress) {
  Run();
  // No tick has passed, so the fetch is still open. The flag is asked of the class, not of a
  // wrapper, and must be cleared when the wrapper goes.
  Place().object().DestroyImmediate();
  EXPECT_FALSE(RemoteConfigWrapper::FetchInProgress());
  engine->Tick();  // the answer finds no wrapper
  EXPECT_FALSE(RemoteConfigWrapper::FetchInProgress());
}

TEST_F(RemoteConfigWrapperTest, TheDesignersDefaultsReadFromTheirFile) {
  Run();
  auto defaults = RemoteConfigWrapper::LoadDefaults();
  ASSERT_EQ(defaults.size(), 3u);
  EXPECT_EQ(defaults[0].name, "first_interstitial_ad_capping");
  EXPECT_EQ(defaults[0].type, Type::INT);
  Place(defaults);
  // The fallback 0 differs from the file's -1, so the read proves that the file's default arrived.
  EXPECT_EQ(RemoteConfigWrapper::LongValue("session_max_ads_count", 0), -1);

  EXPECT_TRUE(RemoteConfigWrapper::LoadDefaults("data/config/missing.json").empty());
  EXPECT_EQ(engine::log::TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace foundation
