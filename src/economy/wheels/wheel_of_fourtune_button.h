#pragma once
// The fortune-wheel button of the town and the apartment: shown once the wheel is open to the
// child, it remembers where the child came from and opens the wheel.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace foundation {
class SaveSystem;
}

namespace economy {

class WheelOfFourtuneButton : public engine::Component {
 public:
  static constexpr const char* kLastSceneKey = "LastScene";
  static constexpr const char* kWheelScene = "WheelOfFourtune";

  struct Settings {
    engine::Ref<engine::Button> button{};
  };

  WheelOfFourtuneButton() = default;
  explicit WheelOfFourtuneButton(Settings s) : settings(std::move(s)) {}

  void Construct(foundation::SaveSystem& saveSystem);
  void LoadWheelOfFourtune();

 private:
  void OnSceneStart() override;

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
};

}  // namespace economy
