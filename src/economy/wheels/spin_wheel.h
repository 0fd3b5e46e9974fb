#pragma once
// The big wheel's ride: the prize cabin is drawn first, by weight, and the wheel then turns one to
// three full turns, eased, to bring that cabin under the pointer.
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/tween_ease.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/catalogues/prizes_info.h"

namespace foundation {
class SaveSystem;
}

namespace economy {

class FerrisWheelController;
class PrizesGeneratorService;
class SpinnWheelView;

class SpinWheel : public engine::Component {
 public:
  static constexpr const char* kHintId = "ferrisWheelHand";
  static constexpr float kSecondsPerTurn = 5.0f;

  struct Settings {
    engine::Ref<SpinnWheelView> view{};
    engine::Ref<engine::Object> wheelTransform{};
    /// The pointing hand over the handle: set it up, and show or hide it.
    std::function<void(engine::Object& hand)> setHint{};
    std::function<void(bool)> showHint{};
    engine::Ref<engine::Object> hand{};
    std::vector<engine::EaseCurve> animationCurves{};
    /// Where the pointer stands, as a wheel angle.
    float pointerAngle = 270.0f;
  };

  SpinWheel() = default;
  explicit SpinWheel(Settings s) : settings(std::move(s)) {}

  void Construct(FerrisWheelController& sceneController, PrizesGeneratorService& prizesService,
                 foundation::PrizesInfo& prizesRepository, foundation::SaveSystem& saveSystem);

  void Init();
  void StartSpin();
  int GetRandomNumber();
  engine::Routine SpinTheWheel(float time, float maxAngle);
  void BasketShineCompleteHandler();
  void SpinHandler();
  void StartHandlerGlow();
  void StopHandlerGlow();

  bool spinning() const { return isSpinning; }
  int itemNumber() const { return wonItem; }
  float anglePerItem() const { return perItem; }
  const std::vector<foundation::PrizeModel>& prizeItems() const { return items; }

  engine::Event<> OnRequestForSpin;
  engine::Event<> OnTakePrize;
  engine::Event<const foundation::PrizeModel&, glm::vec3> OnSpinFinished;

 private:
  void OnSceneStart() override;
  void OnActivated() override;
  void OnDeactivated() override;

  Settings settings;
  engine::Ref<FerrisWheelController> sceneController;
  engine::Ref<PrizesGeneratorService> prizesService;
  engine::Ref<foundation::PrizesInfo> prizesRepository;
  engine::Ref<foundation::SaveSystem> saveSystem;
  std::vector<foundation::PrizeModel> items;
  std::vector<int> prize;
  bool isSpinning = false;
  float perItem = 45.0f;
  int randomTime = 1;
  int wonItem = 0;
  engine::ListenerId handleListener = 0;
};

}  // namespace economy
