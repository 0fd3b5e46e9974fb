// The older scenes' walk through menu panels and scenes, behind a fade or at once, and the end of
// the game when going back from a scene with nowhere to go back to.
#include "audio_fixture.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/runtime/playtest.h"
#include "engine/services/adverts.h"
#include "engine/services/services_system.h"
#include "engine/ui/ui_builders.h"
#include "../../routes/route_support.h"
#include "foundation/audio/scene_controller.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/audio/sound_menu.h"
#include "foundation/services/ad_wrapper.h"

namespace foundation::testing {
namespace {

// A fade of half a second that says when it has ended.
constexpr const char* kFadeClips = R"({"clips": {
  "shown": {"duration": 1},
  "fade_out": {"duration": 0.5, "events": [{"t": 0.5, "name": "OnFadeOutComplete"}]}}})";
// The "clips" entry names the set that SetUp registers as "fade". The FadeOut trigger moves from
// shown to fade_out, which does not loop, so its clip runs once and OnFadeOutComplete comes at its
// end.
constexpr const char* kFadeController = R"({"clips": "fade", "parameters": {"FadeOut": "trigger"}, "start": "shown",
  "states": {"shown": {"clip": "shown"}, "fade_out": {"clip": "fade_out", "loop": false}},
  "transitions": [{"from": "shown", "to": "fade_out", "when": ["FadeOut"]}]})";

// Walks a SceneController through three panels and on to the scenes either side of them.
// StartMenus builds the Menu scene and hands back its controller; the test then calls that
// directly. A panel change shows at once, while a scene change is looked for after a tick, or
// after the fade when there is one.
class SceneControllerTest : public GameSoundTest {
 protected:
  // The base makes the engine, so it comes first, and the clips go in before the controller that
  // names them.
  void SetUp() override {
    GameSoundTest::SetUp();
    auto& animation = engine->AddSystem<engine::AnimationSystem>();
    animation.library().AddClips("fade", kFadeClips);
    animation.library().AddController("fade", kFadeController);
    engine->RegisterScene("Garage", [](engine::Scene&) {});
    engine->RegisterScene("Map", [](engine::Scene&) {});
  }

  /// A scene with three menu panels (the first shown) and its controller.
  SceneController& StartMenus(SceneController::Settings settings, bool fade) {
    // The lambda is mutable because it adds the panels to its own copy of the settings; the
    // caller's settings stay as they were.
    StartIn("Menu", [this, settings, fade](engine::Scene& scene) mutable {
      for (const char* name : {"Cars", "Levels", "Ready"}) {
        engine::Object& panel = scene.Create(name);
        // True for the first panel alone, while the list is still empty. After the push_back it
        // would be false for that one too, and no panel would be shown.
        panel.SetActive(settings.sceneMenus.empty());
        settings.sceneMenus.push_back(panel);
        panels.push_back(panel);
      }
      engine::Object& fader = scene.Create("Fader");
      // The controller gets the animator in both cases; what makes it skip the fade is that the
      // animator's object is inactive.
      fader.SetActive(fade);
      settings.animator = fader.Add<engine::Animator>(engine::Animator::Settings{.controller = "fade"});
      controller = scene.Create("Controller").Add<SceneController>(settings);
    });
    engine->Tick();
    return *controller;
  }

  // Joins the names of the active panels, so an expected "Cars" also proves that Levels and Ready
  // are hidden.
  std::string Shown() const {
    std::string shown;
    for (auto& p : panels) {
      if (p->activeSelf()) shown += p->name();
    }
    return shown;
  }
  std::string SceneName() { return engine->activeScene().name(); }

  std::vector<engine::Ref<engine::Object>> panels;
  engine::Ref<SceneController> controller;
};

TEST_F(SceneControllerTest, PanelsComeFirstThenTheScenesAtOnceWithoutAFade) {
  SceneController& menu = StartMenus({.nextScene = "Garage", .previousScene = "Map"}, false);
  EXPECT_EQ(Shown(), "Cars");
  // The index goes from 0 to 2 here, back to 1 and up to 2 again. With three panels 2 is the last,
  // so the call after that asks for Garage.
  menu.LoadNextScene();
  menu.LoadNextScene();
  EXPECT_EQ(Shown(), "Ready");
  EXPECT_EQ(menu.currentMenuIndex(), 2);
  menu.LoadPreviousScene();
  EXPECT_EQ(Shown(), "Levels");
  menu.LoadNextScene();
  // The tick gives a wrongly requested scene the chance to load: reaching the last panel must not
  // leave Menu yet.
  engine->Tick();
  EXPECT_EQ(SceneName(), "Menu");
  menu.LoadNextScene();  // past the last panel
  engine->Tick();
  EXPECT_EQ(SceneName(), "Garage");

  // A fresh Menu starts at panel 0, so a single step back leaves for Map.
  SceneController& again = StartMenus({.nextScene = "Garage", .previousScene = "Map"}, false);
  again.LoadPreviousScene();  // before the first panel
  engine->Tick();
  EXPECT_EQ(SceneName(), "Map");
}

TEST_F(SceneControllerTest, WithAFadeTheNextSceneWaitsForItsEnd) {
  SceneController& menu = StartMenus({.nextScene = "Garage", .sceneMenus = {}}, true);
  // Two calls walk to the last panel and the third asks for Garage. The name is set at once, while
  // the load waits for the fade's closing event.
  for (int i = 0; i < 3; ++i) menu.LoadNextScene();
  EXPECT_EQ(menu.sceneToLoad(), "Garage");
  // The fade takes 30 ticks: 20 fall short of its end and 40 are past it.
  Run(20);
  EXPECT_EQ(SceneName(), "Menu") << "the fade is still going";
  Run(20);
  EXPECT_EQ(SceneName(), "Garage");
}

