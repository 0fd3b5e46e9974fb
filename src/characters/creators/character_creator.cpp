/*
 * Brings the owned friends into the current place, keeps them wandering, and shows their wishes
 * and prizes in bubbles. OnSceneStart sets off three delayed steps: spawning, finishing an
 * interaction picked in the other scene, and filling the bubbles. The friends present are kept in
 * kids, which most lookups go through. Choices that must outlive a scene change travel in
 * SessionData or the save: one creator writes them before the load and the next one reads them.
 * Delayed calls hold handles and test them, since the scene may be gone by the time they run.
 */
#include "characters/creators/character_creator.h"

#include <algorithm>

#include "characters/bubbles/character_reward_bubble.h"
#include "characters/bubbles/interaction_availability_sign.h"
#include "characters/drag/drag_drop_tracker.h"
#include "characters/street/street_character_controller.h"
#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "foundation/random_extensions.h"
#include "foundation/session/session_data.h"
#include "foundation/ui/rewards/animation_collection.h"
#include "engine/render/sprite_renderer.h"
#include "characters/interactions/interaction.h"

namespace characters {
namespace {

using foundation::SessionData;

constexpr const char* kApartmentSceneName = "ApartmentScene";
constexpr const char* kTownSceneName = "TownScene";

// What the creator asks of the place's things.
const std::string& InteractionName(const town::Interaction& interaction) { return interaction.interactionName(); }
glm::vec3 StartingPosition(const town::Interaction& interaction) { return interaction.StartingPosition().position(); }
InteractionAvailabilitySign* AvailabilitySign(const town::Interaction& interaction) { return interaction.availabilitySign(); }

// The controller may sit on the view's own object or on a child, so both are tried; the result is
// null when there is none.
StreetCharacterController* ControllerOf(const CharacterBlueprint& view) {
  if (auto* controller = view.object().Get<StreetCharacterController>()) return controller;
  return view.object().GetInChildren<StreetCharacterController>(true);
}

// Goes the other way from ControllerOf: from a controller's or tracker's object up to the view,
// then down if no parent has one.
CharacterBlueprint* ViewOf(const engine::Object& o) {
  if (auto* view = o.GetInParent<CharacterBlueprint>()) return view;
  return o.GetInChildren<CharacterBlueprint>(true);
}

/// The amount of one currency among the prizes, or -1 when it has none.
int AmountOf(const std::vector<foundation::PrizeModel>& prizes, foundation::ProductType type) {
  // Starting at -1 keeps "no such prize" apart from a prize of 0. The max drops the -1 at the
  // first match: coins of 5 and 3 give 5 and then 8, where plain adding would give 7.
  int amount = -1;
  for (const auto& prize : prizes) {
    if (prize.productType != type) continue;
    amount = std::max(amount, 0) + prize.amount;
  }
  return amount;
}

// Without an active scene the name is empty, which SceneBuilding then treats as the town.
std::string ActiveSceneName() {
  auto& e = engine::Engine::Current();
  return e.hasActiveScene() ? e.activeScene().name() : std::string{};
}

}  // namespace

// Has to run before the delayed start steps, which use the save, the spawner and the needs;
// OnCreated does not touch them.
void CharacterCreator::Construct(foundation::SaveSystem& _saveSystem, BlueprintSpawner& _blueprintSpawner,
                                 foundation::PrizesInfo& _prizes, CharactersNeedsController& _characterStatesController) {
  save = _saveSystem;
  spawner = _blueprintSpawner;
  prizeCatalogue = _prizes;
  needs = _characterStatesController;
}

engine::RectTransform* CharacterCreator::spinCounter() const { return settings.spinCounter.get(); }
engine::RectTransform* CharacterCreator::coinCounter() const { return settings.coinCounter.get(); }
CharacterNavigator* CharacterCreator::characterNavigator() const { return settings.characterNavigator.get(); }
TasksManager* CharacterCreator::tasksManager() const { return settings.tasksManager.get(); }
town::CameraController* CharacterCreator::cameraController() const { return cameraController_.get(); }

BuildingName CharacterCreator::SceneBuilding() {
  return ActiveSceneName() == kApartmentSceneName ? BuildingName::ApartmentScene : BuildingName::TownScene;
}

int CharacterCreator::RandomWholeSeconds(int min, int max) { return engine::Rand().Range(min, max + 1); }

void CharacterCreator::OnCreated() {
  // Read once at creation. FollowAtSceneStart uses it to leave the camera alone when the session
  // already has bought friends.
  bought = !SessionData::Instance().BoughtCharacters.empty();
  if (engine::Camera* camera = engine::Camera::main()) cameraController_ = camera->object().Get<town::CameraController>();
  // Covers both a scene without a main camera and a main camera that carries no controller.
  if (!cameraController_) cameraController_ = scene().FindObjectOfType<town::CameraController>(true);
  if (cameraController_) cameraController_->OnScrollRangeChange.Add(*this, &CharacterCreator::CameraScrollRangeChanged);
}

void CharacterCreator::OnSceneStart() { InitScene(); }

void CharacterCreator::InitScene() {
  // Subscribed before the spawn is scheduled, because KidSpawn raises this event once and a later
  // listener would miss it.
  OnCharactersSpawned.Add(*this, &CharacterCreator::FollowAtSceneStart);
  engine::Ref<CharacterCreator> self(this);
  engine::tween::DelayedCall(kKidStartDelay, [self] { self.IfAlive([](CharacterCreator& c) { c.KidStart(); }); });
  engine::tween::DelayedCall(kGlobalInteractionDelay, [self] { self.IfAlive([](CharacterCreator& c) { c.CheckGlobalInteractionClick(); }); });
  engine::tween::DelayedCall(kBubblesDelay, [self] { self.IfAlive([](CharacterCreator& c) { c.RefreshBubbles(); }); });
}

void CharacterCreator::KidStart() {
  kidCount = static_cast<int>(saveSystem().userData.characters.size());
  KidSpawn();
}

// Picks who comes, places them, then announces them. The event and the navigator come after the
// loop because both need the finished kids list.
void CharacterCreator::KidSpawn() {
  SessionData& session = SessionData::Instance();
  // Noted while the session still holds the name, since CheckGlobalInteractionClick clears it.
  // FollowAtSceneStart reads the flag later.
  fromGlobalInteraction = !session.GlobalInteractionClicked.empty();

  // Each friend gets a random key and they come in the keys' order, so the spread changes each time.
  std::vector<std::pair<uint64_t, CharactersName>> keyed;
  for (const foundation::CharacterData& data : saveSystem().userData.characters) keyed.emplace_back(engine::Rand().Next() >> 1, data.name);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // The cut comes before the CanSpawnCharacter test, and a refused friend is not replaced. With
  // ten owned and a cap of six, the six lowest keys stay; if two of those are refused, four come.
  if (static_cast<int>(keyed.size()) > MaxCharacterCount()) keyed.resize(static_cast<size_t>(MaxCharacterCount()));

  BuildingName place = SceneBuilding();
  engine::log::Info("Friends come into {}", foundation::Name(place));
  int spawned = 0;
  for (auto& [key, name] : keyed) {
    if (spawned >= kidCount) break;
    ++spawned;
    if (!saveSystem().CanSpawnCharacter(name, place)) continue;
    // The FindInteraction test is what allows GlobalArrivalPosition to use the result without a
    // check. Everyone else gets a place by the number of friends already in, not by the place in
    // the shuffled list.
    glm::vec3 position = fromGlobalInteraction && name == session.ActiveCharacter && FindInteraction(session.GlobalInteractionClicked)
                             ? GlobalArrivalPosition(name)
                             : CharacterRandomPosition(static_cast<int>(kids.size()));
    // No bubble refresh for single friends here: RefreshBubbles does it for all of them in its own
    // delayed step.
    CreateCharacter(name, true, position, false);
  }
  OnCharactersSpawned(kids);
  SetCharacterNavigator();
}

// Puts the friend beside the interaction on the side nearer x 0. With an offset of 2, an
// interaction at 10 gives 8 and one at -10 gives -8; one at exactly 0 gives 2. The interaction
// must exist.
glm::vec3 CharacterCreator::GlobalArrivalPosition(CharactersName /*name*/) const {
  glm::vec3 p = StartingPosition(*FindInteraction(SessionData::Instance().GlobalInteractionClicked));
  p.x += p.x > 0.0f ? -kGlobalArrivalOffset : kGlobalArrivalOffset;
  return p;
}

town::Interaction* CharacterCreator::FindInteraction(const std::string& interactionName) const {
  for (const auto& interaction : settings.interactions) {
    if (interaction && InteractionName(*interaction) == interactionName) return interaction.get();
  }
  return nullptr;
}

// Adds a friend who is not here yet; a second call for the same name does nothing. When the friend
// is not to be seen on the street, no view is made, but InitCharacter still runs so that an
// override can act on it.
void CharacterCreator::CreateCharacter(CharactersName name, bool characterVisibleOnStreet, glm::vec3 position,
                                       bool refreshCharacterBubbles) {
  if (GetCharacter(name)) return;
  CharacterBlueprint* view = characterVisibleOnStreet ? CreateCharacter(name) : nullptr;
  // Must come before InitCharacter, which finds the view by searching kids.
  if (view) kids.emplace_back(view);
  InitCharacter(name, characterVisibleOnStreet, position);
  if (!view) return;
  view->object().SetParent(&object());
  view->object().SetActive(true);
  StreetCharacterController* controller = ControllerOf(*view);
  if (!controller) return;
  // Wired before the first move, so that events raised by that move already have their listeners.
  WireController(*controller, *view);
  MoveCharacter(*controller);
  // The first idle ends in WanderOn, which leads to CharacterReachedDistination and so starts the
  // wander loop.
  controller->StayIdle(static_cast<float>(RandomWholeSeconds(kFirstIdleMin, kFirstIdleMax)), WanderOn(*controller));
  if (refreshCharacterBubbles) {
    InitTaskManager();
    ShowTaskBubbles();
  }
}

// Connects a friend's events to the creator. The reward click locks the camera through
// UIStateHandler(true); the matching false comes in CollectCarriedPrizes once the bubble is
// hidden, so a way of handing out rewards that skips that method has to unlock it itself.
void CharacterCreator::WireController(StreetCharacterController& controller, CharacterBlueprint& /*view*/) {
  controller.OnClick.Add(*this, &CharacterCreator::OnClickCarHandler);
  controller.OnSortingLayerChange.Add(*this, &CharacterCreator::UpdateSortingLayer);
  controller.characterOnGround.Add(*this, &CharacterCreator::CharacterReachedDistination);
  controller.OnRewardBubbleClicked.Add(*this, [this] {
    // No scrolling while the prizes fly.
    if (cameraController_) cameraController_->UIStateHandler(true);
  });
  DragDropTracker* tracker = controller.dragTracker.get();
  if (!tracker) tracker = controller.object().Get<DragDropTracker>();
  if (tracker) {
    tracker->OnStartDragHandler.Add(*this, &CharacterCreator::CharacterStartDrag);
    tracker->OnStopDragHandler.Add(*this, &CharacterCreator::CharacterStopDrag);
  }
  if (controller.rewardBubble) {
    controller.rewardBubble->OnBubblePopped.Add(*this, [this, c = engine::Ref<StreetCharacterController>(&controller)] {
      c.IfAlive([this](StreetCharacterController& alive) { ReceiveBubbleReward(alive); });
    });
  }
}

// Null means either that the friend is not in this scene or that its view has no controller.
StreetCharacterController* CharacterCreator::GetCharacter(CharactersName name) const {
  for (const auto& view : kids) {
    if (view && view->CharacterName() == name) return ControllerOf(*view);
  }
  return nullptr;
}

// Decides what a friend does next, after a walk or after an idle. For a roll between 0 and 1 and a
// kIdleChance of 0.3, rolls above 0.7 make it wait, with a different range of seconds when its
// need is urgent; otherwise it walks on.
void CharacterCreator::CharacterReachedDistination(StreetCharacterController& character) {
  if (engine::Rand().Value() > 1.0f - kIdleChance) {
    CharactersName name = character.characterBlueprint ? character.characterBlueprint->CharacterName() : CharactersName::None;
    bool urgent = characterStatesController().GetCurrentCharacterState(name) == CharacterState::RequiringSomethingUrgent;
    float t = urgent ? engine::Rand().Range(kUrgentIdleMin, kUrgentIdleMax) : engine::Rand().Range(kIdleMin, kIdleMax);
    character.StayIdle(t, WanderOn(character));
    return;
  }
  MoveCharacter(character);
}

// Gives the callback that ends an idle, and makes any earlier one for the same friend void. If an
// idle holds plan 1 and FollowCharacter starts another with plan 2, the first callback finds 2 and
// stops; otherwise two wander loops would drive one friend.
std::function<void(StreetCharacterController&)> CharacterCreator::WanderOn(StreetCharacterController& character) {
  const engine::HandleId id = character.handleId();
  // Slot in the high half, generation in the low: slot 3, generation 2 gives 12884901890. With the
  // generation in the key, a later object in the same slot does not inherit the old plans.
  const uint64_t key = (static_cast<uint64_t>(id.slot) << 32) | id.generation;
  const uint64_t plan = ++wanderPlans[key];
  return [self = engine::Ref<CharacterCreator>(this), key, plan](StreetCharacterController& c) {
    // The handle is tested first because the plan table belongs to the creator.
    if (!self || self->wanderPlans[key] != plan) return;
    self->CharacterReachedDistination(c);
  };
}

void CharacterCreator::OnClickCarHandler(CharacterBlueprint& character) {
  if (OnOpenCharWindow.count() > 0) OnOpenCharWindow(character.object().name());
}

void CharacterCreator::CharacterStartDrag(DragDropTracker& character) {
  if (CharacterBlueprint* view = ViewOf(character.object())) ShowInteractionAvailabilitySigns(view->CharacterName());
}

// Interactions that refuse the friend get their sign too; Show is told whether this one would
// accept.
void CharacterCreator::ShowInteractionAvailabilitySigns(CharactersName character) {
  for (const auto& interaction : settings.interactions) {
    if (!interaction) continue;
    if (InteractionAvailabilitySign* sign = AvailabilitySign(*interaction)) sign->Show(interaction->CanInitiateWithCharacter(character));
  }
}

void CharacterCreator::HideInteractionAvailabilitySigns() {
  for (const auto& interaction : settings.interactions) {
    if (!interaction) continue;
    if (InteractionAvailabilitySign* sign = AvailabilitySign(*interaction)) sign->Hide();
  }
}

void CharacterCreator::OnDestroyed() {
  for (const auto& view : kids) {
    if (!view) continue;
    if (StreetCharacterController* controller = ControllerOf(*view)) controller->OnClick.Remove(*this, &CharacterCreator::OnClickCarHandler);
  }
}

// Runs the whole reward in timed steps: the prizes fly at once, the save is credited after
// kCreditDelay, the bubble hides and the camera unlocks kHideDelay later, and the friend walks on
// after kWalkOnDelay more. The amounts are worked out up front and copied into the credit step, so
// it does not read the bubble again.
void CharacterCreator::CollectCarriedPrizes(StreetCharacterController& characterController, const PrizeFlight& flight) {
  CharacterRewardBubble* bubble = characterController.rewardBubble.get();
  if (!bubble) return;
  engine::SpriteRenderer& picture = bubble->ShownRenderer();
  int coins = AmountOf(bubble->prizeModels, foundation::ProductType::Coins);
  int spins = AmountOf(bubble->prizeModels, foundation::ProductType::Spin);
  if (flight.beforeFlight) flight.beforeFlight(coins > 0);
  engine::Object* parent = picture.object().parent() ? picture.object().parent() : &picture.object();
  glm::vec3 from = picture.transform().position();
  // Skips amounts of 0 and the -1 that stands for none. A child of the bubble with the icon's name
  // is the flying picture; without one, the shown picture is used.
  auto fly = [&](const char* icon, int amount, glm::vec3 to, engine::RectTransform* counter) {
    if (amount <= 0) return;
    engine::Object* item = bubble->object().Find(icon);
    foundation::AnimationCollection::Animate(item ? *item : picture.object(), *parent, amount, from, to,
                                             counter ? &counter->object() : nullptr, 0.0f);
  };
  fly("Coins", coins, flight.coinsTarget, coinCounter());
  fly("Spins", spins, flight.spinsTarget, spinCounter());
  // Comes after the flights are started, since they take their picture and starting point from the
  // bubble.
  bubble->HidePrize();

  CharactersName name = characterController.characterBlueprint ? characterController.characterBlueprint->CharacterName() : CharactersName::None;
  engine::Ref<CharacterCreator> self(this);
  engine::Ref<StreetCharacterController> controller(&characterController);
  // Needs the creator but not the friend, so the prizes are credited even if the friend has gone.
  // If the creator itself is gone, nothing is credited and nothing is taken off the friend's
  // record either.
  engine::tween::DelayedCall(kCreditDelay, [self, name, coins, spins] {
    if (!self) return;
    foundation::SaveSystem& save = self->saveSystem();
    // Written with the prizes taken off the friend, in the same call.
    if (coins > 0) save.userData.ChangeCoins(coins);
    if (spins > 0) save.userData.ChangeSpin(spins);
    save.RemovePrizesFromCharacter(name);
  });
  // The camera is unlocked even when the friend no longer exists; otherwise it would stay locked
  // from the reward click.
  engine::tween::DelayedCall(kCreditDelay + kHideDelay, [self, controller, afterHide = flight.afterHide] {
    if (controller && controller->rewardBubble) controller->rewardBubble->HideBubble();
    if (!self) return;
    if (self->cameraController()) self->cameraController()->UIStateHandler(false);
    if (afterHide) afterHide();
  });
  engine::tween::DelayedCall(kCreditDelay + kHideDelay + kWalkOnDelay, [self, controller] {
    if (!self || !controller) return;
    // The prizes have left the save by now, so SetTask goes on to the friend's need and does not
    // raise the reward bubble again.
    if (CharacterBlueprint* view = controller->characterBlueprint.get()) self->SetTask(*view, false);
    self->MoveCharacter(*controller);
  });
}

// The base behaviour of what the street and the room do their own way.

void CharacterCreator::CameraScrollRangeChanged(float /*min*/, float /*max*/) {}

glm::vec3 CharacterCreator::CharacterRandomPosition(int /*charIndex*/) { return glm::vec3{0.0f}; }

// This base asks for the town's view whichever scene is active.
CharacterBlueprint* CharacterCreator::CreateCharacter(CharactersName name) {
  return blueprintSpawner().SetCharacter(BuildingName::TownScene, name);
}

void CharacterCreator::ShowConsumabelsCounter(bool /*show*/, foundation::ProductType /*productType*/) {}

void CharacterCreator::ReceiveBubbleReward(StreetCharacterController& /*characterController*/) {}

// Moves the controller's object when there is one, because it may be a child of the view. A friend
// without a view in kids is left alone.
void CharacterCreator::InitCharacter(CharactersName name, bool /*characterVisibleInScene*/, glm::vec3 position) {
  for (const auto& view : kids) {
    if (!view || view->CharacterName() != name) continue;
    StreetCharacterController* controller = ControllerOf(*view);
    (controller ? controller->transform() : view->transform()).SetPosition(position);
    return;
  }
}

// With this empty base a friend that does not idle simply stays put. The wander loop picks up
// again when an override's walk raises characterOnGround.
void CharacterCreator::MoveCharacter(StreetCharacterController& /*character*/) {}

void CharacterCreator::UpdateSortingLayer(StreetCharacterController& /*character*/) {}

void CharacterCreator::CharacterStopDrag(DragDropTracker& /*character*/) { HideInteractionAvailabilitySigns(); }

// Bubbles, follow and trips to the other place.

void CharacterCreator::RefreshBubbles() {
  InitTaskManager();
  ShowTaskBubbles();
}

// Collects the tasks from three sources: the buildings, the enabled interactions paired with the
// friends present, and the interactions of the other scene. The friends' regular task updates are
// started last, when all of these are in place.
void CharacterCreator::InitTaskManager() {
  TasksManager* tasks = settings.tasksManager.get();
  if (!tasks) return;
  tasks->InitBuildingTasks([self = engine::Ref<CharacterCreator>(this)](CharactersName c, BuildingName b) {
    self.IfAlive([&](CharacterCreator& creator) { creator.CharacterClicked(c, b); });
  });
  for (const auto& interaction : settings.interactions) {
    if (!interaction || !interaction->isActiveAndEnabled()) continue;
    for (const auto& view : kids) {
      if (!view) continue;
      auto task = tasks->AddInteractionTask(view->CharacterName(), *interaction);
      if (task) task->onClick.Add(*this, &CharacterCreator::InteractionBubbleClicked);
    }
  }
  std::vector<CharactersName> names;
  for (const auto& view : kids) {
    if (view) names.push_back(view->CharacterName());
  }
  for (const auto& task : tasks->InitGlobalInteractionTasks(names)) {
    if (task) task->onClick.Add(*this, &CharacterCreator::GlobalInteractionBubbleClicked);
  }
  for (const auto& view : kids) {
    if (view) ScheduleNewTask(*view);
  }
}

void CharacterCreator::ShowTaskBubbles() {
  // Goes through a copy of the list, so a change to kids while the tasks are being set cannot
  // upset the loop.
  for (const auto& view : KidsOnScene(kids)) {
    if (view) SetTask(*view, false);
  }
}

// Sets a task now and books itself again after a new random interval. The chain ends by itself
// once the creator or the friend is gone.
void CharacterCreator::ScheduleNewTask(CharacterBlueprint& character) {
  SetTask(character, false);
  engine::Ref<CharacterCreator> self(this);
  engine::Ref<CharacterBlueprint> view(&character);
  engine::tween::DelayedCall(static_cast<float>(RandomWholeSeconds(kTaskIntervalMin, kTaskIntervalMax)), [self, view] {
    if (self && view) self->ScheduleNewTask(*view);
  });
}

// Chooses what the friend's bubble shows. Carried prizes come first, and while the reward bubble
// is up no need is shown, not even with force. Next comes a running interaction, which force does
// override. A missing task manager leads to a null task, and the need values are still passed on.
void CharacterCreator::SetTask(CharacterBlueprint& character, bool force) {
  StreetCharacterController* controller = ControllerOf(character);
  if (!controller) return;
  CharactersName name = character.CharacterName();
  const auto& owned = saveSystem().userData.characters;
  auto record = std::find_if(owned.begin(), owned.end(), [name](const foundation::CharacterData& d) { return d.name == name; });
  if (record != owned.end() && !record->carriedPrizes.empty()) ShowRewardBubble(character, *record);
  if (controller->rewardBubble && controller->rewardBubble->IsShown) return;
  if (controller->HasActiveInteraction() && !force) return;
  CharacterNeedType need = characterStatesController().GetCurrentRequiredNeed(name);
  std::shared_ptr<TaskInfo> task = settings.tasksManager ? settings.tasksManager->GetTask(name, need) : nullptr;
  controller->UpdateNeedsStates(task.get(), characterStatesController().GetCharacterNeedsValues(name));
}

// Prize ids missing from the catalogue are logged and left out, and the remaining prizes are still
// shown.
void CharacterCreator::ShowRewardBubble(CharacterBlueprint& character, const foundation::CharacterData& characterData) {
  std::vector<foundation::PrizeModel> prizeModels;
  for (const std::string& id : characterData.carriedPrizes) {
    if (const foundation::PrizeModel* prize = prizes().GetPrizeData(id)) {
      prizeModels.push_back(*prize);
    } else {
      engine::log::Warning("{} carries a prize {} the prize catalogue does not know", foundation::Name(characterData.name), id);
    }
  }
  StreetCharacterController* controller = ControllerOf(character);
  if (controller && controller->rewardBubble) controller->rewardBubble->Show(std::move(prizeModels));
}

// The friend and the building are put into the save data before the load, because this creator may
// not outlast it.
void CharacterCreator::CharacterClicked(CharactersName characterName, BuildingName buildingName) {
  saveSystem().userData.gameData.gameCharacter = characterName;
  saveSystem().userData.gameData.gameBuilding = buildingName;
  engine::LoadScene(std::string(foundation::Name(buildingName)));
}

void CharacterCreator::InteractionBubbleClicked(CharactersName characterName, town::Interaction& interaction) {
  StreetCharacterController* controller = GetCharacter(characterName);
  if (!controller) return;
  StartRoutine(controller->SimulateIntetracionDragDrop(interaction));
  engine::Ref<town::Interaction> target(&interaction);
  // The camera is copied as a handle, so the later scroll does not depend on the creator still
  // being there.
  engine::Ref<town::CameraController> camera = cameraController_;
  engine::tween::DelayedCall(kInteractionScrollDelay, [target, camera] {
    if (target && camera) camera->ScrollTo(target->transform().position().x, kInteractionScrollSeconds, {}, false);
  });
}

// Stores the choice and loads the scene the interaction belongs to. There the new creator's
// KidSpawn places the friend near it, and CheckGlobalInteractionClick plays it.
void CharacterCreator::GlobalInteractionBubbleClicked(CharactersName charactersName, const GlobalInteraction& globalInteraction) {
  engine::log::Info("Global Interaction {} Clicked, For Character {}", globalInteraction.interactionName, foundation::Name(charactersName));
  std::string target(foundation::Name(globalInteraction.sceneName));
  if (ActiveSceneName() == target) {
    engine::log::Info("Global Interaction Clicked from the same scene it's in!!, this is not supposed to happen!!");
    return;
  }
  SessionData& session = SessionData::Instance();
  session.GlobalInteractionClicked = globalInteraction.interactionName;
  session.ActiveCharacter = charactersName;
  engine::LoadScene(target);
}

void CharacterCreator::CheckGlobalInteractionClick() {
  SessionData& session = SessionData::Instance();
  if (session.GlobalInteractionClicked.empty()) return;
  town::Interaction* interaction = FindInteraction(session.GlobalInteractionClicked);
  StreetCharacterController* controller = GetCharacter(session.ActiveCharacter);
  // Cleared after the lookup, which needs the name, but before the checks, so a choice that cannot
  // be carried out is dropped and not tried again at the next scene start.
  session.GlobalInteractionClicked.clear();
  if (!interaction || !controller) {
    engine::log::Info("the clicked interaction and/or the character from the other scene is not found in this scene");
    return;
  }
  if (cameraController_) cameraController_->ScrollTo(controller->transform().position().x, 0.0f, {}, false);
  StartRoutine(controller->SimulateIntetracionDragDrop(*interaction));
}

void CharacterCreator::SetCharacterNavigator() {
  CharacterNavigator* navigator = settings.characterNavigator.get();
  if (!navigator) return;
  // Taken off before it is added, so that calling this method again does not leave two handlers
  // for one click.
  navigator->onCharacterClick.Remove(*this, &CharacterCreator::FollowCharacter);
  navigator->onCharacterClick.Add(*this, &CharacterCreator::FollowCharacter);
  CharacterPlaces places;
  auto listed = [&places](CharactersName name) {
    return std::any_of(places.begin(), places.end(), [name](const auto& p) { return p.first == name; });
  };
  // Friends in the scene are listed first with true, then the other owned ones with false. Owning
  // A, B and C with only B here gives B true, A false, C false. The listed test keeps B from
  // appearing twice.
  for (const auto& view : kids) {
    if (view && !listed(view->CharacterName())) places.emplace_back(view->CharacterName(), true);
  }
  for (const foundation::CharacterData& data : saveSystem().userData.characters) {
    if (!listed(data.name)) places.emplace_back(data.name, false);
  }
  if (places.empty()) {
    navigator->object().SetActive(false);
    return;
  }
  navigator->object().SetActive(true);
  navigator->SetCharacters(places);
}

// Decides whom the camera follows first. A friend picked in the navigator of the other scene wins,
// and the pick is cleared so that it counts once. Otherwise, nobody is followed after a trip for
// an interaction or when friends were bought in this session.
void CharacterCreator::FollowAtSceneStart(const KidsOnScene& /*spawned*/) {
  SessionData& session = SessionData::Instance();
  if (session.ClickedCharacterFromNavigator != CharactersName::None) {
    FollowCharacter(session.ClickedCharacterFromNavigator, true);
    session.ClickedCharacterFromNavigator = CharactersName::None;
    return;
  }
  if (fromGlobalInteraction || bought) return;
  engine::log::Info("Follwing character");
  FollowInNeedCharacter();
}

void CharacterCreator::FollowInNeedCharacter() {
  std::vector<CharactersName> names;
  for (const auto& view : kids) {
    if (view) names.push_back(view->CharacterName());
  }
  // The shuffle makes the choice random among friends in the same state, while the loop below
  // keeps the order of states: with A free and B and C urgent, either B or C is followed. Friends
  // in any other state are passed over.
  foundation::RandomExtensions::Shuffle(names);
  for (CharacterState wanted : {CharacterState::RequiringSomethingUrgent, CharacterState::InInteraction, CharacterState::Free}) {
    for (CharactersName name : names) {
      if (characterStatesController().GetCurrentCharacterState(name) == wanted) {
        FollowCharacter(name, true);
        return;
      }
    }
  }
}

// Scrolls to a friend in this scene, or loads the other scene for one who is not. A friend facing
// left or right and without an interaction is also stopped a little later, so that it does not
// walk out of view.
void CharacterCreator::FollowCharacter(CharactersName characterName, bool isInScene) {
  if (!isInScene) {
    GoToCharacterScene(characterName);
    return;
  }
  StreetCharacterController* controller = GetCharacter(characterName);
  if (!controller) return;
  if (cameraController_) cameraController_->ScrollTo(controller->transform().position().x, kFollowSeconds, {}, false);
  CharacterBlueprint* view = controller->characterBlueprint.get();
  if (!view) view = ViewOf(controller->object());
  if (!view) return;
  auto facing = view->CharacterOrientation();
  bool walking = facing == CharacterBlueprint::Orientation::Left || facing == CharacterBlueprint::Orientation::Right;
  if (!walking || controller->HasActiveInteraction()) return;
  engine::Ref<CharacterCreator> self(this);
  engine::Ref<StreetCharacterController> followed(controller);
  engine::tween::DelayedCall(kFollowStopDelay, [self, followed] {
    // A friend that began crossing meanwhile crosses on: stopping it would leave the road shut.
    if (!self || !followed || followed->IsCrossingRoad()) return;
    // The walk's tweens have to go, or the friend would keep moving while idle. The new WanderOn
    // also silences an older idle's callback.
    engine::tween::CancelAll(followed->object());
    followed->StayIdle(kFollowIdle, self->WanderOn(*followed));
  });
}

// The name is stored before the load so that FollowAtSceneStart finds it on the other side. From
// the town this leads to the apartment, and from any other scene to the town.
void CharacterCreator::GoToCharacterScene(CharactersName character) {
  SessionData::Instance().ClickedCharacterFromNavigator = character;
  engine::LoadScene(ActiveSceneName() == kTownSceneName ? kApartmentSceneName : kTownSceneName);
}

}  // namespace characters
