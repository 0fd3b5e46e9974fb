// From the empty first scene to the first playable one: the splash's load, the choice of scene,
// the bar and the wait for the run's configuration fetch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/foundation_fixture.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_scene_data.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/scene_mono_installer.h"
#include "foundation/config/app_config.h"
#include "foundation/config/remote_config_wrapper.h"
#include "foundation/startup/pre_splash.h"
#include "foundation/startup/splash_scene_controller.h"
#include "foundation/startup/town_scene_loader.h"
#include "foundation/startup/vambra_loading_canvas.h"

namespace foundation {
namespace {

using engine::Object;

/// Keeps asking for a fetch every tick until a set time: a fetch that does not end.
class Refetcher : public engine::Component {
 public:
  Refetcher(engine::Ref<RemoteConfigWrapper> wrapper, double until) : wrapper(std::move(wrapper)), until(until) {}

 private:
  void Tick() override {
    // Asking again on every tick means that a fetch which ends is followed by another, until the
    // set time.
    if (engine::Time::time() < until) wrapper->FetchDataAsync();
  }
  engine::Ref<RemoteConfigWrapper> wrapper;
  double until;
};

class StartUpChainTest : public testing::FoundationTest {
 protected:
  // Empty scenes are enough, since the tests look only at the name of the active scene.
  void Playables() {
    Scene("ApartmentScene", [](engine::Scene&) {});
    Scene("TownScene", [](engine::Scene&) {});
  }
  /// A splash with the configuration-following loader on, filling `bar`; `fetchUntil` above 0 keeps
  /// a fetch going until then.
  void LoaderScene(double fetchUntil = 0.0) {
    Scene("SplashScene", [this, fetchUntil](engine::Scene& s) {
      Object& o = s.Create("Loader");
      // Half full on purpose: a loader that did not empty the bar at its start would be noticed.
      bar = &o.Add<engine::Image>(engine::Image::Settings{.type = engine::ImageType::Filled, .fillAmount = 0.5f});
      o.Add<TownSceneLoader>(TownSceneLoader::Settings{.progressImage = engine::Ref<engine::Image>(*bar)});
      if (fetchUntil > 0.0) {
        // Without a fetch time the splash has no RemoteConfigWrapper at all, so the loader also
        // runs with none in its scene.
        auto& wrapper = s.Create("Remote Config").Add<RemoteConfigWrapper>(RemoteConfigWrapper::Settings{});
        s.Create("Stuck Fetch").Add<Refetcher>(engine::Ref<RemoteConfigWrapper>(wrapper), fetchUntil);
      }
    });
  }
  /// Seconds of play until the scene changes from the splash (capped at 20).
  double SecondsToLeave(double& fillWhenLeaving) {
    double t = 0.0;
    while (engine->activeScene().name() == "SplashScene" && t < 20.0) {
      // Read before the tick, because the tick that changes the scene can take the bar with it.
      // The caller therefore gets the last fill seen while the splash was still active.
      fillWhenLeaving = bar->fillAmount();
      Run(engine::kTickSeconds);
      t += engine::kTickSeconds;
    }
    return t;
  }

