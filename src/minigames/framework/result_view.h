#pragma once
// The popup at the end of every game: a title picture that grows with the coins won, the coins on
// offer, and the choice to take them or to double them by watching an advert. Taking them flies
// the coins into the player's total and then tells the game it is over.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace foundation {
class AdsService;
class SaveSystem;
}  // namespace foundation

namespace minigames {

class CoinFrame;

class ResultView : public engine::Component {
 public:
  struct Settings {
    /// A line the game may set over the title (left empty by most games).
    engine::Ref<engine::Label> title{};
    /// The three title pictures, for a few coins, more, and many.
    std::vector<engine::Ref<engine::Object>> titles{};
    /// The title of a lost or empty game.
    engine::Ref<engine::Object> loseText{};
    engine::Ref<engine::Button> restart{};
    /// The amount on offer.
    engine::Ref<engine::Label> text{};
    engine::Ref<engine::Button> getCoins{};
    engine::Ref<engine::Button> getDoubleCoins{};
    /// The game's counter and home button, hidden while the popup shows.
    engine::Ref<CoinFrame> coinFrame{};
    engine::Ref<engine::Object> home{};
    engine::Ref<engine::Object> popupContent{};
    /// The player's total that slides in while the coins fly to it.
    engine::Ref<engine::RectTransform> coinsCounter{};
    /// The number on that counter, brought up to date when the coins land.
    engine::Ref<engine::Label> coinsCounterText{};
    /// The coin icon the flight copies; the coins start where it stands.
    engine::Ref<engine::Image> coinsAnimationSource{};
  };

  static constexpr float kPopInSeconds = 0.5f;
  static constexpr float kCounterSlideSeconds = 1.0f;
  static constexpr float kDoubledCollectDelay = 1.0f;
  static constexpr float kBeforeFlight = 1.0f;
  static constexpr float kBeforeGameCounterFlight = 1.2f;
  static constexpr float kBeforeCredit = 0.5f;
  static constexpr float kBeforeLeaving = 2.0f;
  /// Coins that earn the second and the third title.
  static constexpr int kSecondTitleCoins = 5;
  static constexpr int kThirdTitleCoins = 8;
  /// The line a game that ran out of time puts over the title.
  static constexpr const char* kTimeoutTitle = "Timeout";

  ResultView() = default;
  explicit ResultView(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::SaveSystem& saveSystem, foundation::AdsService& adsService);

  void Show(int count, bool completed);
  void Show(int count);
  void SetGoalCount(int count);
  void SetTitle(std::string text);
  void SetupTitle(int coins);
  void WatchRewardeVideo();
  /// Leaves without crediting anything.
  void Hide();
  /// Takes every listener off the three buttons, so no button starts a second collection.
  void DisableControls();
  engine::Routine CollectCoins();
  engine::Routine CollectMiniGameCoinsAndExit(engine::Ref<CoinFrame> gameCounter);
  engine::Routine CollectMiniGameCoinsAndExitNoAnimation(int amount);
  void GetRewardHandler();

  engine::Event<> ExitGame;
  engine::Event<bool> ResultGame;
  /// For listeners of a restart; the popup itself never raises it.
  engine::Event<> OnRestart;
  engine::Event<> OnShow;

  bool completed = true;
  int coins() const { return _coins; }
  /// The title picture shown now (null before the first Show).
  engine::Object* shownTitle() const;
  engine::Button* getCoins() const { return settings.getCoins.get(); }
  engine::Button* getDoubleCoins() const { return settings.getDoubleCoins.get(); }
  engine::Button* restart() const { return settings.restart.get(); }
  engine::RectTransform* coinsCounter() const { return settings.coinsCounter.get(); }

 private:
  enum class Phase { Hidden, Shown, Collecting };

  void OnSceneStart() override;
  void OnActivated() override;
  void OnDestroyed() override;
  /// One payment: `amount` is credited, `flying` coins are seen flying to the total.
  struct Payment {
    int amount = 0;
    int flying = 0;
    /// The game's counter the coins leave from; empty for the popup's own coin.
    engine::Ref<CoinFrame> from{};
    float leadIn = 0.0f;
    /// Paid from the popup's buttons (once, whatever else is pressed), not straight from the game.
    bool chooser = false;
    bool jingle = false;
  };

  void WireButtons();
  void SlideCounterIn();
  engine::Routine Pay(Payment pay);
  void ShowTotal();
  void ShowAmount(int amount);

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<foundation::AdsService> adsService;
  int _coins = 0;
  int _targetCount = 0;
  int goalCount = 0;
  glm::vec3 coinsCounterInitialPosition_{0.0f};
  Phase phase = Phase::Hidden;
  bool rewarded = false;
  engine::TweenId popIn = 0;
};

/// The popup as every game draws it, closed, under `parent` (an overlay canvas); `coinFrame` and
/// `home` are the game's own, hidden while it shows.
ResultView& MakeResultView(engine::Object& parent, CoinFrame* coinFrame, engine::Object* home,
                           std::string name = "ResultView");

}  // namespace minigames
