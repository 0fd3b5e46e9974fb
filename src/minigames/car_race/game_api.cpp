/*
 * Passes what the level's things ask of the run on to the scene's GameController, and does nothing
 * with it while none is known; PlaySound goes to the sound manager instead. Instance() looks up a
 * lost controller before handing itself out, so call it anew for each use rather than keep the
 * reference.
 */
#include "minigames/car_race/game_api.h"

#include "engine/core/engine.h"
#include "foundation/audio/sound_manager.h"
#include "minigames/car_race/car/car_controller.h"
#include "minigames/car_race/game_controller.h"
#include "minigames/car_race/level/level_objects.h"

namespace car_race {

GameApi& GameApi::Instance() {
  static GameApi instance_;
  instance_.Refresh();
  return instance_;
}

void GameApi::Refresh() {
  if (gameController_ || !engine::Engine::Exists()) return;
  if (auto* found = engine::FindObjectOfType<GameController>(true)) gameController_ = engine::Ref(*found);
}

engine::Object* GameApi::GetPlayer() {
  CarController* car = gameController_ ? gameController_->carController() : nullptr;
  return car ? &car->object() : nullptr;
}

void GameApi::StopCar() {
  if (gameController_) gameController_->StopCar();
}

void GameApi::ReleaseCar() {
  if (gameController_) gameController_->ReleaseCar();
}

void GameApi::LevelDone() {
  if (gameController_) gameController_->LevelDone();
}

void GameApi::GameOver(int reason, engine::Object* revivePoint) {
  if (!gameController_) return;
  // Clears the pressed button before the controller pauses the run. A second trap while the game
  // is already over ends early in the controller, yet the layer below is still set.
  StopCar();
  gameController_->GameOver(reason, revivePoint);
  // In water or on sticks the car sinks behind what it fell into.
  if (reason == static_cast<int>(GameOverTrigger::GameOverReason::WATER) || reason == static_cast<int>(GameOverTrigger::GameOverReason::STICKS)) {
    gameController_->SetPlayerLayer("Background");
  }
}

void GameApi::AddCoins(int count) {
  if (gameController_) gameController_->AddCoins(count, false);
}

void GameApi::PlaySound(const engine::ClipRef& clip) {
  if (clip) foundation::SoundManager::Instance().PlaySound(clip, true);
}

}  // namespace car_race
