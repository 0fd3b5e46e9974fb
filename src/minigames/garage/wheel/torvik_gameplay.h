#pragma once
// Torvik's station: a flat tyre. Jack the car up, unscrew the wheel, mend the tyre in the
// close-up, and the wheel goes back on.
#include "engine/core/handle.h"
#include "minigames/garage/gameplay.h"

namespace foundation {
class CameraAspectRatioFitter;
}

namespace garage {

class JackController;
class WheelChanger;
class WheelRepair;

class TorvikGameplay : public Gameplay {
 public:
  struct Parts {
    engine::Ref<JackController> jackController{};
    engine::Ref<WheelChanger> wheelChanger{};
    engine::Ref<WheelRepair> wheelRepair{};
    /// Sizes the camera to the screen; may be absent, when the camera is sized directly.
    engine::Ref<foundation::CameraAspectRatioFitter> ratioFitter{};
  };

  /// The camera's fixed half height while the car is worked on.
  static constexpr float kCameraSize = 3.8f;
  /// How far above the flat tyre the wheel button floats.
  static constexpr float kButtonLift = 0.6f;

  TorvikGameplay(Settings s, Parts parts) : Gameplay(std::move(s)), parts(std::move(parts)) {}

  void Play() override;
  void StartOnStartHide() override;
  void PlayMovingAnimation() override;
  void Activate2DButton(GarageCar& garageCar) override;

 private:
  void OnCreated() override;
  void HandleJackComplete();
  void HandleCompleteGameplay();

  Parts parts;
};

}  // namespace garage
