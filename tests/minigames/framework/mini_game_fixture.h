#pragma once
// A small mini-game to drive the kit with: the run's services as the game wires them, a fresh data
// folder, and a scene named "Garage" holding a game of two stages (each tap on the stage button
// earns three coins), its coin counter, home button, exit popup, result popup and pointing hand.
// The town is an empty scene, so a finished game can be seen to arrive there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/core/services_world.h"
#include "app/wiring/application_installer.h"
#include "characters/needs/characters_needs_controller.h"
#include "economy/drops/drops_controller.h"
#include "engine/audio/audio_system.h"
#include "engine/core/tween.h"
#include "engine/input/input_system.h"
#include "engine/render/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/services/analytics.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builders.h"
#include "engine/ui/ui_system.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "minigames/framework/helper_settings_data.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/input_controller.h"
#include "minigames/framework/mini_game.h"
#include "minigames/framework/mini_game_installer.h"
#include "minigames/framework/result_view.h"

namespace minigames::testing {

/// Two taps on the stage button, three coins each; then the result popup with what was earned.
class TwoStageGame : public MiniGame {
 public:
  using ConstructBase = MiniGame;
  static constexpr int kCoinsPerStage = 3;

  struct Parts {
    engine::Ref<CoinFrame> coinFrame;
    engine::Ref<ResultView> resultView;
    engine::Ref<GameView> gameView;
    engine::Ref<engine::Button> stageButton;
  };

  TwoStageGame(Settings s, Parts parts) : MiniGame(std::move(s)), parts(std::move(parts)) {}

  int stage = 0;
  std::vector<std::string> journal;

 private:
  void Init() override {
    parts.resultView->ResultGame.Add(*this, [this](bool done) { ExitGame(done); });
    parts.gameView->ExitGame.Add(*this, [this] { ExitGame(false); });
    parts.stageButton->OnClick.Add(*this, [this] { NextStage(); });
    MiniGame::Init();
  }
  void StartGame(CharactersName character) override {
    MiniGame::StartGame(character);
    ChooseGameplay(character);
  }
  void ChooseGameplay(CharactersName character) override { journal.push_back("gameplay " + std::string(foundation::Name(character))); }
  void NextStage() {
    parts.coinFrame->IncreeseCoins(kCoinsPerStage);
    if (++stage < 2) return;
    EndGame(true);
    parts.resultView->Show(parts.coinFrame->Coins(), true);
  }

  Parts parts;
};

/// Something of the scene that is handed the scene's tap detector and coin counter.
class SceneProbe : public engine::Component {
 public:
  void Construct(InputController& input, CoinFrame& coins) {
    inputController = input;
    coinFrame = coins;
  }
  engine::Ref<InputController> inputController;
  engine::Ref<CoinFrame> coinFrame;
};

class MiniGameTest : public engine::testing::ServicesWorldTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeEngine({.render = true, .audio = true, .input = true, .ui = true});
    engine->SetApplicationInstaller(app::InstallApplication);
    engine->RegisterScene("Garage", [this](engine::Scene& s) { BuildGame(s); });
    engine->RegisterScene("TownScene", [](engine::Scene&) {});
  }

  /// Opens the game for Torvik and lets its starts run.
  void Start(foundation::CharactersName who = foundation::CharactersName::Torvik) {
    engine->appContext().Resolve<foundation::SaveSystem>().SaveGameCharacter(who);
    engine->Start("Garage");
    Run(0.05);
  }

  void BuildGame(engine::Scene& s) {
    engine::Object& cam = s.Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f});
    canvas = &engine::MakeCanvas(s, "Canvas");
    coinFrame = &MakeCoinFrame(canvas->object());
    s.Create("Installer").Add<MiniGameInstaller>(*coinFrame);
    s.Create("Input").Add<InputController>(InputController::Settings{.graphicRaycaster = *canvas});
    stageButton = &engine::MakeButton(canvas->object(), "ui/button_play", nullptr, "Stage");
    stageButton->rect().CentreOn(engine::Anchor::Centre, {0.0f, -300.0f});
    gameView = &MakeGameView(canvas->object());
    result = &MakeResultView(canvas->object(), coinFrame, gameView->home() ? &gameView->home()->object() : nullptr);
    helper = &MakeHelper(canvas->object());
    probe = &s.Create("Probe").Add<SceneProbe>();
    game = &s.Create("Game").Add<TwoStageGame>(
        MiniGame::Settings{.gameName = foundation::BuildingName::Garage},
        TwoStageGame::Parts{.coinFrame = *coinFrame, .resultView = *result, .gameView = *gameView, .stageButton = *stageButton});
  }

  /// Ticks with the clock moving as the game's does.
  void TapAt(glm::vec2 logical) {
    glm::vec2 at = input->screen().ScreenToWindow(logical);
    input->Feed(0, engine::PointerPhase::Down, at);
    input->Feed(0, engine::PointerPhase::Up, at);
    Run(engine::kTickSeconds);
  }
  /// A tap at the centre of an element, fed as the driver would.
  void Tap(const engine::RectTransform& rt) {
    auto c = rt.WorldCorners();
    TapAt(glm::vec2(c[0] + c[2]) * 0.5f);
  }
  void Tap(const engine::Button& b) { Tap(b.rect()); }

  foundation::SaveSystem& save() { return engine->appContext().Resolve<foundation::SaveSystem>(); }
  characters::CharactersNeedsController& needs() {
    return engine->appContext().Resolve<characters::CharactersNeedsController>();
  }
  std::vector<engine::AnalyticsEvent> Events() { return services->analytics().TakeEvents(); }
  /// The events as "name parameter value" lines.
  std::vector<std::string> EventLines() {
    std::vector<std::string> out;
    for (const auto& e : Events()) {
      std::string line = e.name;
      if (!e.parameter.empty()) line += " " + e.parameter;
      if (auto* v = std::get_if<std::string>(&e.value)) line += " " + *v;
      out.push_back(line);
    }
    return out;
  }
  std::string SceneName() { return engine->activeScene().name(); }

  engine::Canvas* canvas = nullptr;
  CoinFrame* coinFrame = nullptr;
  engine::Button* stageButton = nullptr;
  GameView* gameView = nullptr;
  ResultView* result = nullptr;
  Helper* helper = nullptr;
  TwoStageGame* game = nullptr;
  SceneProbe* probe = nullptr;
};

}  // namespace minigames::testing
