#pragma once
// The button under the fortune wheel: the play face while the child has spins, the advert face
// when none are left; a finished advert adds spins.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace foundation {
class AdsService;
class SaveSystem;
}  // namespace foundation

namespace economy {

class SpinnerAdButtonHandler : public engine::Component, public engine::PointerUpHandler {
 public:
  struct Settings {
    engine::Ref<engine::Object> play{};
    engine::Ref<engine::Object> ad{};
    int numberOfSpinsPerAd = 3;
  };

  SpinnerAdButtonHandler() = default;
  explicit SpinnerAdButtonHandler(Settings s) : settings(std::move(s)) {}

  void Construct(foundation::AdsService& adsService, foundation::SaveSystem& saveSystem);

  void SetState();
  void AddSpins();
  bool canSpin() const { return canSpinNow; }

 private:
  void OnSceneStart() override;
  void OnPointerUp(engine::PointerEventData& e) override;

  Settings settings;
  engine::Ref<foundation::AdsService> adsService;
  engine::Ref<foundation::SaveSystem> saveSystem;
  bool canSpinNow = false;
};

}  // namespace economy