TEST_F(SceneControllerTest, NowhereToGoOnDoesNothingAndNowhereToGoBackEndsTheGame) {
  SceneController& menu = StartMenus({}, false);
  // Two calls reach Ready; the other three find no next scene and change nothing.
  for (int i = 0; i < 5; ++i) menu.LoadNextScene();
  engine->Tick();
  EXPECT_EQ(SceneName(), "Menu");
  EXPECT_EQ(Shown(), "Ready");
  EXPECT_FALSE(engine->quitRequested());
  // Two steps go from panel 2 to 0, and the third has neither a panel nor a scene left. The quit
  // request is set within that call, with no tick needed.
  menu.LoadPreviousScene();
  menu.LoadPreviousScene();
  EXPECT_FALSE(engine->quitRequested()) << "back through the panels first";
  menu.LoadPreviousScene();
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(SceneControllerTest, TheScenesBankGivesItsTuneAndItsSounds) {
  SoundController* bank = nullptr;
  StartIn("Race", [&bank](engine::Scene& scene) {
    // The bank's "background" tune plays on this manager's music source, as the check below reads
    // it.
    MakeSoundManager(scene);
    bank = &scene.Create("Bank").Add<SoundController>(SoundController::Settings{
        .sounds = {{"background", {"town"}}, {"honk", {"pop", "tap"}}, {"crash", {}}}});
    scene.Create("Controller").Add<SceneController>(SceneController::Settings{.soundController = *bank});
  });
  engine->Tick();
  auto& controller = *engine::FindObjectOfType<SceneController>();
  EXPECT_EQ(SoundManager::Instance().musicSource()->clip()->name(), "town");
  // With false, honk plays pop, the first of its clips. The crash is in the bank without clips and
  // the bell is not there at all; both log the same line and play nothing.
  controller.PlaySound("honk", false);
  controller.PlaySound("crash", true);
  controller.PlaySound("bell", true);
  controller.PlayClickSound();
  EXPECT_EQ(Played(), (Names{"town", "pop", "click"}));
  EXPECT_EQ(LinesWith("Couldn't find a sound with name : "), 2);
}

TEST_F(SceneControllerTest, EachSceneShowsOrHidesTheOlderBanner) {
  // The banner belongs to the engine's services and outlives a scene, so Levels has to hide what
  // Cars showed.
  auto& services = engine->AddSystem<engine::ServicesSystem>(engine::ServicesSettings{.dataFolder = folder->path()});
  auto menuWith = [](bool banner) {
    // The flag is copied into the builder, which runs after menuWith has returned.
    return [banner](engine::Scene& scene) {
      scene.Create("Ads").Add<AdWrapper>();
      scene.Create("Controller").Add<SceneController>(SceneController::Settings{.isBannerEnabled = banner});
    };
  };
  engine->RegisterScene("Levels", menuWith(false));
  StartIn("Cars", menuWith(true));
  Run(5);
  EXPECT_TRUE(services.adverts().banner().visible);
  Load("Levels");
  Run(5);
  EXPECT_FALSE(services.adverts().banner().visible);
}

// Played as a child would: the back button of a menu that has nowhere to go back to ends the game,
// and the game is saved as when its window is closed.
TEST(SceneControllerRoute, TheBackButtonOfTheFirstMenuSavesAndEnds) {
  auto dir = routes::Fresh("back-quits");
  engine::GameDefinition game{.firstScene = "Menu", .setup = [](engine::Engine& e, const engine::RunOptions&) {
                                e.RegisterScene("Menu", [](engine::Scene& scene) {
                                  MakeSoundManager(scene);
                                  scene.Create("Controller").Add<SceneController>(SceneController::Settings{});
                                  engine::Canvas& menu = engine::MakeCanvas(scene, "Menu");
                                  MakeBackButton(menu.object());
                                });
                              }};
  {
    // The driver has a block of its own, so that it is gone before the folder is read again.
    engine::Playtest driver(routes::Options(dir), game);
    ASSERT_TRUE(driver.ok()) << driver.error();
    driver.Wait(0.5);
    // The test asks for no save here; the value has to reach the disk through the game's own
    // ending.
    engine::Prefs::SetInt("written_before_the_end", 1);
    const engine::PlaytestTarget* back = driver.FindTarget("button_back");
    // The button's position is read next, so a missing button must stop the test here.
    ASSERT_NE(back, nullptr);
    engine::PlaytestAnswer answer = driver.Tap(back->x, back->y);
    EXPECT_TRUE(answer.quit);
    EXPECT_EQ(answer.sounds, (std::vector<std::string>{"click"}));
    ASSERT_EQ(answer.events.size(), 1u);
    EXPECT_NE(answer.events[0].find("\"buttons\""), std::string::npos);
    // The quotes are part of the search: they match "back" as a whole name, not the end of
    // button_back.
    EXPECT_NE(answer.events[0].find("\"back\""), std::string::npos);
    EXPECT_TRUE(answer.errors.empty());
  }
  // A new store opened on the folder reads what is on disk, not what the ended game held in
  // memory.
  EXPECT_EQ(engine::PreferenceStore(dir).GetInt("written_before_the_end"), 1) << "saved before the end";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace foundation::testing
