#pragma once
// The friend working the field. The stages drive it: it walks to points by timed moves, follows the
// child's finger (anywhere in the lower screen, or along one line one way), turns itself and its
// tools, sorts behind, between or in front of the two rows of plants, works through its two
// facings' state machines, and answers the moments its work clips send.
#include <array>
#include <functional>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "characters/views/character_animator_events.h"
#include "characters/views/multi_view_character_blueprint.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "minigames/farm/farm.h"
#include "minigames/framework/animation/character_animator.h"
#include "minigames/framework/farmer.h"

namespace engine {
class Animator;
class BoxCollider2D;
class SortingGroup;
}  // namespace engine

namespace foundation {
class AudioService;
}

namespace minigames {
class Helper;
}

namespace farm {

class CleanItem;
class GardenWheelbarrow;
class Plant;
class PlantHole;
class Vegetables;
struct SeedData;

/// How the farmer answers the finger: taps only, free dragging, or dragging along x one way.
enum class FarmerPressType : int { Press = 0, DragFreedom = 1, DragLine = 2 };
/// A line of the field.
enum class FieldType : int { Top = 0, Bottom = 1 };
enum class FieldLine : int { Top = 0, Bottom = 1 };

/// The text of a direction as the hint counters know it: "(1.00, 0.00, 0.00)".
std::string DirectionText(glm::vec3 direction);
/// Slides the hand from one world point to another, while the hint has shown fewer times than its limit.
void DragHint(minigames::Helper* hand, glm::vec3 fromWorld, glm::vec3 toWorld, const std::string& hintId);

/// Both facings' state machines, set together.
class FarmersAnimationController : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Animator> leftAnimator{};
    engine::Ref<engine::Animator> rightAnimator{};
  };

  FarmersAnimationController() = default;
  explicit FarmersAnimationController(Settings s) : settings(std::move(s)) {}

  /// On to the next stage's set of clips.
  void NextPhase();
  void SetWork(bool work) { SetBool("Action", work); }
  void SetWalk(bool walk) { SetBool("Moving", walk); }
  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetInt(const std::string& name, int value);
  /// One stroke of the tool: work on for a moment; nothing while a stroke runs.
  void OneTimeWork();
  bool working() const { return isWorking; }

 private:
  void OnSceneStart() override;
  engine::Routine WorkOneTime();

  Settings settings;
  bool isWorking = false;
};

/// The farmer's clip player; a pulled vegetable's clip goes round again.
class FarmerAnimator : public minigames::CharacterAnimator {
 public:
  using CharacterAnimator::CharacterAnimator;
  minigames::FarmAnimation FarmAnimation() const { return farmAnimation; }

 private:
  void HandleCompleteAnimation(minigames::FarmAnimation animation) override;

  minigames::FarmAnimation farmAnimation = minigames::FarmAnimation::Idle;
};

/// Three scene pieces the farm reads no behaviour from.
class FarmerSkeletalAnimator : public engine::Component {};
class FarmerArmatureAnimator : public engine::Component {};
class TestSkeletalAnimation : public engine::Component {};

/// A guest farmer's view: the generic animation calls of the town mapped onto the farm's machine.
class FarmerPippadooMultiViewCharacterBlueprint : public characters::MultiViewCharacterBlueprint {
 public:
  FarmerPippadooMultiViewCharacterBlueprint() = default;
  FarmerPippadooMultiViewCharacterBlueprint(Settings s, engine::Ref<FarmersAnimationController> control)
      : MultiViewCharacterBlueprint(std::move(s)), animationControl(control) {}

  using MultiViewCharacterBlueprint::SetAnimatorParameter;
  void SetAnimatorParameter(const std::string& name, int value) override;
  void SetAnimatorParameter(const std::string& name, bool value) override;
  void SetAnimatorTrigger(const std::string& trigger, bool resetAllTriggers) override;
  static bool IsParameterOneOf(const std::string& name, const std::set<std::string>& set) { return set.contains(name); }

  engine::Ref<FarmersAnimationController> animationControl{};
  std::set<std::string> actionParameters{"making_holes", "tractor 0", "picks_vegetables", "put_seeds", "watering", "kill_mole", "action"};
  std::set<std::string> nextPhaseParameters{"mole", "planting", "tractor_blink", "wheelbarrow", "seeds", "water"};
  std::set<std::string> walkParameters{"walking 0", "walk_idle", "runnung 0"};
};

