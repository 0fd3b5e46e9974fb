#pragma once
// Guarding the grown plants: for Scowlox crows fly in one after another to take a plant unless the
// farmer stands over it with the scarecrow; for Tibbet a digging mole comes up under a plant and
// pulls it down unless the farmer's hammer gets it first. Every plant taken costs a heart.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/input/pointer_events.h"
#include "foundation/audio/audio_service.h"

namespace engine {
struct ClipEvent;
class BoxCollider2D;
class Image;
class Label;
class SpriteRenderer;
}  // namespace engine

namespace farm {

class Farmer;
class PlantHole;

/// A collider carrying it keeps the plant under it safe from crows and moles.
class Scarecrow : public engine::Component {};

/// The mole of one hole: it comes up under the plant, grabs it and sinks with it, unless hit.
class Mole : public engine::Component, public engine::PressListener {
 public:
  enum class MoleAnimationCallBack : int { HAMMER_HIT = 0, MOLE_APPEARED = 1, MOLE_DISSAPEARED = 2, MOLE_STARTED_GOING_DOWN = 3 };
  static constexpr const char* kClipEvent = "MoleEvent";

  struct Settings {
    /// The local y the mole sinks to with the plant.
    float hidePosition = -1.5f;
    /// The plant's scale in the mole's grip.
    glm::vec3 scalePlant{0.8f, 0.8f, 1.0f};
  };

  Mole() = default;
  explicit Mole(Settings s) : settings(s) {}

  void SetFarmer(Farmer& f) { farmer = f; }
  void Show(engine::SpriteRenderer* plant);
  void MoveDown(float time, std::function<void()> callback);
  void Scale(glm::vec3 scale, std::function<void()> callback);
  void ResetPlant();
  void SavePlant(bool move, bool stopMoleStealing);
  void AnimationCallBack(MoleAnimationCallBack event);
  /// The hammer came down on it.
  void Hit();

  bool shown() const { return isShown; }
  bool saved() const { return isSavedFlag; }
  bool stolen() const { return stealPlant; }

  engine::Event<> OnPlantSaved;
  engine::Event<> OnPlantStealed;
  engine::Event<> OnMoleShowen;
  engine::Event<> OnMoleDissapeared;

  bool isSaving = false;

 private:
  void OnCreated() override;
  void MousePressed() override;
  void OnClipEvent(const engine::ClipEvent& e);
  void Grab();

  Settings settings;
  engine::Ref<Farmer> farmer{};
  engine::Ref<engine::Animator> animator{};
  engine::Ref<PlantHole> plantHole{};
  engine::Ref<engine::SpriteRenderer> plant{};
  engine::Ref<engine::BoxCollider2D> box{};
  engine::TweenId tween = 0;
  glm::vec3 startScale{1.0f};
  bool stealPlant = false;
  int sortingOrder = 0;
  bool isShown = false;
  bool isSavedFlag = false;
  bool listening = false;
  bool savingHooked = false;
};

/// The warning that slides in as the guarding starts: the thief's picture and its name.
class BewareView : public engine::Component {
 public:
  enum class BewareType : int { Crow = 0, Mole = 1 };

  struct Settings {
    engine::Ref<engine::Image> icon{};
    engine::Ref<engine::Label> title{};
    std::string crow{};
    std::string mole{};
  };

  BewareView() = default;
  explicit BewareView(Settings s) : settings(std::move(s)) {}

  void Show(BewareType type);
  void Hide() { object().SetActive(false); }

 private:
  Settings settings;
};

/// Keeps the crow's shadow on the field under it, at the height of the plant it flies to.
class ShadowMovement : public engine::Component {
 public:
  static constexpr float kNotSet = 500.0f;

  explicit ShadowMovement(engine::Ref<engine::Object> crow) : crow(crow) {}
  void SetY(float y) { plantY = y; }

 private:
  void Tick() override;