  engine::Image* bar = nullptr;
};

TEST_F(StartUpChainTest, TheEmptyFirstSceneOpensTheSplashAtOnce) {
  Scene("Boot", [](engine::Scene& s) { s.Create("Pre Splash").Add<PreSplash>(); });
  Scene("SplashScene", [](engine::Scene&) {});
  Start("Boot");
  // The change of scene is given a few ticks to go through.
  engine->RunTicks(4);
  EXPECT_EQ(engine->activeScene().name(), "SplashScene");
}

TEST_F(StartUpChainTest, ANewPlayerLandsInTheApartmentWhateverTheConfigurationSays) {
  struct Case {
    int owned;  // -1: never written
    const char* configured;
    const char* lands;
    bool logged;
  };
  // The configured scene counts only once at least one character is owned: a missing count and a
  // count of 0 both lead to the apartment. With characters but no configuration the apartment is
  // the default, and Bakery, a name with no scene registered here, falls back to it with a
  // warning.
  const Case cases[] = {
      {-1, R"({"FirstScene":"TownScene"})", "ApartmentScene", false},
      {0, R"({"FirstScene":"TownScene"})", "ApartmentScene", false},
      {1, R"({"FirstScene":"TownScene"})", "TownScene", false},
      {3, nullptr, "ApartmentScene", false},
      {2, R"({"FirstScene":"Bakery"})", "ApartmentScene", true},
  };
  for (const Case& c : cases) {
    Restart();
    prefs().DeleteAll();
    // Both preferences are written before the scene starts; -1 and nullptr leave their key absent,
    // which is a different case from a stored 0 or an empty text.
    if (c.owned >= 0) prefs().SetInt(TownSceneLoader::kCharactersCountKey, c.owned);
    if (c.configured) prefs().SetString(AppConfig::kGameConfigKey, c.configured);
    Playables();
    Start("ApartmentScene");
    std::vector<std::string> lines;
    // Listens only around the one call and keeps only warnings that name Bakery, so other log
    // output cannot upset the count. It is removed before lines goes out of scope.
    int sink = engine::log::AddSink([&](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning && line.find("Bakery") != std::string_view::npos) lines.emplace_back(line);
    });
    EXPECT_EQ(TownSceneLoader::FirstPlayableScene(), c.lands) << c.owned << " " << (c.configured ? c.configured : "");
    engine::log::RemoveSink(sink);
    EXPECT_EQ(lines.size(), c.logged ? 1u : 0u);
  }
}

TEST_F(StartUpChainTest, TheBarFillsForAtLeastASecondBeforeTheSceneComesIn) {
  Playables();
  LoaderScene();
  Start("SplashScene");
  // Building the scene leaves the bar as it was set; the loader empties it in the first tick.
  EXPECT_EQ(bar->fillAmount(), 0.5f);
  engine->Tick();
  EXPECT_EQ(bar->fillAmount(), 0.0f) << "the bar starts empty";
  double fill = 0.0;
  double seconds = SecondsToLeave(fill);
  EXPECT_EQ(engine->activeScene().name(), "ApartmentScene");
  EXPECT_GE(seconds, 1.0);
  EXPECT_LE(seconds, 2.2) << "with no fetch under way nothing holds it once the bar is full";
  EXPECT_FLOAT_EQ(fill, 1.0f);
}

TEST_F(StartUpChainTest, TheSceneWaitsForTheFetchToEndButNeverMoreThanFiveSeconds) {
  struct Case {
    double fetchUntil;
    bool failing;
    double leaveFrom, leaveBy;
  };
  // The bar is full after about 2 s; a fetch that fails ends the wait as a good one does; one
  // that never ends is given up 5 s after the bar is full.
  for (Case c : {Case{4.0, false, 4.0, 4.2}, Case{4.0, true, 4.0, 4.2}, Case{60.0, false, 6.9, 7.2}}) {
    Restart();
    // Set before the scene starts, so that the very first fetch already meets it.
    services->remoteConfig().SetFailing(c.failing);
    Playables();
    LoaderScene(c.fetchUntil);
    Start("SplashScene");
    double fill = 0.0;
    double seconds = SecondsToLeave(fill);
    EXPECT_EQ(engine->activeScene().name(), "ApartmentScene");
    EXPECT_GE(seconds, c.leaveFrom) << c.fetchUntil << (c.failing ? " failing" : "");
    EXPECT_LE(seconds, c.leaveBy) << c.fetchUntil << (c.failing ? " failing" : "");
    engine->RunTicks(2);
  }
}

TEST_F(StartUpChainTest, TheFixedLoaderHoldsTheTownUntilTheLogoHasPlayedAndPlaysItsSounds) {
  // No sound device is opened; the test reads what was played from the system's own record.
  auto& sounds = engine->AddSystem<engine::AudioSystem>(
      engine::AudioSystem::Settings{.assetsDir = PUDDLEWICK_BUILD_DIR "/assets", .device = false});
  // The audio service is made in the persistent scene and bound in the application container, all
  // arranged before the splash starts.
  engine->SetApplicationInstaller([](engine::Container& c, engine::Scene& persistent) {
    AudioService& audio = MakeAudioService(persistent);
    c.BindInstance(audio);
  });
  SplashSceneController* controller = nullptr;
  Scene("SplashScene", [&controller](engine::Scene& s) {
    Object& table = s.Create("Sounds");
    auto& data = table.Add<AudioSceneData>(AudioSceneData::Settings{.clips = {"pop"}});
    table.Add<SceneMonoInstaller>(SceneMonoInstaller::Settings{.audioSceneData = engine::Ref<AudioSceneData>(data)});
    controller = &s.Create("Splash").Add<SplashSceneController>();
  });
  Playables();
  Start("SplashScene");
  // Three seconds is longer than the other loader takes with no fetch under way, so still being on
  // the splash shows that this one waits for its call.
  Run(3.0);
  EXPECT_EQ(engine->activeScene().name(), "SplashScene");
  // Throws away whatever was played so far, so that the next reading holds only the sound asked
  // for here.
  sounds.TakePlayedSounds();
  controller->PlayVambra("pop");
  Run(engine::kTickSeconds);
  EXPECT_EQ(sounds.TakePlayedSounds(), std::vector<std::string>{"pop"});
  controller->OpenTownScene();
  // One tick after the call is enough for the town to be the active scene.
  Run(engine::kTickSeconds);
  EXPECT_EQ(engine->activeScene().name(), "TownScene");
}

TEST_F(StartUpChainTest, ThePlainBrandedScreenIsDoneAfterItsTime) {
  for (int seconds : {2, 3}) {
    Restart();
    VambraLoadingCanvas* canvas = nullptr;
    Scene("Brand", [&](engine::Scene& s) {
      // The 2 s pass gives no settings and so pins down the default; the 3 s pass sets the time
      // itself.
      canvas = seconds == 2 ? &s.Create("Canvas").Add<VambraLoadingCanvas>()
                            : &s.Create("Canvas").Add<VambraLoadingCanvas>(VambraLoadingCanvas::Settings{seconds});
    });
    Start("Brand");
    int done = 0;
    canvas->onAnimationComplete.Add([&] { ++done; });
    // Stops 0.05 s short of the end, and the next run goes 0.05 s past it. The count must then be
    // exactly 1, so a second report within that time would fail too.
    Run(seconds - 0.05);
    EXPECT_EQ(done, 0);
    Run(0.1);
    EXPECT_EQ(done, 1) << seconds;
  }
}

}  // namespace
}  // namespace foundation
