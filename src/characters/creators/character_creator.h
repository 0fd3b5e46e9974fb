#pragma once
// Brings the child's friends into the street or the apartment: each owned friend not busy
// elsewhere gets a view for this place, stands a moment and then wanders. It is also where the
// place's things, the friends' bubbles, the camera's follow and the trips to the other place meet.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "characters/navigator/character_navigator.h"
#include "characters/needs/characters_needs_controller.h"
#include "characters/tasks/tasks_manager.h"
#include "characters/views/blueprint_spawner.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/catalogues/spawn_settings.h"
#include "foundation/names.h"
#include "foundation/save/save_system.h"
#include "characters/camera/camera_controller.h"

namespace town {
class Interaction;
}

namespace characters {

class CharacterBlueprint;
class DragDropTracker;
class StreetCharacterController;

using foundation::BuildingName;
using foundation::CharactersName;

/// The views of the friends in this place, in the order they came.
using KidsOnScene = std::vector<engine::Ref<CharacterBlueprint>>;

class CharacterCreator : public engine::Component {
 public:
  /// After the scene starts: the friends come, then a trip from the other place ends, then the
  /// bubbles show.
  static constexpr float kKidStartDelay = 0.01f;
  static constexpr float kGlobalInteractionDelay = 0.02f;
  static constexpr float kBubblesDelay = 1.0f;
  /// A new friend stands this many whole seconds before its first walk.
  static constexpr int kFirstIdleMin = 3;
  static constexpr int kFirstIdleMax = 5;
  /// A wandering friend stands about instead of walking this often.
  static constexpr float kIdleChance = 0.4f;
  static constexpr float kUrgentIdleMin = 10.0f;
  static constexpr float kUrgentIdleMax = 15.0f;
  static constexpr float kIdleMin = 2.0f;
  static constexpr float kIdleMax = 5.0f;
  /// A friend sent from the other place lands this far from its thing, towards the middle.
  static constexpr float kGlobalArrivalOffset = 2.0f;
  /// Whole seconds between a friend's new suggestions.
  static constexpr int kTaskIntervalMin = 6;
  static constexpr int kTaskIntervalMax = 14;
  /// After a tap on a task here the camera waits, then glides to the thing.
  static constexpr float kInteractionScrollDelay = 0.5f;
  static constexpr float kInteractionScrollSeconds = 1.0f;
  static constexpr float kFollowSeconds = 0.75f;
  /// A followed walker stops after this long and stands still for the second time.
  static constexpr float kFollowStopDelay = 1.0f;
  static constexpr float kFollowIdle = 5.0f;

  struct Settings {
    /// The counters the flying spins and coins aim at.
    engine::Ref<engine::RectTransform> spinCounter;
    engine::Ref<engine::RectTransform> coinCounter;
    engine::Ref<CharacterNavigator> characterNavigator;
    engine::Ref<TasksManager> tasksManager;
    /// Every thing in this place that friends can use.
    std::vector<engine::Ref<town::Interaction>> interactions;
  };

  CharacterCreator() = default;
  explicit CharacterCreator(Settings settings) : settings(std::move(settings)) {}

  void Construct(foundation::SaveSystem& _saveSystem, BlueprintSpawner& _blueprintSpawner, foundation::PrizesInfo& _prizes,
                 CharactersNeedsController& _characterStatesController);

  /// Raised with the object name of a friend whose controller reported a click.
  engine::Event<const std::string&> OnOpenCharWindow;
  /// Raised once the friends of the place have come, with their views.
  engine::Event<const KidsOnScene&> OnCharactersSpawned;

  const KidsOnScene& kidsOnScene() const { return kids; }
  int kidNumber() const { return kidCount; }
  bool boughtCharacters() const { return bought; }
  /// Where friends may appear by the designer's file; each place puts its friends on its own
  /// sidewalks and spots instead.
  const foundation::CharacterSpawnSettings& spawnSettings() const { return spawnSettings_; }
  bool startedFromGlobalInteractionClick() const { return fromGlobalInteraction; }
  const std::vector<engine::Ref<town::Interaction>>& interactions() const { return settings.interactions; }
  engine::RectTransform* spinCounter() const;
  engine::RectTransform* coinCounter() const;
  CharacterNavigator* characterNavigator() const;
  TasksManager* tasksManager() const;
  town::CameraController* cameraController() const;

  // Spawning.
  void InitScene();
  void KidStart();
  void KidSpawn();
  /// Brings one friend in; nothing when it is here already. A friend arriving later (a building's
  /// new resident) refreshes everybody's tasks.
  void CreateCharacter(CharactersName name, bool characterVisibleOnStreet, glm::vec3 position, bool refreshCharacterBubbles = true);
  StreetCharacterController* GetCharacter(CharactersName name) const;
  /// One step of the wander: stand a while or walk somewhere.
  void CharacterReachedDistination(StreetCharacterController& character);
  void OnClickCarHandler(CharacterBlueprint& character);
  void CharacterStartDrag(DragDropTracker& character);
  void ShowInteractionAvailabilitySigns(CharactersName character);
  void HideInteractionAvailabilitySigns();