class Farmer;

/// The tools the farmer carries; the holes and rocks know them by their type.
class FarmTool : public engine::Component {
 public:
  farm::Farmer* Farmer() const;
  engine::Ref<farm::Farmer> farmer{};
};
class WateringCan : public FarmTool {};
class PlantingTool : public FarmTool {};
class WaterPail : public FarmTool {};
class Flowers : public FarmTool {};
class SeedsPucket : public FarmTool {};

/// The farmer's drag: free inside the lower screen, or along its line in one direction only.
class FarmerMovement : public engine::Component {
 public:
  struct Settings {
    /// World units a second along the line.
    float speed = 8.0f;
    float maxY = 0.0f, minY = 0.0f, maxX = 0.0f, minX = 0.0f;
  };

  FarmerMovement() = default;
  explicit FarmerMovement(Settings s) : settings(s) {}

  void SetDirection(glm::vec3 d) { direction = d; }
  glm::vec3 Direction() const { return direction; }
  void FredomDrag();
  void LineDrag();
  void Move(float x);

 private:
  void OnSceneStart() override;
  void MouseReleased() override {}
  farm::Farmer* worker();

  Settings settings;
  glm::vec3 direction{1.0f, 0.0f, 0.0f};
  engine::Ref<farm::Farmer> farmer{};
  float previousX = 0.0f;
  bool previousSet = false;
  int currentNumberOfTimesDraggingLeft = 0;
  int currentNumberOfTimesDraggingRight = 0;
};

