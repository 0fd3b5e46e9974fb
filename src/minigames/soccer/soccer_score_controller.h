#pragma once
// The pitch's score, as the score banner follows it: the count of successes, told on every change,
// and the coin label of the shot item along the top.
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "minigames/framework/achievements/i_scorable.h"
#include "minigames/framework/reward_scriptable_installer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace soccer {

class SoccerGameController;

/// One item of the score strip: a ball coloured by the shot's end and the coins it pays.
class ScoreItemView : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Image> ballIcon{};
    engine::Ref<engine::Label> coinLabel{};
    engine::Color goalColor = engine::Color::Hex(0x8CCB52);
    engine::Color failColor = engine::Color::Hex(0xFF9D8F);
  };

  ScoreItemView() = default;
  explicit ScoreItemView(Settings s) : settings(std::move(s)) {}

  void UpdateScoreItem(bool isGoal);
  void InitItem(const std::string& text);
  void SetActiveState(bool state);

  const Settings& parts() const { return settings; }

 private:
  Settings settings;
};

class SoccerScoreController : public engine::Component, public minigames::IScorable {
 public:
  struct Settings {
    std::vector<engine::Ref<ScoreItemView>> scoreItemList{};
    /// The goal the strip belongs to; nothing reads it.
    engine::Ref<engine::Object> gate{};
  };

  SoccerScoreController() = default;
  explicit SoccerScoreController(Settings s) : settings(std::move(s)) {}
  void Construct(SoccerGameController& controller, std::vector<minigames::Reward>& rewards);

  void SetCurrentReward();
  void CalculateCoins(bool isWin);
  void SetGateDirection(int direction) { gateDirection = direction; }
  /// The shot's end as the strip sees it; the strip waits for the gameplay.
  void Scoring(bool) {}
  int GlobalAttempt() const { return globalAttempt; }
  void GlobalAttempt(int attempt);
  int Coins() const { return coins; }
  int gateDirectionValue() const { return gateDirection; }

  engine::Event<int, OnComplete>& OnScoreValueChanged() override { return onScoreValueChanged; }
  bool IsActive() const override;

  engine::Event<int> onGoalsNumberChanged;
  engine::Event<int, bool> OnEndGame;

 private:
  void OnSceneStart() override;
  void Report(int goals);

  Settings settings;
  std::vector<minigames::Reward> shotReward;
  engine::Ref<SoccerGameController> soccerGameController;
  int gateDirection = 1;
  int coins = 0;
  int globalAttempt = 0;
  int rewardIndex = 1;
  engine::Ref<ScoreItemView> currentItem;
  engine::Event<int, OnComplete> onScoreValueChanged;
};

}  // namespace soccer