  // Bubbles, follow and trips to the other place.
  void RefreshBubbles();
  void InitTaskManager();
  void ShowTaskBubbles();
  void ScheduleNewTask(CharacterBlueprint& character);
  /// What the friend's bubbles show now; `force` also reaches a friend inside an interaction.
  void SetTask(CharacterBlueprint& character, bool force);
  void ShowRewardBubble(CharacterBlueprint& character, const foundation::CharacterData& characterData);
  void InteractionBubbleClicked(CharactersName characterName, town::Interaction& interaction);
  void GlobalInteractionBubbleClicked(CharactersName charactersName, const GlobalInteraction& globalInteraction);
  void CheckGlobalInteractionClick();
  void SetCharacterNavigator();
  void FollowCharacter(CharactersName characterName, bool isInScene);
  void GoToCharacterScene(CharactersName character);
  void FollowInNeedCharacter();

  // What the street and the room do their own way.
  virtual int MaxCharacterCount() const { return kMaxCharacterCount; }
  virtual void CameraScrollRangeChanged(float min, float max);
  /// A tap on a building task: the friend plays that building's game.
  virtual void CharacterClicked(CharactersName characterName, BuildingName buildingName);
  virtual glm::vec3 CharacterRandomPosition(int charIndex);
  virtual CharacterBlueprint* CreateCharacter(CharactersName name);
  virtual void ShowConsumabelsCounter(bool show, foundation::ProductType productType);
  virtual void ReceiveBubbleReward(StreetCharacterController& characterController);
  virtual void InitCharacter(CharactersName name, bool characterVisibleInScene, glm::vec3 position);
  virtual void MoveCharacter(StreetCharacterController& character);
  virtual void UpdateSortingLayer(StreetCharacterController& character);
  virtual void CharacterStopDrag(DragDropTracker& character);

 protected:
  static constexpr int kMaxCharacterCount = 15;

  foundation::SaveSystem& saveSystem() const { return *save; }
  BlueprintSpawner& blueprintSpawner() const { return *spawner; }
  foundation::PrizesInfo& prizes() const { return *prizeCatalogue; }
  CharactersNeedsController& characterStatesController() const { return *needs; }
  /// The building value of the active scene: the apartment's or else the town's.
  static BuildingName SceneBuilding();
  /// A whole number of seconds in [min, max] from the seeded generator.
  static int RandomWholeSeconds(int min, int max);

  /// What a friend does when its walk or rest ends: the next step of its wander. Only the callback
  /// handed out last for a friend counts, so a rest planned earlier that is still running out
  /// cannot send the friend off on top of a newer plan.
  std::function<void(StreetCharacterController&)> WanderOn(StreetCharacterController& character);

  /// The collection of a friend's carried prizes after its reward bubble popped: the coins and
  /// spins fly to the counters, are credited and saved, the bubble goes and the friend walks on.
  struct PrizeFlight {
    glm::vec3 coinsTarget{0.0f};
    glm::vec3 spinsTarget{0.0f};
    /// Before anything flies, and once the bubble has gone.
    std::function<void(bool coins)> beforeFlight;
    std::function<void()> afterHide;
  };
  static constexpr float kCreditDelay = 0.5f;
  static constexpr float kHideDelay = 1.0f;
  static constexpr float kWalkOnDelay = 1.0f;
  void CollectCarriedPrizes(StreetCharacterController& characterController, const PrizeFlight& flight);

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  void OnDestroyed() override;

  void WireController(StreetCharacterController& controller, CharacterBlueprint& view);
  void FollowAtSceneStart(const KidsOnScene& spawned);
  glm::vec3 GlobalArrivalPosition(CharactersName name) const;
  town::Interaction* FindInteraction(const std::string& interactionName) const;

  Settings settings;
  engine::Ref<foundation::SaveSystem> save;
  engine::Ref<BlueprintSpawner> spawner;
  engine::Ref<foundation::PrizesInfo> prizeCatalogue;
  engine::Ref<CharactersNeedsController> needs;
  engine::Ref<town::CameraController> cameraController_;
  KidsOnScene kids;
  /// The latest wander plan of each friend, by its controller's handle.
  std::map<uint64_t, uint64_t> wanderPlans;
  foundation::CharacterSpawnSettings spawnSettings_;
  int kidCount = 0;
  bool bought = false;
  bool fromGlobalInteraction = false;
};

}  // namespace characters

// The settings hold the place's things, so whoever makes a creator needs them whole.
#include "characters/interactions/interaction.h"
