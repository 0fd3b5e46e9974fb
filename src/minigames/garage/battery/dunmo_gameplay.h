#pragma once
// Dunmo's station: the battery. The car's energy button rolls the door down and up again onto the
// battery close-up; once the battery is charged the door brings the workshop back and the coins
// come.
#include "engine/core/handle.h"
#include "minigames/garage/gameplay.h"

namespace garage {

class BatteryScene;
class GarageScene;

class DunmoGameplay : public Gameplay {
 public:
  struct Parts {
    engine::Ref<BatteryScene> battery{};
    /// The workshop wall, hidden while the close-up shows.
    engine::Ref<GarageScene> garageScene{};
  };

  static constexpr const char* kDriveAnimation = "normal_drive";

  DunmoGameplay(Settings s, Parts parts) : Gameplay(std::move(s)), parts(std::move(parts)) {}

  void Play() override;
  void StartOnStartHide() override;
  void PlayMovingAnimation() override;
  void Activate2DButton(GarageCar& garageCar) override;

  bool isComplete() const { return complete; }

 private:
  void HandleBatteryCharged();
  void HandleGarageCompleteLoading();

  Parts parts;
  engine::ListenerId doorListener{};
  bool complete = false;
};

}  // namespace garage