class Farmer : public minigames::Farmer,
               public engine::PointerDownHandler,
               public engine::PointerUpHandler,
               public engine::BeginDragHandler,
               public engine::DragHandler,
               public engine::EndDragHandler {
 public:
  struct Settings {
    engine::Ref<characters::MultiViewCharacterBlueprint> characterBlueprint{};
    engine::Ref<FarmersAnimationController> animationController{};
    /// A planted seed in its hole.
    engine::Template seedTemplate{};
    glm::vec3 seedPosition{0.0f, 0.6f, 0.0f};
    engine::Ref<engine::Object> saveZone{};
    engine::Ref<WateringCan> wateringCan{};
    engine::Ref<PlantingTool> plantingTool{};
    engine::Ref<engine::Object> pivot{};
    engine::Ref<GardenWheelbarrow> gardenWheelbarrow{};
    /// The view's orders behind the top row, between the rows and in front of the bottom row.
    std::array<int, 3> sotingLayersOnY{10, 12, 13};
    /// Both facings' work moments; only the shown one's count.
    engine::Ref<characters::CharacterAnimatorEvents> leftEvents{};
    engine::Ref<characters::CharacterAnimatorEvents> rightEvents{};
  };

  Farmer() = default;
  explicit Farmer(Settings s) : settings(std::move(s)) {}

  // Setters the stages and the controller use.
  void SetLayer(int layer);
  void ChangeFarmerPressType(FarmerPressType type) { farmerPressType = type; }
  void SetFarmState(FarmStage stage) { farmStage = stage; }
  void StopGame() { farmerPressType = FarmerPressType::Press; }
  void SetCurrentPlantHole(PlantHole* hole);
  void SetSoundController(foundation::AudioService& audio);
  void SetHelpPointer(minigames::Helper* hint);
  void SetInteractable(bool value) { interactable = value; }
  void HideWaterCan();
  /// The plant lists seeds are drawn from: vegetables, or flowers for Lunabel.
  void SetPlantLists(Vegetables* vegetables, Vegetables* flowers);
  void Initialize(foundation::CharactersName character, glm::vec3 bottomRight, glm::vec3 bottomLeft, glm::vec3 spawn, float topY,
                  float bottomY);

  void PlayAnimation(minigames::FarmAnimation animation, bool looping);
  void StopAnimation();
  void PlayAnimationSounds(const engine::ClipRef& clip);
  void PlayLooped(const engine::ClipRef& clip);
  /// Stops the sounds playing the clip of this name.
  void StopNamedSound(const std::string& clipName);
  void StopSound();
  void CollectPlant(const Plant& plant);
  void CollectVegetable();

  // Walks.
  void MoveToTarget(glm::vec3 position, float time, std::function<void()> callback = {});
  void MoveToX(float x, float time, std::function<void()> callback = {});
  void MoveToStart(std::function<void()> callback);
  void GoToTarget(engine::Object& target, float offset, float time, std::function<void()> onComplete);
  void MoveAfterCleanUp(glm::vec3 position, std::function<void()> callback);
  void MoveOutOfScreen();
  void MoveToMole(glm::vec3 position, int layer, std::function<void()> callback);
  void MoveToBottomLine();

  // Turning.
  void FlipX(bool left);
  void FlipCurrentItem(bool isGoingLeft);
  void FlipItem(engine::Object& item);
  void RestoreItem(engine::Object& item);

  // Stage entries.
  void CleanUp(CleanItem& item);
  void StartPlant();
  void StartWatering();
  void EndWatering(std::function<void()> callback);
  void StartCollecting();
  void EndWorkingState();
  SeedData GetRandomPlant();

  void EventCallBack(characters::CharacterAnimatorEvents::EventName name);

  // The animation drive, as the stages ask for it.
  void NextPhase();
  void SetWork(bool work);
  void SetWalk(bool walk);
  void OneTimeWork();
  /// After watering each friend goes its own way: the scarecrow, the hammer, the walk off or straight the harvest.
  void ChooseGuardPhase();
  void ShowShovel(bool shown);
  void ShowWateringCan(bool shown);
  void ShowWheelbarrow(bool shown);

  minigames::Helper* Pointer() const { return pointer.get(); }
  engine::Object* Pivot() const { return settings.pivot.get(); }
  GardenWheelbarrow* GardenWheelBarrow() const { return settings.gardenWheelbarrow.get(); }
  bool Interactable() const { return interactable; }
  FarmStage farmStageValue() const { return farmStage; }
  characters::MultiViewCharacterBlueprint* view() const { return settings.characterBlueprint.get(); }
  FarmerMovement* movement() const { return farmerMovement.get(); }
  FarmerAnimator* animator() const { return farmerAnimator.get(); }
  engine::BoxCollider2D* collider() const { return boxCollider2D.get(); }
  engine::Object* saveZone() const { return settings.saveZone.get(); }
  bool facingLeft() const { return left; }

  glm::vec3 startPoint{0.0f};
  glm::vec3 bottomRightPoint{0.0f};
  glm::vec3 bottomLeftPoint{0.0f};
  float topFieldYPos = 0.0f;
  float bottomFieldYPos = 0.0f;
  FarmStage farmStage = FarmStage::None;
  FieldType fieldLine = FieldType::Top;
  FarmerPressType farmerPressType = FarmerPressType::DragFreedom;
  foundation::CharactersName charactersName = foundation::CharactersName::None;
  engine::Ref<engine::Object> currentItem{};
  glm::vec3 currentItemOriginalPosition{0.0f};
  glm::vec3 currentItemOriginalEularAngles{0.0f};
  bool isCurrentItemFlipped = false;
  engine::Ref<CleanItem> currentCleanItem{};
  engine::Ref<PlantHole> currentPlantHole{};
  float sortingLayerScaleBy = -2.0f;
  float sortingLayerOffset = 1.67f;
  bool avariable = true;
  bool isDrag = false;
  int initialLayer = 0;
  bool interactable = true;
  bool isMoving = false;
  bool isWorking = false;
  bool onTopOfMole = false;

  engine::Event<> onAllPlantsCollected;
  engine::Event<> OnHarvest;
  engine::Event<> OnHammerHit;

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  void Tick() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData&) override {}
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData&) override {}
  void MouseDragged() override {}
  void HideHint();
  /// The hammer came down: the mole of the hole being worked is hit, when it is still up.
  void OnHammerHitMole();
  void Relay(const characters::CharacterAnimatorEvents& from, characters::CharacterAnimatorEvents::EventName name);

  Settings settings;
  engine::Ref<Vegetables> vegetables{};
  engine::Ref<Vegetables> flowers{};
  engine::Ref<FarmerMovement> farmerMovement{};
  engine::Ref<FarmerAnimator> farmerAnimator{};
  engine::Ref<engine::BoxCollider2D> boxCollider2D{};
  engine::Ref<engine::SortingGroup> sortingGroup{};
  engine::Ref<minigames::Helper> pointer{};
  engine::Ref<foundation::AudioService> soundController{};
  bool left = false;
};

}  // namespace farm
