#pragma once
// Grizzet's game in the hen house: hens on three shelves lay eggs one after another; an egg rolls
// along its shelf, is lowered down the rail at the end and falls. The child drags Grizzet with the
// basket along the floor: an egg in the basket pays and counts, an egg on the floor breaks and
// costs a heart. Caught enough, the game is won; out of hearts, it is lost.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/input/pointer_events.h"
#include "minigames/framework/game_action.h"

namespace engine {
class Collider;
class Rigidbody2D;
class SpriteRenderer;
struct Collision;
}  // namespace engine

namespace minigames {
class CoinFrame;
class HeartsSystem;
class Panel;
}  // namespace minigames

namespace farm {

class ChickenGameplay;
class Farm;

/// A shelf's collider, and its level.
class WoodShelf : public engine::Component {
 public:
  explicit WoodShelf(int floor) : floor(floor) {}
  int floor = 0;
};

/// The basket's rim: an egg touching it tumbles freely.
class BasketBoard : public engine::Component {
 private:
  void OnCollisionEnter(const engine::Collision& c) override;
};

/// The laying state's hook: the hen's cluck.
class PlaySound : public engine::StateHook {
 public:
  void OnEnter(engine::Animator& animator, const std::string& state) override;
};

class Egg : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> spriteRenderer{};
    engine::Ref<engine::Rigidbody2D> rigidbody2D{};
    std::string brokenEgg{};
    engine::Ref<engine::Object> eggOnFloor{};
    /// Where an egg on a shelf may roll to: the ends of the shelves.
    std::vector<engine::Ref<engine::Object>> points{};
    engine::Ref<ChickenGameplay> chickenGameplay{};
  };

  Egg() = default;
  explicit Egg(Settings s) : settings(std::move(s)) {}

  void StartMove(glm::vec3 direction, float speed);
  void Stop();
  void PrepareToDownRail(std::function<void()> callback);
  void Fall();
  void SetFreezeRotation(bool active);
  void Fade();
  void MoveToBasket(engine::Object& basket);
  void Broke();
  void TurnToLeftSide(std::function<void()> callback);
  void Destroy();
  engine::Object* GetDistPoint() const { return point.get(); }

  float speed = 1.5f;
  int index = 0;
  int floor = 0;
  glm::vec3 currentDirection{0.0f};

  engine::Event<> OnDestroyEgg;

 private:
  void OnSceneStart() override;
  void Tick() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  engine::Routine FadeAway();
  void RollFromShelf();

  Settings settings;
  glm::vec3 _direction{0.0f};
  engine::Ref<engine::Collider> polygonCollider2D{};
  engine::TweenId tween = 0;
  engine::Ref<engine::Object> point{};
  bool inBasket = false;
  bool broken = false;
};

class Hen : public engine::Component {
 public:
  struct Settings {
    float countdown = 1.0f;
    engine::Ref<engine::Animator> animator{};
    /// The laying clip's length, waited before the egg appears.
    float laidAnimation = 0.6f;
    engine::Ref<engine::Object> instantiatePoint{};
    engine::Template egg{};
    std::vector<glm::vec3> eggDirections{{1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}};
    int floor = 0;
  };

  Hen() = default;
  explicit Hen(Settings s) : settings(std::move(s)) {}

  void CreateEgg(int eggIndex);
  engine::Routine EggCountdown(int eggIndex);
  void InstantiateEgg(int eggIndex);
  void StopLaying();
  void Freeze();
  const std::vector<engine::Ref<Egg>>& GetEggs() const { return eggs; }
  static void PlayHenSound();
  int floor() const { return settings.floor; }
  bool isLaying() const { return laying; }

  engine::Event<> OnEggComplete;
  engine::Event<> OnHenComplete;

  int pathIndex = 0;

 private:
  Settings settings;
  std::vector<engine::Ref<Egg>> eggs{};
  /// Every countdown still running, so a freeze stops the older ones too.
  std::vector<engine::RoutineHandle> countdowns{};
  bool laying = true;
};

namespace Chickens {

/// The basket Grizzet carries: an egg landing in it is caught.
class Basket : public engine::Component {
 public:
  void Construct(minigames::CoinFrame& coins) { coinFrame = coins; }
  void SetGame(ChickenGameplay& g) { game = g; }

  engine::Event<> OnEggInBasket;

