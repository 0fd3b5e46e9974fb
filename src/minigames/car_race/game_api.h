#pragma once
// What the level's things reach of the run: the car, stopping and freeing it, the flag, the traps
// and the coins. It finds the scene's controller again whenever the one it knew is gone.
#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace car_race {

class GameController;

class GameApi {
 public:
  static GameApi& Instance();

  engine::Object* GetPlayer();
  void StopCar();
  void ReleaseCar();
  void LevelDone();
  void GameOver(int reason, engine::Object* revivePoint);
  void AddCoins(int count);
  void PlaySound(const engine::ClipRef& clip);
  GameController* controller() { return gameController_.get(); }

 private:
  GameApi() = default;
  void Refresh();

  engine::Ref<GameController> gameController_;
};

}  // namespace car_race
