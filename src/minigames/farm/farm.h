#pragma once
// The farm game. Every friend but Grizzet works the field through a chain of stages (clear the
// rocks, plough, sow, water, for two friends guard the plants, harvest), each paying its coins and
// moving the stage bar; Grizzet catches eggs in the hen house instead. This controller builds the
// game for the friend, starts the first stage and holds the scene's named sounds.
#include <any>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/framework/achievements/i_scorable.h"
#include "minigames/framework/mini_game.h"
#include "minigames/framework/state.h"

namespace engine {
class SpriteRenderer;
}

namespace foundation {
class SoundRepositroy;
}

namespace characters {
class BlueprintSpawner;
class CharacterBlueprint;
}  // namespace characters

namespace minigames {
class AchievementsController;
class ActivityProgressBar;
class CoinFrame;
class ExitPopup;
class GameView;
class Helper;
class ResultView;
}  // namespace minigames

namespace farm {

inline constexpr const char* kFarmScene = "Farm";
inline constexpr const char* kFlows = "farm_flows";

/// The stage the farmer is working in.
enum class FarmStage : int { None = 0, Plant = 1, Watering = 2, Saving = 3, Collect = 4, CleanUp = 5, Tractor = 6 };

class ChickenGameplay;
class Farm;
class Farmer;
class Vegetables;

/// Logs one step of the game under a friend's name.
void LogFlow(foundation::CharactersName character, std::string_view step);

/// One stage of the field. It starts as soon as it is switched to; its button in the row at the
/// top shows it waiting, then done.
class FarmState : public minigames::State {
 public:
  struct Button {
    engine::Ref<engine::SpriteRenderer> buttonState{};
    std::string offState{};
    std::string onState{};
    std::string completeState{};
    /// A pointing hand over the button; may be absent.
    engine::Ref<engine::Object> poiningAnimation{};
  };

  FarmState() = default;
  explicit FarmState(Button button) : button(std::move(button)) {}

  void SetCharacter(foundation::CharactersName character) override { charactersName = character; }
  void StartState(std::any args) override;
  void EndState() override { minigames::State::EndState(); }
  virtual void HandleStateButtonPressed();

  void Hide();
  void SetButtonImage(const std::string& sprite);
  void SetPointer(bool shown);
  foundation::CharactersName character() const { return charactersName; }
  Farmer* worker() const;
  /// The farm that switches the stages.
  Farm* game() const;

 protected:
  void ShowComplete() { SetButtonImage(button.completeState); }

  Button button;
  foundation::CharactersName charactersName = foundation::CharactersName::None;
};

class Farm : public minigames::MiniGame, public minigames::StateSwitcher, public minigames::IScorable {
 public:
  using ConstructBase = minigames::MiniGame;

  struct Parts {
    std::vector<engine::Ref<FarmState>> _states{};
    engine::Ref<engine::Object> spawnPoint{};
    engine::Ref<engine::Object> bottomRightPoint{};
    engine::Ref<engine::Object> bottomLeftPoint{};
    engine::Ref<minigames::ExitPopup> exitPopup{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<engine::Object> stages{};
    engine::Ref<engine::Object> FarmOutside{};
    engine::Ref<ChickenGameplay> chickenGameplay{};
    engine::ClipRef bgMusic{};
    engine::Ref<minigames::AchievementsController> achievementsController{};
    engine::Ref<minigames::Helper> pointerHelper{};
    engine::Ref<minigames::ActivityProgressBar> progressBar{};
    engine::Ref<engine::Object> topField{};
    engine::Ref<engine::Object> bottomField{};
    engine::Ref<Vegetables> vegetables{};
    engine::Ref<Vegetables> flowers{};
  };

  Farm(Settings s, Parts parts) : MiniGame(std::move(s)), parts(std::move(parts)) {}
  void Construct(minigames::CoinFrame& coinFrame, characters::BlueprintSpawner& blueprintSpawner,
                 foundation::SoundRepositroy& soundRepositroy);

  void Init() override;
  void StartGame(foundation::CharactersName character) override;

  /// Gives the agent's mark once a game.
  void OnCompleteHandler();
  /// One step of the stage bar.
  void OnStageFinished();
  void ScoreChanged(int score);

  engine::Event<int, OnComplete>& OnScoreValueChanged() override { return scoreChanged; }
  bool IsActive() const override;

  minigames::Helper* Pointer() const;
  bool ChickensGamePlayCompleted() const;
  foundation::CharactersName CharacterName() const { return _character; }
  minigames::ActivityProgressBar* progressBar() const;
  minigames::CoinFrame* coins() const;
  minigames::ResultView* resultView() const;
  minigames::AchievementsController* achievements() const;
  FarmState* state() const;
  Farmer* farmWorker() const;

  static void PlaySound(const std::string& soundName, float delay = 0.0f, bool looping = false);
  static void PlayMusic(const std::string& musicName);
  static void StopSound(const std::string& soundName);

 protected:
  void SwitchStateOfType(const std::type_info& type, std::any args) override;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;
  bool SpawnFarmer(foundation::CharactersName character);
  void AddCoins(int amount);

  Parts parts;
  engine::Ref<FarmState> _state{};
  engine::Ref<Farmer> farmer{};
  foundation::CharactersName _character = foundation::CharactersName::None;
  engine::Ref<minigames::CoinFrame> coinFrame{};
  engine::Ref<characters::BlueprintSpawner> blueprintSpawner{};
  engine::Ref<characters::CharacterBlueprint> blueprint{};
  bool firstTime = true;
  engine::Event<int, OnComplete> scoreChanged;
  static inline engine::Ref<foundation::SoundRepositroy> soundRepositroy{};
};

}  // namespace farm
