#pragma once
// Tibbet's tasting corner on a scene of its own, as the kitchen would build it: the corner under a
// flat camera, the kit over it, and the stage started at once by a stand-in for the kitchen's
// stage machine, which notes when the tasting hands over.
#include <string>

#include "../../routes/started_game.h"
#include "engine/render/camera.h"
#include "engine/services/adverts.h"
#include "engine/services/services_system.h"
#include "foundation/audio/audio_scene_data.h"
#include "foundation/audio/scene_mono_installer.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/mini_game_installer.h"
#include "minigames/framework/scene/scene_kit.h"
#include "minigames/framework/state.h"
#include "minigames/pizzeria/scene/tasting_scene.h"
#include "minigames/pizzeria/tasting/degustation.h"
#include "minigames/pizzeria/tasting/drinks.h"
#include "minigames/pizzeria/tasting/pizza_slice.h"
#include "minigames/pizzeria/tasting/seasoning.h"

namespace pizzeria::testing {

inline constexpr const char* kTastingScene = "TastingCorner";

/// Starts the tasting once the corner has wired itself, as the kitchen does after the cutting.
class TastingStarter : public engine::Component, public minigames::StateSwitcher {
 public:
  explicit TastingStarter(Degustation& stage) : stage(stage) {}
  int handedOver = 0;

 protected:
  void SwitchStateOfType(const std::type_info&, std::any) override {}

 private:
  void OnSceneStart() override {
    stage->Init(*this);
    stage->StartState(std::any{});
  }
  engine::Ref<Degustation> stage;
};

inline void BuildTastingCorner(engine::Scene& s) {
  engine::Object& camera = s.Create("Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 0, -10});
  camera.Add<engine::Camera>(engine::Camera::Settings{});
  engine::Object& sounds = s.Create("Sounds");
  auto& table = sounds.Add<foundation::AudioSceneData>(foundation::AudioSceneData::Settings{.clips = {"tap", "click", "pop", "coin", "pour", "eat", "drink"}});
  sounds.Add<foundation::SceneMonoInstaller>(foundation::SceneMonoInstaller::Settings{.audioSceneData = engine::Ref(table)});
  minigames::Kit kit = minigames::AddKit(s, "Pizza");
  s.Create("Installer").Add<minigames::MiniGameInstaller>(*kit.coinFrame);
  engine::Object& starterObject = s.Create("Kitchen");
  TastingStarter* starter = nullptr;
  Degustation& stage = AddTastingCorner(s, TastingHooks{.kit = kit, .parent = nullptr, .onFinished = [&s] {
                                                          if (auto* t = s.FindObjectOfType<TastingStarter>(true)) ++t->handedOver;
                                                        }});
  starter = &starterObject.Add<TastingStarter>(stage);
  starter->SetStartOrder(100);
}

inline void RegisterTastingCorner(engine::Engine& e) { e.RegisterScene(kTastingScene, BuildTastingCorner); }

class TastingTest : public routes::StartedGame {
 protected:
  /// Tibbet (1) owned and playing, the pizzeria (5) on the street.
  void SetUp() override {
    Start("tasting", routes::PlayerRecord(1, {5}, 20), kTastingScene, "Tibbet", app::Game({RegisterTastingCorner}));
    Wait(0.1);
  }

  Degustation& stage() { return Find<Degustation>(); }
  engine::LocalAdverts& adverts() { return play->game().engine().system<engine::ServicesSystem>()->adverts(); }
};

}  // namespace pizzeria::testing
