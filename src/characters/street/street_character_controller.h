#pragma once
// A friend living on the street or in the apartment: walks sideways, stands about, crosses roads,
// turns to face where it goes, is lifted by a finger and dropped onto things to play with, and
// shows what it would like to do and the coins it brought. The scene's creator decides where it
// goes; this only carries it out and reports back.
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "characters/bubbles/character_bubble.h"
// The reward bubble's header copies a sound source handle without including its type.
#include "engine/audio/audio_source.h"
// clang-format off
#include "characters/bubbles/character_reward_bubble.h"
// clang-format on
#include "characters/drag/drag_drop_tracker.h"
#include "characters/views/character_blueprint.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/names.h"
#include "foundation/save/enum_map.h"
#include "foundation/ui/i_clicable.h"

namespace town {
class Interaction;
class Pass;
class Road;
}  // namespace town

namespace characters {


class StreetCharacterController : public engine::Component, public foundation::IClicable {
 public:
  /// Called with the controller when a walk arrives or an idle time runs out.
  using Callback = std::function<void(StreetCharacterController&)>;
  using NeedValues = foundation::EnumMap<foundation::CharacterNeedType, float>;
  using Orientation = CharacterBlueprint::Orientation;

  /// World units a second at full energy.
  static constexpr float kWalkUnitsPerSecond = 2.5f;
  /// A tired friend still walks at this share of full pace.
  static constexpr float kSlowestPace = 0.6f;

  /// Tapped through the street's tap dispatch.
  engine::Event<CharacterBlueprint&> OnClick;
  /// Its depth changed; the creator re-sorts and re-scales it.
  engine::Event<StreetCharacterController&> OnSortingLayerChange;
  /// Let go on nothing, or its interaction ended.
  engine::Event<StreetCharacterController&> OnCharacterDrop;
  /// A crossing ended; no controller when the crossing was broken off.
  engine::Event<StreetCharacterController*, town::Road&> OnCrossedRoad;
  /// The apartment friend landed after a drop and stood a moment.
  engine::Event<StreetCharacterController&> characterOnGround;
  /// The shown reward bubble was tapped.
  engine::Event<> OnRewardBubbleClicked;

  engine::Ref<CharacterRewardBubble> rewardBubble;
  engine::Ref<CharacterBubble> bubble;
  engine::Ref<DragDropTracker> dragTracker;
  engine::Ref<CharacterBlueprint> characterBlueprint;

  CharacterBubble* Bubble() const;
  glm::vec3 OriginalScale() const { return origScale_; }
  float WalkingSpeed() const { return walkingSpeed; }
  bool HasActiveInteraction() const;
  town::Interaction* ActiveInteraction() const;
  float MovementTraget() const { return movementTraget_; }
  void SetMovementTraget(float x) { movementTraget_ = x; }
  /// A road crossing is under way.
  bool IsCrossingRoad() const;
  /// The reward bubble is up: walks are refused and a press collects it.
  bool RewardBubbleShown() const;

  /// Walks to the x of `pos` at its own pace (`speed` is not used); refused while carrying a
  /// reward, claimed by an interaction or lifted.
  void WalkTo(glm::vec3 pos, float speed, Callback characterReachedDistination);
  void StayIdle(float time, Callback onIdleTimeout);
  void GoThroughtCrossRoad(town::Pass& pass);
  /// Stands at `position`'s x and y (own depth kept) at the original scale times `scaleFactor`.
  void SetPosition(glm::vec3 position, float scaleFactor, bool animate);
  void ResetCrossingRoad();
  void SetActiveInteraction(town::Interaction* interaction);
  town::Road* CrossingRoad() const;
  void FinishInteraction();
  /// Carries the friend onto an interaction as if a finger did.
  engine::Routine SimulateIntetracionDragDrop(town::Interaction& interaction);
  /// Shows `task` (none: hides the bubble) and sets the face and pace from the needs.
  void UpdateNeedsStates(std::shared_ptr<TaskInfo> task, const NeedValues& needs);
  /// The same for a task the caller keeps alive for as long as the bubble may show it.
  void UpdateNeedsStates(const TaskInfo* task, const NeedValues& needs);
  void ShowBubble();
  void HideBubble();
  void ShowRewardBubble(const std::vector<foundation::PrizeModel>& prizeModels);
  /// The tracker's click: pops a shown reward bubble, else runs the need bubble's task.
  void CharacterClicked(DragDropTracker* tracker);
  /// The time a walk from here to `MovementTraget` takes.
  float CalculateTime() const;

  virtual void GiveBubbleReward();
  virtual void CharacterMoved(DragDropTracker* tracker);
  virtual void CharacterStartDragging(DragDropTracker* tracker);
  virtual void CharacterStopDragging(DragDropTracker* tracker);
  /// The street's tap.
  void Click() override;
  virtual void Turn(Orientation orientation);

 protected:
  void OnCreated() override;
  void SetAnimatorBool(const char* name, bool value);
  void SetAnimatorInt(const char* name, int value);
  void SetAnimatorFloat(const char* name, float value);
  void ShowShadow(bool shown);
  void TintShadow();
  void SetViewColliders(bool enabled);
  /// Stops the current walk or wait; a crossing cut short still opens its road.
  void BreakOffMotion();
  void Claim(town::Interaction& interaction);
  void DropClaim();
  bool Lifted() const;

  engine::TweenId id = 0;
  // Held as components, so that this header needs neither the street's nor the interactions'.
  engine::Ref<engine::Component> crossingRoad_;
  glm::vec3 origScale_{1.0f};
  float walkingSpeed = 1.0f;
  engine::Ref<engine::Component> activeInteraction_;

 private:
  void OnDestroyed() override;

  float movementTraget_ = 0.0f;
};

}  // namespace characters
