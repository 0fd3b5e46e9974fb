/*
 * Builds a one-star game and registers it as a scene with the engine. The kit comes first, because
 * the installer takes its coin frame and the game takes its view. From there two paths lead to the
 * same ExitGame call: a tap on the star passes true, the view's exit event passes false.
 */
#include "pond_game.h"

#include "characters/needs/characters_needs_controller.h"
#include "economy/drops/drops_controller.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "minigames/framework/button_2d.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/mini_game.h"
#include "minigames/framework/mini_game_installer.h"
#include "minigames/framework/scene/scene_kit.h"

namespace pond {
namespace {

using engine::Object;

/// Ends the game, finished from the star or left from the home button.
class PondGame : public minigames::MiniGame {
 public:
  using ConstructBase = minigames::MiniGame;
  explicit PondGame(minigames::GameView& view) : MiniGame(Settings{.gameName = foundation::BuildingName::Pizza}), view(view) {}

  void Init() override {
    // The base sets itself up before the exit event is connected.
    MiniGame::Init();
    view->ExitGame.Add(*this, [this] { ExitGame(false); });
  }
  void Caught() { ExitGame(true); }

 private:
  engine::Ref<minigames::GameView> view;
};

void BuildPond(engine::Scene& s) {
  foundation::AddCamera(s, 0.0f, engine::Color::Hex(0x8FD8F5));
  minigames::Kit kit = minigames::AddKit(s, kPondScene);
  s.Create("Installer").Add<minigames::MiniGameInstaller>(*kit.coinFrame);
  auto& game = s.Create("Pond").Add<PondGame>(*kit.gameView);
  Object& star = foundation::AddSprite(s, nullptr, "Star", "ui/icon_star", "Props", 10, {0.0f, 0.0f});
  star.transform().SetLocalScale(2.0f);
  star.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.6f, 1.6f}, .isTrigger = true});
  engine::Ref<PondGame> ref = game;
  // The button keeps its own copy of the Ref, because the local variables of this function are
  // gone by the time a tap comes.
  star.Add<minigames::Button2D>(std::vector<std::function<void()>>{[ref] { ref->Caught(); }});
}

}  // namespace

void RegisterScenes(engine::Engine& e) { e.RegisterScene(kPondScene, BuildPond); }

}  // namespace pond
