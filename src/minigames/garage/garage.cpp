#include "minigames/garage/garage.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/sound_repositroy.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/achievements/achievements_controller.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/garage/character_garage.h"
#include "minigames/garage/collect_coins.h"
#include "minigames/garage/customization/customization_scene.h"
#include "minigames/garage/gameplay.h"
#include "minigames/garage/garage_car.h"
#include "town/traffic/customization_car_base.h"

namespace garage {

using foundation::CharactersName;

void GarageGameplay::SetGameplay(Gameplay& g) { gameplay = g; }

void GarageGameplay::Play() { gameplay->Play(); }

void GarageScene::SetScene(SceneType type) {
  settings.spriteRenderer->SetSprite(type == SceneType::Customization ? settings.customizationScene : settings.fixScene);
}

void Garage::Construct(foundation::SoundRepositroy& sounds) { soundRepositroy = sounds; }

// The sound table is the running garage's; a call once it has gone (a late tween) plays nothing.
engine::ClipRef Garage::PlaySound(const std::string& soundName, float delay, bool loop) {
  if (auto* table = soundRepositroy.get()) return table->PlaySound(soundName, delay, loop);
  return {};
}

void Garage::PlayMusic(const std::string& musicName) {
  if (auto* table = soundRepositroy.get()) table->PlayMusic(musicName);
}

void Garage::Init() {
  MiniGame::Init();
  parts.resultView->ResultGame.Add(*this, [this](bool done) { ExitGame(done); });
  parts.exitPopup->ExitGame.Add(*this, [this] { ExitGame(false); });
  parts.gameView->ExitGame.Add(*this, [this] { ExitGame(false); });
  parts.customizationScene->OnCustomizationComplete.Add(*this, [this] { OnCustomizationComplete(); });
  parts.customizationScene->OnComplete.Add(*this, [this] { OnCustomizationPhotoComplete(); });
}

void Garage::StartGame(CharactersName character) {
  MiniGame::StartGame(character);
  garageGameplay = GarageGameplay{};
  minigames::ActivityProgressBar& bar = *parts.progressBar;
  bar.GenerateStages(character, gameName, std::numeric_limits<int>::max());
  // A friend with no stage list here plays without a bar at all: the bar is let go, and every
  // later use of it asks whether it is there.
  if (bar.elements().empty()) {
    bar.object().SetActive(false);
    parts.progressBar = engine::Ref<minigames::ActivityProgressBar>();
  }
  ChooseGameplay(character);

  switch (character) {
    case CharactersName::Dabbit:
      parts.collectCoins->CompleteCollectCoin.Add(*this, [this] {
        if (prepareToRace) prepareToRace();
      });
      break;
    default:
      // Every other friend who reaches the garage dresses the car up, like Jelvy.
      parts.collectCoins->CompleteCollectCoin.Add(*this, [this] { StartCustomization(); });
      break;
  }

  Gameplay* station = &*garageGameplay.gameplay;
  station->Complete.Add(*this, [this] { HandleComplete(); });
  station->CarCreated.Add(*this, [this](GarageCar& created) {
    car = created;
    LoadCarCustomization(created);
  });
  station->CharacterCreated.Add(*this, [this](CharacterGarage& view) { characterView = view; });
  garageGameplay.Play();
  PlaySound("CarComing");
  PlayMusic("background");
}

void Garage::ChooseGameplay(CharactersName character) {
  MiniGame::ChooseGameplay(character);
  currentChar = character;
  switch (character) {
    case CharactersName::Torvik: garageGameplay.gameplay = parts.torvikGameplay; break;
    case CharactersName::Dunmo: garageGameplay.gameplay = parts.dunmoGameplay; break;
    case CharactersName::Dabbit: garageGameplay.gameplay = parts.dabbitGameplay; break;
    default: garageGameplay.gameplay = parts.jelvyGameplay; break;
  }
}

void Garage::StartCustomization() {
  parts.coinFrame->Hide();
  // The door is down while the wall behind it turns into the dressing-up bay, seen whole again
  // after a station that worked close up.
  parts.garageScene->SetScene(SceneType::Customization);
  if (engine::Camera* camera = engine::Camera::main()) camera->settings.orthographicSize = kBayCameraSize;
  parts.customizationScene->Init(car->carType());
}

void Garage::LoadCarCustomization(GarageCar& repaired) {
  auto* base = repaired.object().Get<town::CustomizationCarBase>();
  CustomizationScene* bay = &*parts.customizationScene;
  if (!base) return;
  if (currentChar == CharactersName::Torvik) {
    // Torvik's car comes in for its wheels, so the saved wheels stay off it.
    bay->LoadCustomization(*base, {PartType::Wheel, PartType::Tasat});
  } else if (repaired.carType() == CarType::Car2) {
    bay->LoadCustomization(*base, {PartType::Tasat});
  } else {
    bay->LoadCustomization(*base);
  }
  engine::log::Info("customization loaded.");
}

void Garage::HandleComplete() {
  parts.collectCoins->StartScene(*car, *characterView);
}

void Garage::OnStageFinished() {
  if (auto* bar = parts.progressBar.get()) bar->MoveToNextItem();  // let go for a friend with no stages
}

void Garage::OnCustomizationComplete() {
  OnStageFinished();
  foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(charactersName), "customization");
}

void Garage::OnCustomizationPhotoComplete() {
  foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(charactersName), "photo");
  // Only a garage with achievements has their controller.
  if (auto* achievements = parts.achievementsController.get()) achievements->CompleteAgentAchievement();
  OnStageFinished();
}

void Garage::OnDestroyed() { soundRepositroy = engine::Ref<foundation::SoundRepositroy>(); }

}  // namespace garage

namespace garage {
GarageCar* Garage::garageCar() const { return car.get(); }
CharacterGarage* Garage::characterGarage() const { return characterView.get(); }
Gameplay* Garage::chosenGameplay() const { return garageGameplay.gameplay.get(); }
minigames::ActivityProgressBar* Garage::progressBar() const { return parts.progressBar.get(); }
CustomizationScene* Garage::customizationScene() const { return parts.customizationScene.get(); }
}  // namespace garage
