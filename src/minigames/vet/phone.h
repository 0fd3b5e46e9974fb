#pragma once
// Dabbit's phone game, played while it runs on the treadmill: columns of tiles slide down the
// screen; footsteps are to be pressed, the plain tiles left alone. A wrong press or a footstep let
// by uses a try; with the tries gone a heart goes and Dabbit tumbles off; with the last heart the
// game is over. The clock counts the game down, and a game that lasts is passed.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/input/pointer_events.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Collider;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace vet {

class DabbitPhone : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Button> playButton{};
    engine::Ref<engine::CanvasGroup> blueScreen{};
    engine::Ref<engine::CanvasGroup> canvasGroup{};
    float durationFading = 1.0f;
  };
  explicit DabbitPhone(Settings s) : settings(std::move(s)) {}

  void Initialize(float durationFading);
  void Show(bool state);
  engine::Tween EnableScreen(bool state);
  void BlockClicks(bool state);

  engine::Event<> OnStartClick;

 private:
  void OnDeactivated() override;
  Settings settings;
  std::vector<engine::ListenerId> listeners;
};

class MovablePanel : public engine::Component {
 public:
  enum class PanelDirection : int { Static = 0, Up = 1, Down = 2 };

  void Initialize(float moveSpeed, PanelDirection direction);
  void SetDirection(PanelDirection direction) { this->direction = TransformDirectionToVector3(direction); }
  static glm::vec3 TransformDirectionToVector3(PanelDirection direction);
  void AddSpeed(float speed) { moveSpeed += speed; }
  void ResetToBaseSpeed() { moveSpeed = baseSpeed; }
  float CurrentSpeed() const { return moveSpeed; }
  /// The panel's named direction. It stays `Static`: the panel moves by `Direction()` alone.
  PanelDirection CurrentDirection() const { return currentDirection; }
  glm::vec3 Direction() const { return direction; }

 private:
  void Tick() override;
  float baseSpeed = 0.0f;
  float moveSpeed = 0.0f;
  glm::vec3 direction{0.0f};
  PanelDirection currentDirection = PanelDirection::Static;
};

class Tile : public engine::Component, public engine::PointerDownHandler {
 public:
  enum class TileType : int { Wrong = 0, Right = 1 };
  struct Settings {
    engine::Ref<engine::Image> image{};
    engine::Ref<engine::RectTransform> tileRect{};
    std::string clickableTile{};
    std::string unclickableTile{};
    std::string rightClicked{};
    std::string wrongClicked{};
    float flashWrongTime = 0.2f;
  };
  explicit Tile(Settings s) : settings(std::move(s)) {}

  engine::Image* Image() const { return settings.image.get(); }
  engine::RectTransform* TileRect() const;
  float Height() const;
  bool IsClicked() const { return clicked; }
  TileType Type() const { return tileType; }
  bool Passed() const { return passed; }
  bool IsInteractable() const { return interactable; }
  void SetPassed(bool p) { passed = p; }
  void SetClicked(bool c) { clicked = c; }
  void SetType(TileType t);
  void SetInteractable(bool state);
  virtual void PointerPressed();

  engine::Event<Tile&> OnTileClicked;

 private:
  void OnPointerDown(engine::PointerEventData&) override { PointerPressed(); }
  void OnClicked();
  Settings settings;
  TileType tileType = TileType::Wrong;
  bool passed = false;
  bool interactable = false;
  bool clicked = false;
};

/// The top of one column, with its pool of tiles.
class SpawnPoint : public engine::Component {
 public:
  Tile* LastCreatedTile() const { return createdTile.get(); }
  /// The column's own rectangle: a new tile takes its size and place.
  engine::RectTransform* SpawnPointRect() const { return spawnRect.get(); }
  float Height() const;
  std::vector<engine::Ref<Tile>>& Pool() { return pool; }
  void SetCreatedTile(Tile& tile) { createdTile = tile; }

 private:
  void OnCreated() override;
  std::vector<engine::Ref<Tile>> pool;
  engine::Ref<Tile> createdTile{};
  engine::Ref<engine::RectTransform> spawnRect{};
};

/// The trigger below the screen that catches tiles leaving it.
class MissPoint : public engine::Component {
 public:
  engine::Event<Tile&> OnTileFallOff;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

class TreadmilGame : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Canvas> canvas{};
    engine::Ref<engine::CanvasGroup> canvasGroup{};
    engine::Ref<MovablePanel> movablePanel{};
    std::vector<engine::Ref<SpawnPoint>> spawnPoints{};
    engine::Ref<engine::Object> easyTiles{};
    engine::Ref<engine::Object> hardTiles{};
    std::vector<engine::Ref<engine::Image>> healths{};
    engine::Ref<MissPoint> missPoint{};
    engine::Ref<engine::Label> scoreText{};
    engine::Ref<engine::Label> timerText{};
    /// Builds one tile (an object with a `Tile`).
    engine::Template tileBlueprint{};
    engine::Ref<engine::Button> playButton{};
    engine::Ref<DabbitPhone> dabbitPhone{};
  };
  explicit TreadmilGame(Settings s) : settings(std::move(s)) {}

  void Initialize(float durationFading, float moveSpeed, float speedIncrement, float timeToIncrementSpeed, float footstepRandomRate,
                  int pointsToAddForClick, int triesToFall, int tilePoolSize, int timer);
  void StartGame();
  engine::Tween Show(bool state);
  void Pause(bool state);
  void SetDifficulty();
  void AddScore(int pointsToAdd);
  void WrongTry();

  int CurrentPoints() const { return currentPoints; }
  int CurrentTries() const { return currentTries; }
  int Lives() const { return lives; }
  int TimeLeft() const { return timer; }
  bool IsPlaying() const { return isPlaying; }
  bool IsStarted() const { return isStarted; }
  MissPoint* GetMissPoint() const { return settings.missPoint.get(); }
  MovablePanel* Panel() const { return settings.movablePanel.get(); }
  engine::CanvasGroup* Group() const { return settings.canvasGroup.get(); }
  float FadeTime() const { return durationFading; }

  engine::Event<float> OnSpeedAdded;
  engine::Event<> OnFallFromTreadmill;
  engine::Event<int> OnGameOver;
  engine::Event<int> OnGamePassed;
  engine::Event<> OnWrongTileClicked;

 private:
  void Tick() override;
  void CreateTilesAtStart();
  void CreateTile(SpawnPoint& point);
  void OnTileClicked(Tile& tile);
  void OnTileFallOff(Tile& tile);
  void UseTry();
  void RemoveHealth();
  void GameOver();
  void Passed();
  void HideClockAndHearts();
  engine::Routine StartIncrementingSpeed();
  engine::Routine StartTimer();

  Settings settings;
  float durationFading = 1.0f;
  float speedIncrementPerTime = 5.0f;
  float timeToNextIncrement = 10.0f;
  float footstepRate = 0.2f;
  // Kept with the panel's settings; the tiles follow the panel and never read them.
  float panelYPosition = 0.0f;
  double lastTimeStep = 0.0;
  float tileOffsetY = 0.0f;
  int triesToFall = 3;
  int pointsToAddForClick = 2;
  int lives = 0;
  int tilePoolSize = 30;
  int timer = 60;
  int currentPoints = 0;
  int currentTries = 0;
  bool isPlaying = false;
  bool isStarted = false;
  engine::ListenerId missListener = 0;
  engine::ListenerId resumeListener = 0;
};

}  // namespace vet
