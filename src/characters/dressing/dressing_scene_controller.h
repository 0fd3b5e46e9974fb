#pragma once
// The dressing room itself: the purse in the corner, which shows what a purchase took and then
// counts down to the new sum, and the way back to the apartment.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "foundation/save/save_system.h"

namespace characters {

class CoinCounter;

class DressingSceneController : public engine::Component {
 public:
  struct Settings {
    engine::Ref<CoinCounter> coinsCounter{};
  };

  /// How long the difference shows before the count starts, and how long the count takes.
  static constexpr float kCountDelaySeconds = 0.75f;
  static constexpr float kCountSeconds = 0.5f;

  DressingSceneController() = default;
  explicit DressingSceneController(Settings settings) : settings(std::move(settings)) {}

  void Construct(foundation::SaveSystem& system) { saveSystem = system; }

  void BackButtonClicked();
  void InitCoins();

  /// The value the counter last settled on.
  int coins() const { return coins_; }

 private:
  void OnSceneStart() override;
  void OnCoinsChanged(int value);

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  int coins_ = 0;
  bool listening = false;
  bool leaving = false;
};

}  // namespace characters
