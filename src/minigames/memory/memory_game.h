#pragma once
// The memory game: a grid of face-down cards holding pairs of pictures. Two cards turn at a time;
// a pair stays open and scores, a wrong pair turns back. A cleared grid brings the next with two
// more pairs (4, 6, then 8) and a full timer. When the timer runs out the result popup pays the
// points as coins and the child goes back to the apartment. The backs show the friend who opened
// the game.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/color.h"

#include <glm/vec2.hpp>
#include "foundation/names.h"

namespace engine {
class Animator;
class GridLayout;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace foundation {
class AudioService;
}

namespace minigames {
class CoinFrame;
class ResultView;
}  // namespace minigames

namespace QuoppleGame {

/// One card's looks: face down, turned up when picked, glowing when matched, shaken when wrong,
/// and gone when the grid is cleared. The controller plays these by name.
class CardLook : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> back{};
    engine::Ref<engine::Image> frame{};
  };
  static constexpr float kTurnSeconds = 0.12f;

  explicit CardLook(Settings s) : settings(std::move(s)) {}

  /// "Select", "Unselect", "Correct", "Wrong" or "Remove".
  void Play(const std::string& state);
  bool faceUp() const { return up; }
  const std::string& state() const { return last; }

 private:
  void Turn(bool faceUp);
  void ShowFrame(const char* sprite);

  Settings settings;
  bool up = false;
  std::string last;
};

/// Builds a card under the grid: the copy the controller deals from its hidden template.
using CardMaker = std::function<engine::Object&(engine::Object& grid)>;

class QPLGameController : public engine::Component {
 public:
  static constexpr const char* kApartment = "ApartmentScene";
  static constexpr float kCompareWait = 0.4f;
  static constexpr float kAfterCompare = 0.3f;
  static constexpr float kLevelUpDelay = 0.5f;

  struct Settings {
    bool matchImageToName = false;
    std::vector<std::string> pairsImage{};
    std::vector<std::string> pairsText{};
    engine::Ref<engine::Object> cardObject{};
    std::vector<engine::Color> cardColors{};
    engine::Ref<engine::GridLayout> cardsGridObject{};
    bool randomizePairs = true;
    float bonusPerLevel = 1.0f;
    int currentLevel = 1;
    std::string levelNamePrefix = "ROUND";
    bool endlessMode = false;
    int pairsCount = 4;
    int pairsIncrease = 2;
    int pairsMaximum = 8;
    float time = 10.0f;
    engine::Ref<engine::Object> pauseCanvas{};
    engine::Ref<engine::Object> gameOverCanvas{};
    engine::Ref<engine::Object> victoryCanvas{};
    std::string mainMenuLevelName{};
    std::string soundSelect{}, soundCorrect{}, soundWrong{}, soundTimeUp{}, soundLevelUp{}, soundGameOver{}, soundVictory{};
    std::string soundSourceTag = "Sound";
    std::string confirmButton = "Submit";
    std::string pauseButton = "Cancel";
    engine::Ref<engine::Image> cardBackground{};
    engine::Ref<minigames::CoinFrame> coinsCounter{};
    engine::Ref<minigames::ResultView> resultView{};
    std::map<foundation::CharactersName, std::string> characterCardsMap{};
    CardMaker makeCard{};
  };

  explicit QPLGameController(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AudioService& audio);

  void SelectObject(engine::Object& card);
  void UpdateLevel();
  void CreateCard(bool showName);
  static void ShuffleImagePairs(std::vector<std::string>& pairs);
  static void ShuffleTextPairs(std::vector<std::string>& pairs);
  void UpdateTime();
  void ChangeScore(float change);
  void UpdateScore();
  void LoadPreviousScene(bool completed);
  void Pause(bool showMenu);
  void Unpause();
  void Restart();
  void MainMenu();

  void SetPairsImage(std::vector<std::string> pictures) { settings.pairsImage = std::move(pictures); }
  void SetPairsText(std::vector<std::string> texts) { settings.pairsText = std::move(texts); }

  /// Rows for a grid of this many cards: as square as the cards allow.
  static int RowsFor(int cards);
  /// The clock as it reads with this much time left: whole seconds, halves to the even one.
  static int ShownSeconds(float timeLeft);

  int currentLevel() const { return settings.currentLevel; }
  int pairsCount() const { return settings.pairsCount; }
  int pairsLeft() const { return pairsLeftOnBoard; }
  float score() const { return points; }
  float timeLeft() const { return left; }
  bool isGameOver() const { return gameOver; }
  bool isPaused() const { return paused; }
  const std::string& pairsType() const { return type; }
  const Settings& parts() const { return settings; }

 private:
  void OnSceneStart() override;
  void Tick() override;
  engine::Routine Compare(engine::Ref<engine::Object> card);
  engine::Routine LevelUp(float delay);
  engine::Routine Victory(float delay);
  engine::Routine GameOver(float delay);
  engine::Routine ShowEnd(float delay, engine::Ref<engine::Object> canvas, std::string sound);
  std::vector<engine::Object*> Cards() const;
  void SetInteractable(engine::Object& card, bool on);
  void PlayState(engine::Object& card, const char* state);
  void PlayOnce(const std::string& clip, bool stopFirst);
  const std::string& Entry(size_t i) const;
  size_t EntryCount() const;

  Settings settings;
  engine::Ref<foundation::AudioService> audioService_{};
  std::string type;
  int cardColorIndex = 0;
  int currentPair = 0;
  int pairsLeftOnBoard = 0;
  int index = 0;
  bool firstOfPair = true;
  engine::Ref<engine::Object> firstObject{};
  float points = 0.0f;
  float highScore = 0.0f;
  float left = 0.0f;
  engine::Ref<engine::Object> timerIcon{};
  engine::Ref<engine::Image> timerBar{};
  engine::Ref<engine::Label> timerText{};
  engine::Ref<engine::Label> levelText{};
  engine::Ref<engine::Object> cursor{};
  engine::Ref<engine::Object> soundSource{};
  bool gameOver = false;
  bool paused = false;
  bool backMissingSaid = false;
  engine::Ref<engine::Object> buttonBeforePause{};
  std::vector<engine::Ref<engine::Object>> matched{};
  glm::vec2 baseCell{0.0f};
  glm::vec2 baseSpacing{0.0f};
};

}  // namespace QuoppleGame
