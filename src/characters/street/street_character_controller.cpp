/*
 * Moves a friend with tweens and reports each outcome through events. The current walk or wait
 * shares one handle, `id`, so starting either breaks off the other. A carry, by finger or by
 * SimulateIntetracionDragDrop, runs CharacterStartDragging, then a claim won through Initiate,
 * then CharacterStopDragging. A claimed interaction later calls back into FinishInteraction, while
 * a drop on nothing gets there at once. The road being crossed is remembered until the crossing
 * ends or is broken off, and clearing it goes together with raising OnCrossedRoad.
 */
#include "characters/street/street_character_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/bubbles/character_bubble.h"
#include "characters/bubbles/character_reward_bubble.h"
#include "characters/drag/drag_drop_tracker.h"
#include "characters/tasks/task_info.h"
#include "characters/views/character_blueprint.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/services/analytics_logger.h"
#include "characters/interactions/interaction.h"
#include "characters/street/pass.h"
#include "characters/street/road.h"
#include "characters/street/sidewalk.h"

namespace characters {

using foundation::CharacterNeedType;
using Facing = CharacterBlueprint::Orientation;

namespace {

// A crossing friend first looks both ways, then walks over the lane.
constexpr float kLookBeforeCrossing = 1.5f;
constexpr float kCrossingSeconds = 3.0f;
constexpr float kPlaceSeconds = 0.2f;
// Slightly longer than kPlaceSeconds, so the re-sort sees the friend at its final place and scale.
constexpr float kPlacedResortDelay = 0.25f;
constexpr float kCollidersBackDelay = 0.5f;
// The carried friend is lifted a little above where it stood, then flown over to what it uses.
constexpr float kCarryLift = 1.0f;
constexpr float kCarryLiftSeconds = 0.2f;
// Longer than the lift, so the rise is over before the flight moves the same transform.
constexpr float kCarryPause = 0.3f;
constexpr float kCarryFlightSeconds = 1.1f;
constexpr float kLowestEmotionNeed = 0.01f;
constexpr engine::Color kNoClaimShadow{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kClaimShadow{0.0f, 1.0f, 0.0f, 1.0f};

// Parameters of the friends' state machines.
constexpr const char* kWalking = "walking";
constexpr const char* kWalkingOld = "Walking";
constexpr const char* kJumping = "jumping";
constexpr const char* kHeld = "held";
constexpr const char* kHeldOld = "Held";
constexpr const char* kInteractiveId = "Street_Interactive_ID";
constexpr const char* kEmotionId = "EmotionID";
constexpr const char* kEmotionValue = "Emotion_Value";
constexpr const char* kAnimSpeed = "Anim_Speed";
constexpr int kEmotionDefault = 0;
constexpr int kEmotionTired = 2;
constexpr int kEmotionToilet = 3;

}  // namespace

void StreetCharacterController::OnCreated() {
  // Taken once, before any sidewalk factor is applied. Later scales are multiples of this value,
  // so repeated placements do not compound.
  origScale_ = transform().localScale();
  crossingRoad_ = nullptr;
  walkingSpeed = 1.0f;
  if (!characterBlueprint) characterBlueprint = Get<CharacterBlueprint>();
  if (!bubble) bubble = object().GetInChildren<CharacterBubble>(true);
  if (!rewardBubble) rewardBubble = object().GetInChildren<CharacterRewardBubble>(true);
  if (!dragTracker) dragTracker = Get<DragDropTracker>();
  if (DragDropTracker* tracker = dragTracker.get()) {
    // The handlers call virtual methods, so a derived friend's own drag handling runs without
    // subscribing again.
    tracker->OnStartDragHandler.Add(*this, [this](DragDropTracker& t) { CharacterStartDragging(&t); });
    tracker->OnStopDragHandler.Add(*this, [this](DragDropTracker& t) { CharacterStopDragging(&t); });
    tracker->OnMoveHandler.Add(*this, [this](DragDropTracker& t) { CharacterMoved(&t); });
    tracker->OnClickHandler.Add(*this, [this](DragDropTracker& t) { CharacterClicked(&t); });
  }
}

// The carry flight's update callback holds a bare `this`, so it must not outlive the controller.
void StreetCharacterController::OnDestroyed() { engine::tween::CancelAll(object()); }

CharacterBubble* StreetCharacterController::Bubble() const { return bubble.get(); }

bool StreetCharacterController::HasActiveInteraction() const { return activeInteraction_.get() != nullptr; }

town::Interaction* StreetCharacterController::ActiveInteraction() const {
  // The handle is stored as a plain component. The cast holds because SetActiveInteraction and
  // Claim take nothing but interactions; code that writes the field directly must keep to that.
  return static_cast<town::Interaction*>(activeInteraction_.get());
}

town::Road* StreetCharacterController::CrossingRoad() const { return static_cast<town::Road*>(crossingRoad_.get()); }

bool StreetCharacterController::IsCrossingRoad() const { return crossingRoad_.get() != nullptr; }

bool StreetCharacterController::RewardBubbleShown() const {
  const CharacterRewardBubble* reward = rewardBubble.get();
  return reward && reward->IsShown;
}

bool StreetCharacterController::Lifted() const {
  const DragDropTracker* tracker = dragTracker.get();
  return tracker && tracker->DragInProgress();
}

void StreetCharacterController::SetAnimatorBool(const char* name, bool value) {
  if (auto* view = characterBlueprint.get()) view->SetAnimatorParameter(name, value);
}
void StreetCharacterController::SetAnimatorInt(const char* name, int value) {
  if (auto* view = characterBlueprint.get()) view->SetAnimatorParameter(name, value);
}
void StreetCharacterController::SetAnimatorFloat(const char* name, float value) {
  if (auto* view = characterBlueprint.get()) view->SetAnimatorParameter(name, value);
}

void StreetCharacterController::ShowShadow(bool shown) {
  if (auto* view = characterBlueprint.get()) {
    if (auto* shadow = view->Shadow()) shadow->object().SetActive(shown);
  }
}

void StreetCharacterController::TintShadow() {
  if (auto* view = characterBlueprint.get()) {
    if (auto* shadow = view->Shadow()) shadow->SetColor(HasActiveInteraction() ? kClaimShadow : kNoClaimShadow);
  }
}

void StreetCharacterController::SetViewColliders(bool enabled) {
  if (auto* view = characterBlueprint.get()) view->SetCollidersEnable(enabled);
}

void StreetCharacterController::BreakOffMotion() {
  // Whatever cuts a crossing short must still open the road again, or its cars wait for good.
  ResetCrossingRoad();
  engine::tween::CancelAll(object());
}

void StreetCharacterController::WalkTo(glm::vec3 pos, float /*speed*/, Callback characterReachedDistination) {
  // A refused walk leaves the current motion alone and drops the callback uncalled, so a caller
  // must not count on hearing back.
  if (RewardBubbleShown() || HasActiveInteraction() || Lifted()) return;
  BreakOffMotion();
  // Has to be set before CalculateTime below, which measures the distance to it.
  movementTraget_ = pos.x;
  float x = transform().position().x;
  if (pos.x > x) {
    Turn(Facing::Right);
  } else if (pos.x < x) {
    Turn(Facing::Left);
  } else {
    Turn(Facing::Front);
  }
  SetAnimatorBool(kWalking, true);
  engine::Ref<StreetCharacterController> self(this);
  id = engine::tween::MoveX(transform(), pos.x, CalculateTime())
           .OnComplete([self, done = std::move(characterReachedDistination)] {
             self.IfAlive([&](StreetCharacterController& c) {
               if (done) done(c);
             });
           })
           .id();
}

void StreetCharacterController::StayIdle(float time, Callback onIdleTimeout) {
  BreakOffMotion();
  Turn(Facing::Front);
  SetAnimatorBool(kWalking, false);
  engine::Ref<StreetCharacterController> self(this);
  // Kept under `id` like a walk, so a crossing can pause the wait and FinishInteraction can
  // complete it.
  id = engine::tween::DelayedCall(time, [self, done = std::move(onIdleTimeout)] {
         self.IfAlive([&](StreetCharacterController& c) {
           if (done) done(c);
         });
       }).id();
}

float StreetCharacterController::CalculateTime() const {
  // Distance over speed: from x 1 to x 6 takes 5 / (1.0 * 2.5) = 2 seconds at full pace, and 5 /
  // (0.6 * 2.5), about 3.3 seconds, at the slowest.
  return std::abs(transform().position().x - movementTraget_) / (walkingSpeed * kWalkUnitsPerSecond);
}

// Changes only height and scale, so the friend crosses at the x where it stopped. The look and the
// walk over take 1.5 + 3 = 4.5 seconds together.
void StreetCharacterController::GoThroughtCrossRoad(town::Pass& pass) {
  town::Sidewalk* to = pass.to();
  town::Road* road = pass.object().GetInParent<town::Road>();
  if (!road) {
    engine::log::Warning("the crossing {} belongs to no road", pass.object().path());
    return;
  }
  if (!to || !to->startPoint()) return;
  // Height and scale are copied out now, so the delayed steps need nothing more from the sidewalk.
  float targetHeight = to->startPoint()->transform().position().y;
  float targetScale = to->scaleFactor();
  // Paused rather than cancelled: sideways movement stops for the crossing while `id` still names
  // the walk.
  if (engine::tween::IsRunning(id)) engine::tween::Pause(id);
  // Set before the sorting event, so its listeners already see the friend as crossing.
  crossingRoad_ = road;
  // Going up the screen shows the back: from y -2 to y 1 the friend faces away, from 1 to -2 it
  // faces front.
  Turn(targetHeight > transform().position().y ? Facing::Back : Facing::Front);
  SetAnimatorBool(kWalking, false);
  OnSortingLayerChange(*this);
  engine::Ref<StreetCharacterController> self(this);
  engine::tween::DelayedCall(kLookBeforeCrossing, [self, targetHeight, targetScale] {
    self.IfAlive([&](StreetCharacterController& c) {
      // Breaking off a crossing clears the road, so a start that is still pending then moves
      // nothing.
      if (!c.IsCrossingRoad()) return;
      glm::vec3 scale = c.origScale_ * targetScale;
      engine::tween::MoveY(c.transform(), targetHeight, kCrossingSeconds).OnComplete([self] {
        self.IfAlive([](StreetCharacterController& done) {
          done.OnSortingLayerChange(done);
          if (town::Road* crossed = done.CrossingRoad()) {
            // Cleared before the event: a listener may start a walk at once, and WalkTo would
            // otherwise find the road still set and report it a second time as broken off.
            done.crossingRoad_ = nullptr;
            done.OnCrossedRoad(&done, *crossed);
          }
        });
      });
      // Writes the scale outright at the end, so the friend stands at exactly the original scale
      // times the sidewalk's factor.
      engine::tween::ScaleTo(c.transform(), scale, kCrossingSeconds).OnComplete([self, scale] {
        self.IfAlive([&](StreetCharacterController& done) { done.transform().SetLocalScale(scale); });
      });
      c.SetAnimatorBool(kWalking, true);
    });
  });
}

// Clears the road before raising the event, so a listener that leads back here finds nothing to
// report. Does nothing when no crossing is under way. It stops no tweens; BreakOffMotion and
// CharacterStartDragging cancel those themselves.
void StreetCharacterController::ResetCrossingRoad() {
  town::Road* road = CrossingRoad();
  crossingRoad_ = nullptr;
  if (road) OnCrossedRoad(nullptr, *road);
}

void StreetCharacterController::SetPosition(glm::vec3 position, float scaleFactor, bool animate) {
  ResetCrossingRoad();
  glm::vec3 target{position.x, position.y, transform().position().z};
  glm::vec3 scale = origScale_ * scaleFactor;
  if (!animate) {
    transform().SetPosition(target);
    transform().SetLocalScale(scale);
    OnSortingLayerChange(*this);
    return;
  }
  engine::tween::MoveTo(transform(), target, kPlaceSeconds);
  engine::tween::ScaleTo(transform(), scale, kPlaceSeconds);
  engine::Ref<StreetCharacterController> self(this);
  engine::tween::DelayedCall(kPlacedResortDelay,
                      [self] { self.IfAlive([](StreetCharacterController& c) { c.OnSortingLayerChange(c); }); });
}

// Only records the interaction. Unlike Claim it installs no completion callback, and unlike
// DropClaim it does not cancel the one held before.
void StreetCharacterController::SetActiveInteraction(town::Interaction* interaction) { activeInteraction_ = interaction; }

void StreetCharacterController::Claim(town::Interaction& interaction) {
  activeInteraction_ = &interaction;
  engine::Ref<StreetCharacterController> self(this);
  // This is how a claimed friend is released: when the interaction completes, FinishInteraction
  // clears the claim and announces the drop.
  interaction.SetOnComplete([self] { self.IfAlive([](StreetCharacterController& c) { c.FinishInteraction(); }); });
}

void StreetCharacterController::DropClaim() {
  if (town::Interaction* claimed = ActiveInteraction()) {
    // Cleared before cancelling, so whatever the cancel calls back into no longer sees the claim.
    activeInteraction_ = nullptr;
    claimed->CancelInteraction();
  }
  activeInteraction_ = nullptr;
}

// Puts the friend into its held state from whatever it was doing. The tracker is not used, which
// lets the simulated carry pass null.
void StreetCharacterController::CharacterStartDragging(DragDropTracker*) {
  ResetCrossingRoad();
  std::string event = "character_drag_";
  // Without a view the event is logged as the bare prefix.
  if (auto* view = characterBlueprint.get()) event += foundation::Name(view->CharacterName());
  foundation::AnalyticsLogger::LogEvent(event);
  engine::tween::CancelAll(object());
  DropClaim();
  // They stay off for the whole carry; FinishInteraction turns them on again, after a drop on
  // nothing as well as after a completed interaction.
  SetViewColliders(false);
  Turn(Facing::Front);
  SetAnimatorBool(kWalking, false);
  SetAnimatorBool(kJumping, false);
  SetAnimatorBool(kHeld, true);
  SetAnimatorBool(kWalkingOld, false);
  SetAnimatorInt(kInteractiveId, 0);
  SetAnimatorBool(kHeldOld, true);
  ShowShadow(true);
}

void StreetCharacterController::CharacterMoved(DragDropTracker*) {
  TintShadow();
  // The test point is where the friend's view is, not where the finger is.
  glm::vec3 at = characterBlueprint ? characterBlueprint->transform().position() : transform().position();
  std::vector<engine::Collider*> under = engine::Physics2D::OverlapPointAll(glm::vec2(at));
  // Raised ahead of the claim checks, because those return early and the depth has to follow each
  // move.
  OnSortingLayerChange(*this);
  if (town::Interaction* claimed = ActiveInteraction()) {
    for (engine::Collider* c : under) {
      // Objects are compared, not colliders, so moving between two colliders of the same
      // interaction keeps the claim.
      if (&c->object() == &claimed->object()) return;
    }
    DropClaim();
  }
  for (engine::Collider* c : under) {
    town::Interaction* interaction = c->object().Get<town::Interaction>();
    if (!interaction) continue;
    if (interaction->Initiate(object())) Claim(*interaction);
    // The first interaction under the point settles the search: if it refuses, the ones after it
    // are not asked during this move.
    return;
  }
}

void StreetCharacterController::CharacterStopDragging(DragDropTracker*) {
  engine::log::Debug("CharacterStopDragging");
  ShowShadow(false);
  // With a claim the interaction takes over and FinishInteraction follows from its completion
  // callback; without one the drop is finished here.
  if (town::Interaction* claimed = ActiveInteraction()) {
    claimed->AttemptToStartInteraction(false);
  } else {
    FinishInteraction();
  }
  SetAnimatorBool(kHeld, false);
  SetAnimatorBool(kHeldOld, false);
}

void StreetCharacterController::FinishInteraction() {
  // Has to come before OnCharacterDrop, since WalkTo refuses a friend that still has an
  // interaction.
  activeInteraction_ = nullptr;
  // Also before the event: a listener may start a new walk, and `id` would then name that one and
  // cut it short.
  if (engine::tween::IsRunning(id)) engine::tween::Complete(id);
  OnCharacterDrop(*this);
  engine::Ref<StreetCharacterController> self(this);
  engine::tween::DelayedCall(kCollidersBackDelay,
                      [self] { self.IfAlive([](StreetCharacterController& c) { c.SetViewColliders(true); }); });
}

engine::Routine StreetCharacterController::SimulateIntetracionDragDrop(town::Interaction& target) {
  // Held as a Ref because the carry spans about 1.4 seconds, during which the interaction may go
  // away; it is tested again after each wait.
  engine::Ref<town::Interaction> interaction(target);
  CharacterStartDragging(nullptr);
  ShowShadow(true);
  // Started after CharacterStartDragging, which cancels the tweens on this object.
  engine::tween::MoveY(transform(), transform().position().y + kCarryLift, kCarryLiftSeconds);
  co_await engine::Seconds{kCarryPause};
  if (!interaction) {
    // Even an abandoned carry must end here, or the held pose and the shadow would stay on.
    CharacterStopDragging(nullptr);
    co_return;
  }
  glm::vec3 start = interaction->StartingPosition().position();
  // Aims one lift above the starting position at the friend's own depth: a start at y -2 gives a
  // flight to y -1.
  glm::vec3 to{start.x, start.y + kCarryLift, transform().position().z};
  engine::tween::MoveTo(transform(), to, kCarryFlightSeconds).OnUpdate([this] { OnSortingLayerChange(*this); });
  co_await engine::Seconds{kCarryFlightSeconds};
  if (interaction && interaction->Initiate(object())) {
    // The wait is just as long as the flight, so a last step may be pending; it must not move the
    // friend once the interaction has it.
    engine::tween::CancelAll(object());
    Claim(*interaction);
  }
  // Serves both outcomes: a claim starts the interaction, a refusal or a vanished target becomes
  // an ordinary drop.
  CharacterStopDragging(nullptr);
}

void StreetCharacterController::UpdateNeedsStates(std::shared_ptr<TaskInfo> task, const NeedValues& needs) {
  if (auto* need = bubble.get()) need->SetBubble(task);
  // Without a task the face and pace keep their last values.
  if (!task) return;
  auto value = [&](CharacterNeedType type) {
    const float* v = needs.Find(type);
    // A need missing from the map counts as fully met.
    return v ? *v : 1.0f;
  };
  int emotion = kEmotionDefault;
  float v = 1.0f;
  if (task->needType == CharacterNeedType::Energy) {
    emotion = kEmotionTired;
    v = value(CharacterNeedType::Energy);
  } else if (task->needType == CharacterNeedType::Bathroom) {
    emotion = kEmotionToilet;
    v = value(CharacterNeedType::Bathroom);
  }
  SetAnimatorInt(kEmotionId, emotion);
  // The animator gets the lack, not the need: 0.25 gives 0.75, 0 is raised to 0.01 and gives 0.99,
  // and a task for another need gives 0.
  SetAnimatorFloat(kEmotionValue, 1.0f - std::clamp(v, kLowestEmotionNeed, 1.0f));
  // Maps energy 0 to 1 onto pace 0.6 to 1, so 0.5 gives 0.8. A walk under way keeps its duration,
  // as that is computed when it starts; the animation speed changes now.
  walkingSpeed = value(CharacterNeedType::Energy) * (1.0f - kSlowestPace) + kSlowestPace;
  SetAnimatorFloat(kAnimSpeed, walkingSpeed);
}

// A null task stays null through the aliasing pointer, so the other overload takes its no-task
// path.
void StreetCharacterController::UpdateNeedsStates(const TaskInfo* task, const NeedValues& needs) {
  // Shared without ownership: the tasks live in the scene's task list.
  UpdateNeedsStates(std::shared_ptr<TaskInfo>(std::shared_ptr<TaskInfo>(), const_cast<TaskInfo*>(task)), needs);
}

void StreetCharacterController::ShowBubble() {
  if (auto* need = bubble.get()) need->Show();
}

void StreetCharacterController::HideBubble() {
  if (auto* need = bubble.get()) need->Hide();
}

void StreetCharacterController::ShowRewardBubble(const std::vector<foundation::PrizeModel>& prizeModels) {
  // The need bubble makes way first, even when there is no reward bubble to show.
  HideBubble();
  if (auto* reward = rewardBubble.get()) reward->Show(prizeModels);
}

void StreetCharacterController::GiveBubbleReward() {
  // Listeners run before the bubble is popped.
  OnRewardBubbleClicked();
  if (auto* reward = rewardBubble.get()) reward->Pop();
}

void StreetCharacterController::CharacterClicked(DragDropTracker* tracker) {
  // A shown reward uses up the tap, so the same tap does not also run the need bubble's task.
  if (RewardBubbleShown()) {
    GiveBubbleReward();
    return;
  }
  // A tap on the bubble itself has already run its task through the bubble's own release.
  if (CharacterBubble* need = bubble.get(); need && !(tracker && tracker->PressWasOn(need->object()))) need->FriendTapped();
}

void StreetCharacterController::Click() {
  // Separate from CharacterClicked: this tap only passes the view on to listeners and touches
  // neither bubble. Without a view nothing is raised.
  if (auto* view = characterBlueprint.get()) OnClick(*view);
}

void StreetCharacterController::Turn(Orientation orientation) {
  if (auto* view = characterBlueprint.get()) view->Turn(orientation);
}

}  // namespace characters
