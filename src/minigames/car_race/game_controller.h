#pragma once
// The run of the car game. It picks the map and the car by the friend who came from the rug,
// lays out the backdrop, the car and the level, seats the friend, counts the coins and the fuel,
// and stops the car for the flag, a trap or an empty tank with the popup that goes with it. The
// flag's coins go into the town purse through the result popup, and the child is back on the rug.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class AudioSource;
class Image;
class Label;
class Popup;
class Slider;
}  // namespace engine

namespace characters {
class BlueprintSpawner;
class CharacterBlueprint;
}  // namespace characters

namespace foundation {
class AudioService;
}

namespace minigames {
class ResultView;
}

namespace car_race {

class CarController;
class CarInfo;
class LevelPopup;
class MapInfo;

/// A box in the world grown from the origin, as the car is measured.
struct Box2 {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 size() const { return max - min; }
};

class GameController : public engine::Component {
 public:
  enum class PauseReason { OUT_OF_FUEL = 0, LEVEL_END = 1, GAME_OVER = 2, NOT_PAUSED = 3 };

  static constexpr float kGameOverMenuDelay = 2.0f;
  static constexpr float kOutOfFuelMenuDelay = 2.0f;
  static constexpr float kLevelCompleteMenuDelay = 1.0f;
  static constexpr float kCountStepSeconds = 0.05f;
  static constexpr int kFullTank = 100;
  /// How far past the level's left edge, beyond the car's own width, the car is put down.
  static constexpr float kStartMargin = 5.0f;
  static constexpr float kPlacingRay = 1000.0f;

  struct Settings {
    engine::Ref<engine::Popup> outOfFuelMenu{};
    engine::Ref<engine::Popup> gameOverMenu{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<engine::Label> coinsCountText{};
    engine::Ref<engine::Label> fuelAmount{};
    engine::Ref<engine::Label> gameOverCoinsCountText{};
    engine::Ref<engine::Image> levelLabel{};
    /// Entry n - 1 is the picture of level n.
    std::vector<std::string> levelLabels{};
    engine::Ref<engine::Slider> fuelSlider{};
    engine::ClipRef coinSound{};
    engine::ClipRef jumpSound{};
    engine::ClipRef startClip{};
    std::vector<engine::ClipRef> levelFailClips{};
    std::vector<engine::ClipRef> levelSuccessClips{};
    std::vector<engine::ClipRef> backgroundClips{};
    std::vector<engine::ClipRef> excitedClips{};
    std::vector<engine::ClipRef> painClips{};
    engine::Ref<engine::AudioSource> timeoutAudioSource{};
    /// Where the backdrop, the car and the level are made.
    engine::Ref<engine::Object> world{};
  };

  explicit GameController(Settings settings) : settings(std::move(settings)) {}
  void Construct(characters::BlueprintSpawner& blueprintSpawner, foundation::AudioService& audioService);

  void AddCoins(int value, bool silent);
  void AddFuel(int value);
  void StopCar();
  void ReleaseCar();
  void LevelDone();
  void GameOver(int reason, engine::Object* revivePoint);
  void ResumeGame();
  void PauseGame(PauseReason reason);
  void SetPlayerLayer(const std::string& layer);
  bool IsMorvelleCharacter() const;
  void SetCarCapabilities();

  void ForwardButtonClick();
  void BackwardButtonClick();
  void ReleaseGasButton();
  void JumpButtonClick();
  void DoubleCoinsButton();
  void SetRewardedVideoButtons(engine::Object& menu);
  void ShowOutOfFuelMenu();
  void ShowGameOverMenu();
  void ShowLevelCompleteMenu();
  void LoadPreviousScene(bool completed);
  void InitAdWrapper() {}
  void SetFuelPosition() {}
  /// Counts the fuel left over into coins, then shows the result.
  void AnimateFuelToCoins();

  PauseReason pauseReason() const { return pauseReason_; }
  int coinsCount() const { return coinsCount_; }
  float totalFuel() const { return totalFuel_; }
  int levelIndex() const { return levelIndex_; }
  const std::string& mapName() const { return mapName_; }
  const std::string& carName() const { return carName_; }
  CarController* carController() const { return carController_.get(); }
  engine::Object* selectedCar() const { return selectedCar_.get(); }
  engine::Object* selectedLevel() const { return selectedLevel_.get(); }
  engine::Object* selectedBackground() const { return selectedBackground_.get(); }
  characters::CharacterBlueprint* driver() const { return driver_.get(); }
  const std::vector<engine::ClipRef>& excitedClips() const { return settings.excitedClips; }
  engine::Popup* gameOverMenu() const { return settings.gameOverMenu.get(); }
  engine::Popup* outOfFuelMenu() const { return settings.outOfFuelMenu.get(); }
  Box2 carBounds() const { return carBounds_; }
  /// Whether the scene found everything it needs to run.
  bool ready() const { return ready_; }

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  bool SetUp();
  void SetCarPosition();
  void SeatCharacter();
  void PutCarAt(glm::vec3 position);
  void PlayClip(const engine::ClipRef& clip);
  void PlayRandom(const std::vector<engine::ClipRef>& clips);
  void ShowCoins(int count);
  void ShowFuel(int value);
  engine::Routine CountCoins(int extraCoins);
  engine::Routine CountFuelToCoins();
  void After(float seconds, void (GameController::*step)());

  Settings settings;
  engine::Ref<characters::BlueprintSpawner> blueprintSpawner;
  engine::Ref<foundation::AudioService> audioService;
  engine::Ref<engine::Object> selectedCar_;
  engine::Ref<engine::Object> selectedBackground_;
  engine::Ref<engine::Object> selectedLevel_;
  engine::Ref<CarController> carController_;
  engine::Ref<characters::CharacterBlueprint> driver_;
  CarInfo* carInfo = nullptr;
  MapInfo* mapInfo = nullptr;
  std::string mapName_;
  std::string carName_;
  int levelIndex_ = 1;
  int coinsCount_ = 0;
  float totalFuel_ = kFullTank;
  PauseReason pauseReason_ = PauseReason::OUT_OF_FUEL;
  engine::Ref<engine::Object> revivePoint_;
  Box2 carBounds_{};
  bool ready_ = false;
};

}  // namespace car_race
