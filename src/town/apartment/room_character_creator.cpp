/*
 * Runs the apartment: it measures the areas where friends may walk and be dragged, shows the
 * unlocked furniture, places the friends and stages a new friend's arrival. Scene start measures
 * first, because the camera limits, drag limits and random positions all read those corner values.
 * After that, control arrives through events: drops send a friend back to the floor and into the
 * walking depth, and collected rewards fly to the counters. The arrival is a routine with several
 * waits and checks after each that its objects still exist.
 */
#include "town/apartment/room_character_creator.h"

#include <algorithm>
#include <array>
#include <limits>

#include "characters/bubbles/character_reward_bubble.h"
#include "characters/drag/drag_drop_tracker.h"
#include "characters/street/room_character_controller.h"
#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "foundation/save/save_system.h"
#include "foundation/services/analytics_logger.h"
#include "foundation/services/in_app_review.h"
#include "characters/camera/camera_controller.h"

namespace characters {
namespace {

constexpr const char* kTownSceneName = "TownScene";
constexpr const char* kScreenName = "ApartmentScene";

/// The smallest and largest corner of a marking picture's rectangle, in the room.
std::pair<glm::vec3, glm::vec3> AreaBounds(const engine::SpriteRenderer& area) {
  glm::vec2 lo{0.0f};
  glm::vec2 hi{0.0f};
  area.LocalBounds(lo, hi);
  const std::array<glm::vec3, 4> corners = {glm::vec3{lo.x, lo.y, 0}, glm::vec3{hi.x, lo.y, 0}, glm::vec3{lo.x, hi.y, 0},
                                            glm::vec3{hi.x, hi.y, 0}};
  // The extremes start reversed, so the first corner replaces both. `lowest()` is needed because
  // `min()` is the smallest positive float, which would beat corners at negative coordinates.
  glm::vec3 min{std::numeric_limits<float>::max()};
  glm::vec3 max{std::numeric_limits<float>::lowest()};
  for (glm::vec3 corner : corners) {
    // All four corners are transformed because a turned picture swaps its axes. One lying flat,
    // from (-5, -2) to (5, 2) around the room's origin, spans x -5 to 5 and z -2 to 2.
    glm::vec3 p = area.transform().TransformPoint(corner);
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  return {min, max};
}

// The nearest match wins: the object itself, then its parents, then its children.
StreetCharacterController* ControllerOn(const engine::Object& o) {
  if (auto* c = o.Get<StreetCharacterController>()) return c;
  if (auto* c = o.GetInParent<StreetCharacterController>()) return c;
  return o.GetInChildren<StreetCharacterController>(true);
}

}  // namespace

glm::vec3 RoomCharacterSpawnerSettings::CharacterPosition() const {
  return characterPositionTransform ? characterPositionTransform->transform().position() : glm::vec3{0.0f};
}

engine::AudioSource* RoomCharacterSpawnerSettings::AudioSource() const {
  return characterPositionTransform ? characterPositionTransform->Get<engine::AudioSource>() : nullptr;
}

void RoomCharacterCreator::OnSceneStart() {
  // The area pictures are only markers; they are hidden, yet MeasureAreas can still read their
  // bounds.
  if (settings.charactersMoveArea) settings.charactersMoveArea->SetEnabled(false);
  if (settings.charactersDragArea) settings.charactersDragArea->SetEnabled(false);
  // The game's logic runs at a fixed 60 ticks a second everywhere, so the room asks nothing more.
  MeasureAreas();
  if (settings.backButton) settings.backButton->SetActive(true);
  if (settings.draggablesRoot) settings.draggablesRoot->SetActive(true);
  UnlockFurniture();
  if (settings.backgroundObjectsRoot) settings.backgroundObjectsRoot->SetActive(true);
  if (cameraController()) {
    // The scroll range is the drag area cut by the same inset at both ends.
    cameraController()->SetMinMaxScroll(charactersDragAreaMinValues.x + kScrollInset, charactersDragAreaMaxValues.x - kScrollInset);
  }
  // Subscribed before InitScene, so friends that it spawns already get their drag limits.
  OnCharactersSpawned.Add(*this, [this](const KidsOnScene& spawned) {
    for (const auto& view : spawned) {
      if (!view) continue;
      if (StreetCharacterController* controller = ControllerOn(view->object())) GiveDragLimits(*controller);
    }
  });
  InitScene();
  if (foundation::InAppReview* review = foundation::InAppReview::Instance()) review->Show();
  foundation::AnalyticsLogger::LogScreenName(kScreenName);
}

// An area that is not set leaves its corner values as they were.
void RoomCharacterCreator::MeasureAreas() {
  if (settings.charactersMoveArea) std::tie(charactersMoveAreaMinValues, charactersMoveAreaMaxValues) = AreaBounds(*settings.charactersMoveArea);
  if (settings.charactersDragArea) std::tie(charactersDragAreaMinValues, charactersDragAreaMaxValues) = AreaBounds(*settings.charactersDragArea);
}

void RoomCharacterCreator::UnlockFurniture() {
  // The list is rebuilt from nothing, so a repeated call does not list a locked piece twice. A
  // piece without an id counts as unlocked.
  lockedDraggableObjects.clear();
  for (const auto& piece : settings.draggedObjects) {
    if (!piece) continue;
    bool unlocked = piece->Id().empty() || saveSystem().IsApartementPrizeUnlocked(piece->Id());
    piece->object().SetActive(unlocked);
    if (!unlocked) lockedDraggableObjects.push_back(piece);
  }
}

void RoomCharacterCreator::GiveDragLimits(StreetCharacterController& controller) const {
  // Only the room's kind of controller has these limits; another kind is left alone.
  if (auto* room = dynamic_cast<RoomCharacterController*>(&controller)) {
    room->minDragPosition = charactersDragAreaMinValues;
    room->maxDragPosition = charactersDragAreaMaxValues;
  }
}

float RoomCharacterCreator::RandomDepth() const {
  return engine::Rand().Range(charactersMoveAreaMinValues.z, charactersMoveAreaMaxValues.z);
}

// Friends are spread from the left edge in equal steps, with a random depth. For a width of 12 and
// four friends, indices 0 to 3 stand 0, 3, 6 and 9 from the edge. The count is capped at the
// room's maximum, and with no saved friends the left edge is used, which avoids dividing by zero.
glm::vec3 RoomCharacterCreator::CharacterRandomPosition(int charIndex) {
  int n = std::min(kRoomMaxCharacterCount, static_cast<int>(saveSystem().userData.characters.size()));
  float width = charactersMoveAreaMaxValues.x - charactersMoveAreaMinValues.x;
  float x = charactersMoveAreaMinValues.x + (n > 0 ? width / static_cast<float>(n) * static_cast<float>(charIndex) : 0.0f);
  return {x, 0.0f, RandomDepth()};
}

CharacterBlueprint* RoomCharacterCreator::CreateCharacter(CharactersName name) {
  return blueprintSpawner().SetCharacter(BuildingName::ApartmentScene, name);
}

void RoomCharacterCreator::InitCharacter(CharactersName name, bool characterVisibleInScene, glm::vec3 position) {
  CharacterCreator::InitCharacter(name, characterVisibleInScene, position);
  if (StreetCharacterController* controller = GetCharacter(name)) {
    // The same friend can pass here more than once, as in CreateCharacterFirstTime; removing first
    // keeps a drop from calling ReturnToFloor twice.
    controller->OnCharacterDrop.Remove(*this, &RoomCharacterCreator::ReturnToFloor);
    controller->OnCharacterDrop.Add(*this, &RoomCharacterCreator::ReturnToFloor);
  }
}

void RoomCharacterCreator::MoveCharacter(StreetCharacterController& character) {
  // A friend showing a reward or busy with an interaction must stay where it is, so no walk
  // begins.
  if ((character.rewardBubble && character.rewardBubble->IsShown) || character.HasActiveInteraction()) return;
  float r = engine::Rand().Value();
  // One random fraction picks x across the walking area: from -6 to 6, a value of 0.75 gives 3.
  glm::vec3 to{charactersMoveAreaMinValues.x + (charactersMoveAreaMaxValues.x - charactersMoveAreaMinValues.x) * r, 0.0f, RandomDepth()};
  character.WalkTo(to, kWalkSpeed, WanderOn(character));
}

void RoomCharacterCreator::ReturnToFloor(StreetCharacterController& character) {
  // Only the height is animated down to 0; x and z stay as the drop left them.
  engine::tween::MoveY(character.transform(), 0.0f, kFloorFallSeconds).Ease(engine::Ease::InCubic);
  HideInteractionAvailabilitySigns();
}

void RoomCharacterCreator::CharacterStopDrag(DragDropTracker& character) {
  CharacterCreator::CharacterStopDrag(character);
  StreetCharacterController* controller = ControllerOn(character.object());
  if (!controller || controller->HasActiveInteraction()) return;
  if (controller->rewardBubble && controller->rewardBubble->IsShown) return;
  // Only the depth is pulled into the walking area; x stays where the child let go. The checks
  // above leave a friend in an interaction or with a shown reward untouched.
  ClampCharacter(*controller, false, true);
}

void RoomCharacterCreator::ClampCharacter(StreetCharacterController& character, bool clampX, bool clampZ) {
  glm::vec3 p = character.transform().position();
  if (clampX) p.x = std::clamp(p.x, charactersMoveAreaMinValues.x, charactersMoveAreaMaxValues.x);
  if (clampZ) p.z = std::clamp(p.z, charactersMoveAreaMinValues.z, charactersMoveAreaMaxValues.z);
  character.transform().SetPosition(p);
}

void RoomCharacterCreator::ReceiveBubbleReward(StreetCharacterController& characterController) {
  // The counters sit on the screen's overlay: the prizes fly to the room's point behind each.
  auto behind = [](engine::RectTransform* counter) {
    engine::Camera* camera = engine::Camera::main();
    if (!counter || !camera) return glm::vec3{0.0f};
    glm::vec3 screen = counter->transform().position();
    return camera->ScreenToWorldPoint({screen.x, screen.y, kCounterDepth});
  };
  PrizeFlight flight;
  flight.coinsTarget = behind(coinCounter());
  flight.spinsTarget = behind(spinCounter());
  // The callbacks run later in the flight, so they hold a handle and test it, in case the counter
  // is gone by then.
  engine::Ref<engine::RectTransform> coins(coinCounter());
  // The counter is switched on only when there are coins to receive, but afterHide switches it off
  // in either case.
  flight.beforeFlight = [coins](bool anyCoins) {
    if (anyCoins && coins) coins->object().SetActive(true);
  };
  flight.afterHide = [coins] {
    if (coins) coins->object().SetActive(false);
  };
  CollectCarriedPrizes(characterController, flight);
}

// An unknown friend gets the first spot and a logged error; null comes back only when there are no
// spots at all.
const RoomCharacterSpawnerSettings* RoomCharacterCreator::GetRoomCharacterSpawnerSettings(CharactersName charactersName) const {
  const auto& spots = settings.charactersSpawnerSettings;
  if (spots.empty()) return nullptr;
  for (const auto& spot : spots) {
    if (spot.characterName == charactersName) return &spot;
  }
  engine::log::Error("No Spawn setting for character {}", foundation::Name(charactersName));
  return &spots.front();
}

// Each path either calls onComplete or hands it to the camera's scroll, so a caller waiting on it
// is not left hanging when there is nothing to frame.
void RoomCharacterCreator::CenterCameraBetweenCharacters(const std::vector<CharactersName>& characters,
                                                         std::function<void()> onComplete) {
  const auto& spots = settings.charactersSpawnerSettings;
  if (characters.empty() || spots.empty()) {
    if (onComplete) onComplete();
    return;
  }
  float x = 0.0f;
  if (characters.size() == 1) {
    // The lookup cannot give null here, because an empty spot list has already returned.
    x = GetRoomCharacterSpawnerSettings(characters.front())->CharacterPosition().x;
  } else {
    float lo = std::numeric_limits<float>::max();
    float hi = std::numeric_limits<float>::lowest();
    for (const auto& spot : spots) {
      if (std::find(characters.begin(), characters.end(), spot.characterName) == characters.end()) continue;
      lo = std::min(lo, spot.CharacterPosition().x);
      hi = std::max(hi, spot.CharacterPosition().x);
    }
    // The bounds are still reversed only if no spot belonged to the given friends.
    if (lo > hi) {
      if (onComplete) onComplete();
      return;
    }
    // The middle of the outermost two, not the average: spots at -3, 4 and 5 give 1, so both ends
    // lie equally far from the centre.
    x = (lo + hi) / 2.0f;
  }
  engine::log::Info("The camera frames the arriving friends at x {}", x);
  if (cameraController()) {
    cameraController()->ScrollTo(x, kFrameCameraSeconds, std::move(onComplete), false);
  } else if (onComplete) {
    onComplete();
  }
}

// Stages an arrival: pause, sound, hidden friend, sparkle, friend shown, first walk. The handles
// are tested after each wait because the room or the friend may be gone by then. onComplete runs
// once the friend is visible; an exit before that ends without it.
engine::Routine RoomCharacterCreator::CreateCharacterFirstTime(CharactersName charactersName, std::function<void()> onComplete,
                                                               bool /*useGeneralPosition*/) {
  engine::Ref<RoomCharacterCreator> self(this);
  co_await engine::Seconds{kArrivalPause};
  if (!self) co_return;
  const auto& spots = settings.charactersSpawnerSettings;
  if (spots.empty()) {
    engine::log::Error("No Spawn setting for any character");
    co_return;
  }
  const RoomCharacterSpawnerSettings* spot = nullptr;
  for (const auto& s : spots) {
    if (s.characterName == charactersName) {
      spot = &s;
      break;
    }
  }
  // A friend without its own spot gets the one marked None, not the first one as in
  // GetRoomCharacterSpawnerSettings; with neither, the arrival ends here.
  if (!spot) {
    engine::log::Error("No Spawn setting for character {}", foundation::Name(charactersName));
    for (const auto& s : spots) {
      if (s.characterName == CharactersName::None) {
        spot = &s;
        break;
      }
    }
  }
  if (!spot) co_return;
  if (engine::AudioSource* sound = spot->AudioSource()) sound->Play();
  // Position and particle handle are copied now, so nothing after the waits depends on the pointer
  // into the settings.
  const glm::vec3 effectPosition = spot->CharacterPosition();
  engine::Ref<engine::ParticleEmitter> sparkle = spot->characterParticleSystem;

  // A friend already in the room is reused and not created a second time.
  if (!GetCharacter(charactersName)) CreateCharacter(charactersName, true, effectPosition, true);
  engine::Ref<StreetCharacterController> controller(GetCharacter(charactersName));
  if (!controller) co_return;
  // It stands still until its first walk, whatever its wander had planned. The creator's drag
  // handlers came with the friend's wiring; only the first-drop hint is new.
  engine::tween::CancelAll(controller->object());
  WanderOn(*controller);
  // The idle time is the sum of the three waits below, so it lasts until MoveCharacter starts the
  // first walk.
  controller->StayIdle(kSparkleDelay + kShowDelay + kFirstWalkDelay, {});
  controller->OnCharacterDrop.Add(*this, &RoomCharacterCreator::MarkClosetHintAsDone);
  engine::Ref<CharacterBlueprint> view = controller->characterBlueprint;
  if (view) {
    view->Turn(CharacterBlueprint::Orientation::Front);
    view->SetAnimatorParameter("walking", false);
  }
  InitCharacter(charactersName, true, effectPosition);
  // Only the view is hidden when there is one; the controller's own object is the fallback, and
  // the same choice is made again when the friend is shown.
  engine::Object& shown = view ? view->object() : controller->object();
  shown.SetActive(false);

  co_await engine::Seconds{kSparkleDelay};
  if (!self || !controller) co_return;
  if (sparkle) {
    sparkle->transform().SetPosition(effectPosition - glm::vec3{0.0f, 0.0f, kSparkleForward});
    sparkle->Play();
  }
  GiveDragLimits(*controller);

  co_await engine::Seconds{kShowDelay};
  if (!self || !controller) co_return;
  (view ? view->object() : controller->object()).SetActive(true);
  if (sparkle) sparkle->Stop();
  if (onComplete) onComplete();

  co_await engine::Seconds{kFirstWalkDelay};
  if (!self || !controller) co_return;
  MoveCharacter(*controller);
  // The friend joins the navigator last, once it is visible and has been told to walk.
  if (CharacterNavigator* navigator = characterNavigator()) navigator->AddNewCharacter(charactersName, true);
}

void RoomCharacterCreator::MarkClosetHintAsDone(StreetCharacterController& character) {
  engine::Prefs::SetInt(kIntroHintKey, 1);
  // The handler removes itself, so only the first drop after an arrival sets the hint and logs the
  // event.
  character.OnCharacterDrop.Remove(*this, &RoomCharacterCreator::MarkClosetHintAsDone);
  foundation::AnalyticsLogger::LogEvent("room_first_drag_drop");
}

void RoomCharacterCreator::LoadTownScene() { engine::LoadScene(kTownSceneName); }

}  // namespace characters
