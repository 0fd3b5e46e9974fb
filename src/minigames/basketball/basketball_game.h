#pragma once
// The basketball court's game: the playing friend stands before the hoop with a ball, a dotted
// arc swings up and down, and a tap outside the interface throws along the arc shown. A ball
// through the hoop is a hit; one that touches the floor or a wall first, or is still unresolved
// when the next ball is made, is a miss. Each hit pays and moves the stage bar; the game is won at
// the building's score target, and grows harder by the friend's own variant.
#include <functional>
#include <map>
#include <vector>

#include "characters/views/blueprint_spawner.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio/audio_service.h"
#include "foundation/legacy/player_database.h"
#include "minigames/basketball/ball.h"
#include "minigames/basketball/gameplays.h"
#include "minigames/basketball/thrower.h"
#include "minigames/framework/achievements/achievements_controller.h"
#include "minigames/framework/achievements/i_scorable.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/input_controller.h"
#include "minigames/framework/mini_game.h"
#include "minigames/framework/mini_game_installer.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/framework/reward_scriptable_installer.h"

namespace basketball {

/// The hoop's trigger just under the rim: a ball falling through it is a hit, once.
class Basket : public engine::Component {
 public:
  static constexpr float kGoneSeconds = 3.0f;
  static constexpr float kNetBeat = 0.1f;

  Basket() = default;
  /// `net`: the net hanging under the rim.
  explicit Basket(engine::Ref<engine::Object> net) : basketAnimation(std::move(net)) {}
  engine::Event<> OnBallHit;
  /// Two beats of the net; nothing moves in them yet.
  engine::Routine ShowAnimation();

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::Object> basketAnimation;
};

/// The floor or a wall: a thrown ball that meets it before the hoop is a miss.
class Boundary : public engine::Component {
 public:
  static constexpr float kGoneSeconds = 2.0f;

  explicit Boundary(engine::ClipRef collideGround = {}) : collideGround(std::move(collideGround)) {}
  void Init(foundation::AudioService& audio) { soundController = audio; }
  engine::Event<> OnCollideGround;

 private:
  void OnCollisionEnter(const engine::Collision& c) override;

  engine::ClipRef collideGround;
  engine::Ref<foundation::AudioService> soundController;
};

/// One ball's panel along the bottom: its coins and its ball, tinted by the result.
class StatePanelView : public engine::Component {
 public:
  StatePanelView(engine::Label* text, engine::Image* icon) : text(text), basketballIcon(icon) {}
  void SetColorState(engine::Color c);
  void SetReward(int amount);

 private:
  engine::Ref<engine::Label> text;
  engine::Ref<engine::Image> basketballIcon;
};

class BasketballGameView : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<StatePanelView>> ballsResultList{};
    /// A label for the coins counted; the coin counter shows them instead.
    engine::Ref<engine::Label> coinsLabel{};
    engine::Color hitThrow = engine::Color::Hex(0x8CCB52);
    engine::Color hitMiss = engine::Color::Hex(0x7C8AA5);
    engine::Ref<engine::Button> exit{};
    engine::Ref<minigames::ExitPopup> exitPopup{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<minigames::ResultView> resultScreen{};
  };

  explicit BasketballGameView(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::PlayerDatabase& database, std::vector<minigames::Reward>& rewards);

  void FillResult(int countHit, int countRound, bool completeGame);
  void UpdateThrowResult(int index, int countHit, bool result);
  int SetNextReward(int nextThrow, int nextIndex);
  int coinsCounted() const { return coins; }

  engine::Event<> OnRestart;
  engine::Event<bool> ExitGame;

 private:
  void OnSceneStart() override;

  Settings settings;
  engine::Ref<foundation::PlayerDatabase> playerDatabase;
  std::vector<minigames::Reward> shotReward;
  int coins = 0;
};

class BasketballGame : public minigames::MiniGame, public minigames::IScorable {
 public:
  using ConstructBase = minigames::MiniGame;
  static constexpr float kVariantDelay = 2.0f;
  static constexpr float kClearDelay = 0.5f;
  static constexpr const char* kSuccessKey = "basketball_success";

  struct Settings {
    engine::Ref<CharacterPathController> pathController{};
    engine::Ref<minigames::InputController> inputController{};
    engine::Ref<BasketballGameView> basketballGameView{};
    engine::Ref<CharacterController> characterController{};
    engine::Ref<Backboard> backboard{};
    engine::Ref<Basket> basket{};
    engine::Ref<ObstacleController> blockerController{};
    /// Dabbit's game: the fox who passes, and the catcher in Dabbit's hands.
    engine::Ref<ZindleFox> zindleFox{};
    engine::Ref<Catcher> catcher{};
    engine::Ref<engine::Object> fieldObjects{};
    engine::Ref<engine::Object> mainUI{};
    std::vector<engine::Ref<Boundary>> boundaries{};
    engine::Ref<engine::Button> skipLevel{};
    engine::Ref<minigames::AchievementsController> achievementsController{};
    engine::Ref<minigames::ActivityProgressBar> progressBar{};
    int coinPerShot = 3;
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::ClipRef hitClip{};
    /// The friend's view on the court, and its size there.
    float characterScale = 1.0f;
  };

  explicit BasketballGame(Settings s)
      : MiniGame(MiniGame::Settings{.gameName = foundation::BuildingName::Basketball}), settings(std::move(s)) {}
  void Construct(characters::BlueprintSpawner& spawner) { blueprintSpawner = spawner; }

  void Init() override;
  void StartGame(foundation::CharactersName character) override;
  void ChooseGameplay(foundation::CharactersName character) override;
  void EndGame(bool completeGame) override;

  void SetCharacter(foundation::CharactersName character);
  void StartGameplayRound();
  void RestartGame();
  void HandleClick();
  void HandleThrowDone(bool result);
  /// A pass reached Dabbit's hands: it becomes the ball to aim.
  void HandleBallCatched(Ball& ball);

  int CountHit() const { return countHit; }
  void CountHit(int value);
  int countThrowsSoFar() const { return countThrows; }
  IBasketballGameplay* gameplayNow() const { return dynamic_cast<IBasketballGameplay*>(gameplayComponent.get()); }

  engine::Event<int, OnComplete>& OnScoreValueChanged() override { return onScoreValueChanged; }
  bool IsActive() const override { return object().activeInHierarchy(); }

 private:
  void OnDeactivated() override;
  void Wire();
  engine::Animator* CharacterAnimator() const;

  Settings settings;
  engine::Ref<characters::BlueprintSpawner> blueprintSpawner;
  foundation::CharactersName character = foundation::CharactersName::None;
  /// Rounds are not counted on this court; the results are.
  int countRounds = 0;
  int countThrows = 0;
  int countHit = 0;
  std::map<int, bool> throwHistory;
  engine::Ref<engine::Component> gameplayComponent;
  engine::Ref<characters::CharacterBlueprint> characterBlueprint;
  bool lastBallResult = false;
  engine::Event<int, OnComplete> onScoreValueChanged;
};

/// The wiring of the court: the aim, the thrower, the tap detector and the view, the older coin
/// purse, and the shot table.
class BasketballIntaller : public minigames::MiniGameInstaller {
 public:
  using MiniGameInstaller::MiniGameInstaller;
  void InstallBindings(engine::Container& container) override;

 private:
  minigames::RewardScriptableInstaller rewards = minigames::RewardScriptableInstaller::Load();
};

}  // namespace basketball
