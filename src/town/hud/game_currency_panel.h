#pragma once
// The town's top panel: the coin and spin counters, the main and secondary buttons and a back
// button. The counters follow the player's purse and roll to every new value; prizes collected in
// the town fly their icon to the panel's slot for their kind.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/audio_service.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/save/enum_map.h"
#include "foundation/save/save_system.h"
#include "town/street/town_economy.h"

namespace town {

class GameCurrencyPanel : public engine::Component {
 public:
  struct Settings {
    /// Where flying icons of each prize kind land.
    foundation::EnumMap<foundation::ProductType, engine::Ref<engine::RectTransform>> panelTransform{};
    /// The icon copied for each flight.
    engine::Ref<engine::Image> flyingIconImg{};
    engine::Ref<engine::Label> coinLabel{};
    engine::Ref<engine::Label> spinLabel{};
    std::vector<engine::Ref<engine::Button>> _mainButtons{};
    std::vector<engine::Ref<engine::Button>> _secondryButtons{};
    /// Shown exactly while the secondary buttons are hidden.
    engine::Ref<engine::Button> backButton{};
  };

  static constexpr const char* kPayingSound = "coins_paying";
  /// A coin change shows its difference this long before the counter rolls.
  static constexpr float kCoinRollDelay = 0.75f;
  static constexpr float kSpinRollDelay = 0.5f;
  static constexpr float kRollSeconds = 0.5f;
  static constexpr float kTargetPopSeconds = 0.3f;

  GameCurrencyPanel() = default;
  explicit GameCurrencyPanel(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::SaveSystem& save, foundation::AudioService& audio, ITownPrizes& prizes);

  void SetEnabled(bool enabled);
  void SetSecondryButtonsActive(bool value);
  void SetMainButtonsActive(bool value);
  void SetActiveAll(bool state);
  /// Flies a collected prize's icon from `from` to its slot, or pops `target` in when one is given.
  void CreateAnimation(const foundation::PrizeModel& prize, glm::vec3 from, bool isCanvas, engine::Object* target,
                       float delay);

  /// The values the counters show, or roll to.
  int coins() const { return _coins; }
  int spins() const { return _spins; }
  const Settings& parts() const { return settings; }

 private:
  void OnSceneStart() override;
  void OnDestroyed() override;

  void CoinsChanged(int value);
  void SpinsChanged(int value);

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<foundation::AudioService> audioService;
  engine::Ref<engine::RectTransform> canvas;
  EconomyLink<ITownPrizes> prizeService;
  int _coins = 0;
  int _spins = 0;
  engine::ListenerId coinsListener = 0;
  engine::ListenerId spinsListener = 0;
  engine::TweenId coinRoll = 0;
  engine::TweenId spinRoll = 0;
};

}  // namespace town
