#pragma once
// The pitch's interface: the home button and its exit popup, the result popup, the coin counter,
// and the cheering pictures that pop up beside the goal after a success.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_service.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/result_view.h"

namespace soccer {

class SoccerGameController;

class SoccerReactions : public engine::Component {
 public:
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kShownSeconds = 0.3f;

  struct Settings {
    std::vector<engine::Ref<engine::Object>> reactionList{};
    /// In the order of the pictures.
    std::vector<engine::ClipRef> reactionSounds{};
  };

  SoccerReactions() = default;
  explicit SoccerReactions(Settings s) : settings(std::move(s)) {}
  void Construct(SoccerGameController& controller, foundation::AudioService& audio);

  /// One cheer, picked at random: the kicking boot is never shown to Jelvy, who keeps goal.
  void ShowReaction();
  /// The cheer last shown.
  int lastShown() const { return shown; }

 private:
  Settings settings;
  engine::Ref<SoccerGameController> gameController;
  engine::Ref<foundation::AudioService> audioService;
  int shown = -1;
};

class SoccerUIController : public engine::Component {
 public:
  struct Settings {
    engine::Ref<SoccerReactions> soccerReactions{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<minigames::ExitPopup> exitPopup{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<engine::Button> homeBtn{};
  };

  SoccerUIController() = default;
  explicit SoccerUIController(Settings s) : settings(std::move(s)) {}
  void Construct(SoccerGameController& controller) { gameController = controller; }

  void ShowEndPop(int coins, int targetGoal, bool completed);
  void UpdateCoinFrame(int value);
  void ShowReaction();

 private:
  void OnSceneStart() override;
  void OnDeactivated() override;

  Settings settings;
  engine::Ref<SoccerGameController> gameController;
};

}  // namespace soccer
