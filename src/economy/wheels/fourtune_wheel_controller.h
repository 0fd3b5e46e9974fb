#pragma once
// The fortune wheel's scene: one spin bought with a spin from the child's count, the prize under the
// needle paid out (coins and spins fly into their counters, a street reward is revealed in the gift
// box and the town takes over), and the way back to where the child came from.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/catalogues/prizes_info.h"

namespace foundation {
class SaveSystem;
}

namespace economy {

struct GameReward;
class GiftBoxAnimationControl;
class HandleDrageRotate;
class PrizesGeneratorService;
class RewardManager;
class SpinnerAdButtonHandler;
class WheelPiece;
class WheelSpinningController;

class FourtuneWheelController : public engine::Component {
 public:
  static constexpr const char* kFlowsEvent = "wheel_of_fortune_flows";
  static constexpr const char* kDefaultLastScene = "ApartmentScene";
  static constexpr float kMinSpinTime = 4.0f;
  static constexpr float kMaxSpinTime = 7.0f;
  static constexpr float kCounterSlideTime = 1.0f;
  static constexpr float kWheelAwayY = -12.0f;
  static constexpr float kWheelAwayTime = 1.5f;
  static constexpr float kGiftBoxDelay = 1.2f;
  static constexpr float kGiftBoxOpenDelay = 1.0f;

  struct Settings {
    std::vector<engine::Ref<WheelPiece>> wheelPieces{};
    engine::Ref<engine::RectTransform> coinsCounter{};
    engine::Ref<engine::RectTransform> spinsCounter{};
    engine::Ref<engine::Button> backButton{};
    engine::Ref<engine::Button> spinButon{};
    engine::Ref<WheelSpinningController> wheelSpinningController{};
    engine::Ref<HandleDrageRotate> handle{};
    engine::Ref<SpinnerAdButtonHandler> spinnerAdButtonHandler{};
    /// Shown, and opened, for a street reward.
    engine::Ref<GiftBoxAnimationControl> giftBoxAnimationControl{};
    bool spinTesting = false;
  };

  FourtuneWheelController() = default;
  explicit FourtuneWheelController(Settings s) : settings(std::move(s)) {}

  void Construct(foundation::SaveSystem& saveSystem, PrizesGeneratorService& prizeService,
                 foundation::PrizesInfo& prizeInfo, RewardManager& rewardManager);

  void Init();
  void SpinWheel(bool fromHandle);
  void CollectReward(WheelPiece* piece);
  void CollectConsumabelsReward(WheelPiece& piece, const foundation::PrizeModel& prize);
  void ShowConsumabelsCounter(bool show, engine::RectTransform& counter);
  void CollectBuildingRewardPrize(WheelPiece& piece);
  void OpenGiftBix(GameReward& reward);

  bool CanSpin() const;
  bool Running() const { return running; }
  const std::vector<foundation::PrizeModel>& prizeModels() const { return prizes; }

 private:
  void OnSceneStart() override;
  void SetButtonsInteractable(bool interactable);
  void Release();

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<PrizesGeneratorService> prizeService;
  engine::Ref<foundation::PrizesInfo> prizeInfo;
  engine::Ref<RewardManager> rewardManager;
  std::vector<foundation::PrizeModel> prizes;
  glm::vec3 countersOriginalPosition{0.0f};
  glm::vec3 countersHiddenPosition{0.0f};
  bool running = false;
};

}  // namespace economy