 private:
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Catch(Egg& egg);

  engine::Ref<minigames::CoinFrame> coinFrame{};
  engine::Ref<ChickenGameplay> game{};
};

}  // namespace Chickens

/// The end of a shelf: an egg rolling in is lowered to the rail's foot and let fall.
class RailDown : public engine::Component {
 public:
  explicit RailDown(engine::Ref<engine::Object> point) : point(point) {}
  void MoveDown(Egg& egg);

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::Object> point{};
};

/// The hen house's floor: an egg landing on it breaks and a heart is lost.
class FloorTrigger : public engine::Component {
 public:
  explicit FloorTrigger(engine::Ref<minigames::HeartsSystem> hearts) : heartsSystem(hearts) {}

 private:
  void OnCollisionEnter(const engine::Collision& c) override;

  engine::Ref<minigames::HeartsSystem> heartsSystem{};
};

/// Grizzet with the basket, dragged along the floor.
class FarmCatcher : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    float speed = 6.0f;
    engine::Ref<minigames::Panel> left{};
    engine::Ref<minigames::Panel> right{};
    std::string runAnimation = "run";
    std::string eggCatchedAnimation = "smile";
    engine::Ref<engine::Animator> leftSide{};
    engine::Ref<engine::Animator> rightSide{};
    engine::Ref<Chickens::Basket> basket{};
  };

  FarmCatcher() = default;
  explicit FarmCatcher(Settings s) : settings(std::move(s)) {}

  void GameEnd() { isGameOver = true; }
  void FlipX(bool right);
  void SetAnimatorsRun(bool state);
  void SetDirection(glm::vec2 direction);
  void HandleMovement();
  void PlayEggCatchedAnimation() {}
  glm::vec2 facing() const { return cachedDirection; }
  bool gameOver() const { return isGameOver; }

 private:
  void OnSceneStart() override;
  void Tick() override;
  void MouseDragged() override;
  void MouseReleased() override;

  Settings settings;
  float maxValueX = 0.0f;
  float minValueX = 0.0f;
  glm::vec2 _direction{0.0f};
  glm::vec2 cachedDirection{-1.0f, 0.0f};
  bool canMove = false;
  bool isGameOver = false;
  glm::vec3 mousePosition{0.0f};
  glm::vec3 previousPosition{0.0f};
};

class ChickenGameplay : public minigames::GameAction {
 public:
  struct Settings {
    engine::Ref<minigames::HeartsSystem> heartsSystem{};
    engine::Ref<engine::Object> buttons{};
    std::vector<engine::Ref<Hen>> hens{};
    engine::Ref<FarmCatcher> farmCatcher{};
    int countLevelEggs = 6;
    /// Seconds between two laying rounds.
    int layingCallback = 3;
  };

  ChickenGameplay() = default;
  explicit ChickenGameplay(Settings s) : countLevelEggs(s.countLevelEggs), settings(std::move(s)) {}

  void StartAction(foundation::CharactersName character) override;
  void SetTarget(int target, int stages);
  void SetFarm(Farm& f) { farm = f; }
  void Show() { object().SetActive(true); }
  void ShowDragHint();
  void GoToNextStage(int stage);
  void LayingEggs();
  engine::Routine CreateEggs(int count);
  engine::Routine LayingStage();
  std::vector<Hen*> GetAvailableHens() const;
  void ResetMinTime(int eggIndex);
  void Freeze();
  void HandleCompleteGame();
  void HandleLoseGame();
  /// An egg landed in the basket's mouth: counted, and the score told.
  void EggCaught();

  int countLevelEggs = 6;
  int countEgg = 0;
  int henComplete = 0;
  int numberOfStages = 1;
  int lastEggIndex = 0;
  float minTimeToReachDist = 0.0f;
  int currentStage = 1;

  engine::Event<> OnLoseGame;
  engine::Event<> OnCompleteGame;

  Farm* game() const { return farm.get(); }
  const std::vector<engine::Ref<Hen>>& hens() const { return settings.hens; }
  bool frozen() const { return isFrozen; }

 private:
  void OnSceneStart() override;
  void OnDeactivated() override;

  Settings settings;
  engine::Ref<Farm> farm{};
  std::vector<engine::RoutineHandle> routines{};
  engine::ListenerId loseListener = 0;
  bool wired = false;
  bool isFrozen = false;
};

}  // namespace farm