  engine::Ref<engine::Object> crow{};
  float plantY = kNotSet;
};

/// A crow: it flies to a plant, hovers, and takes it unless a scarecrow stands over it.
class Crow : public engine::Component {
 public:
  enum class Movement : int { X = 0, Y = 1 };

  struct Settings {
    /// Above a plant's foot, where the crow comes down to.
    glm::vec3 crowOffset{0.0f, 1.0f, 0.0f};
    engine::ClipRef crowVoice{};
    engine::ClipRef crowFlying{};
    engine::ClipRef crowScared{};
    /// Where a taken plant hangs.
    engine::Ref<engine::Object> plantPos{};
    engine::Ref<ShadowMovement> shadow{};
  };

  Crow() = default;
  explicit Crow(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AudioService& audio) { soundController = audio; }

  void Show() { object().SetActive(true); }
  void MoveTo(PlantHole& hole);
  void MoveTo(Movement axis, float value, float time, std::function<void()> callback, bool decreaseScale);
  engine::Routine CallbackAttack(float y);
  void MoveToStartPosition();
  /// Mirrors the crow, whatever it is told.
  void FlipX(bool);

  /// The visit is over: a plant taken, or the crow scared off.
  engine::Event<> OnPlantStealing;
  /// The crow hovers over this hole.
  engine::Event<PlantHole&> MovingCrow;

 private:
  void OnCreated() override;
  void Play(const engine::ClipRef& clip);

  Settings settings;
  engine::Ref<foundation::AudioService> soundController{};
  engine::Ref<engine::Animator> animator{};
  engine::Ref<PlantHole> plantHole{};
  glm::vec3 startPosition{0.0f};
  /// The plant being carried off.
  engine::Ref<engine::Object> currentPlant{};
};

class CrowController : public engine::Component {
 public:
  CrowController(engine::Ref<Crow> crow, int countCrow) : crowRef(crow), countCrow(countCrow) {}

  void StartCrowFly(const std::vector<engine::Ref<PlantHole>>& holes);
  void SelectPlantHole();
  void SetGameover() { isGameOver = true; }
  Crow* crow() const { return crowRef.get(); }
  int crowsLeft() const { return countCrow; }

  engine::Event<> OnCompleted;

 private:
  void OnSceneStart() override;

  engine::Ref<Crow> crowRef{};
  int countCrow = 4;
  std::vector<engine::Ref<PlantHole>> plantHoles{};
  bool isGameOver = false;
};

/// The mole digging under the field from hole to hole, leaving its trail.
class MovingMoleController : public engine::Component {
 public:
  enum class MovingMoleEvents : int { APPEARED = 0, HIDDEN = 1, STARTED = 2 };
  static constexpr const char* kClipEvent = "DiggingMoleEvent";

  void GoTo(glm::vec3 position, float time, std::function<void()> onReach);
  void AnimationCallBack(MovingMoleEvents event);

  engine::Event<> OnMoleReadyToMove;

 private:
  void OnCreated() override;

  engine::Ref<engine::Animator> animator{};
  bool isStarted = false;
};

class MoleController : public engine::Component {
 public:
  MoleController(engine::Ref<MovingMoleController> movingMole, int countMole) : movingMole(movingMole), countMole(countMole) {}

  void StartMoveGameplay(const std::vector<engine::Ref<PlantHole>>& holes);
  void SelectPlantHole();
  void CompletePlant(PlantHole& hole);
  void SetGameover() { isGameOver = true; }
  int molesLeft() const { return countMole; }
  bool onScreen() const { return moleOnScreen; }

  engine::Event<> OnCompleted;

 private:
  void SelectLater();

  engine::Ref<MovingMoleController> movingMole{};
  int countMole = 4;
  bool isGameOver = false;
  std::vector<engine::Ref<PlantHole>> plantHoles{};
  bool moleOnScreen = false;
};

}  // namespace farm
