#pragma once
// Something a friend can be put on to use: a bed, a toilet, a trampoline, a stereo, a street car,
// a building, the closet. A finger drops the friend onto it; the thing holds the friend for its
// time, keeps the friend's needs from falling meanwhile, fills a bar, and when it is done fills
// the friend's needs and, for the long ones that survive closing the game, hands out a few coins
// to carry. Each kind of thing decides how it claims a friend and how it ends.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/input/pointer_events.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/names.h"

#include "characters/bubbles/interaction_availability_sign.h"
#include "characters/creators/character_creator.h"
#include "engine/render/sprite_renderer.h"
#include "characters/needs/character_needs_affector.h"
#include "characters/street/street_character_controller.h"
#include "engine/ui/image.h"

#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"

#include "characters/views/character_blueprint.h"

namespace town {

class Interaction : public engine::Component, public engine::PointerClickHandler {
 public:
  enum class Status : int { Initiated = 0, InProgress = 1, Inactive = 2, Completed = 3 };

  /// How long the thing holds a friend once it has counted its seconds, before it lets go.
  static constexpr float kTimeoutDelay = 1.5f;
  /// The bar's fill glides to each new second over a time drawn between these.
  static constexpr float kBarTweenMin = 0.2f;
  static constexpr float kBarTweenMax = 0.6f;
  /// The claim pulse: the thing swells this much over this time.
  static constexpr float kPulseScale = 1.05f;
  static constexpr float kPulseSeconds = 0.2f;

  struct Settings {
    /// Seconds of a full go; 0 or less: no timer, the kind ends it by its own rule.
    int interactionTimeInSec = -1;
    /// Its identity in the saved record, in analytics and in tasks; unique in the game.
    std::string interactionName{};
    /// Its icon in a friend's task bubble.
    std::string sprite{};
    engine::Ref<characters::InteractionAvailabilitySign> availabilitySign{};
    /// The bar's fill; its parent object is the bar.
    engine::Ref<engine::Image> progressBarFillImage{};
    /// The place's creator of friends; looked up in the scene when not given.
    engine::Ref<characters::CharacterCreator> characterCreator{};
    /// Kept across closing the game, and rewarded at its end.
    bool saveProgress = false;
    bool flipCharacter = false;
    /// What using it does for a friend; none fills nothing.
    engine::Ref<characters::CharacterNeedsAffector> needsAffector{};
    /// Friends in urgent need of something else are turned away.
    bool preventInNeedCharacters = true;
    /// Where a friend stands when it leaves.
    engine::Ref<engine::Object> endPosition{};
    /// Where a friend walks to before it starts.
    engine::Ref<engine::Object> alternateStartingPosition{};
  };

  Interaction() = default;
  explicit Interaction(Settings settings) : settings(std::move(settings)) {}
  void Construct(foundation::SaveSystem& saveSystem, foundation::PrizesInfo& prizesInfo, foundation::AdsService& adsService,
                 characters::CharactersNeedsController& charactersNeedsController);

  /// Raised when the friend leaves, with how much of a full go it did (0 to 1).
  engine::Event<foundation::CharactersName, float> OnCharacterExit;

  const std::string& interactionName() const { return settings.interactionName; }
  int interactionTimeInSec() const { return settings.interactionTimeInSec; }
  const std::string& sprite() const { return settings.sprite; }
  bool saveProgress() const { return settings.saveProgress; }
  characters::InteractionAvailabilitySign* availabilitySign() const;
  characters::CharacterNeedsAffector* needsAffector() const;
  Status InteractionStatus() const { return status; }
  int currentInteractionTimeInSec() const { return currentSeconds; }
  engine::Object* initiator() const { return initiator_.get(); }
  characters::StreetCharacterController* character() const { return character_.get(); }

  virtual void PointerClicked(engine::PointerEventData& e);
  /// Claims the thing for a friend being dragged over it. The plain thing takes nobody.
  virtual bool Initiate(engine::Object& initiator);
  /// Starts the claimed go; a resume continues a go saved before the game was closed.
  void AttemptToStartInteraction(bool resume);
  virtual void StartInteraction(bool resume);
  virtual void FinishInteraction();
  virtual void CancelInteraction();
  virtual void InteractionTimeout();
  virtual void FinishInteractionWithAd();

  /// Whether this friend may use the thing now, by its needs.
  bool CanInitiateWithCharacter(foundation::CharactersName name) const;
  /// Where a friend sent here goes first.
  engine::Transform& StartingPosition() const;
  void SetInitiatorParent(engine::Object& parent, bool worldPositionStays);
  void RestoreInitiatorParent();
  /// A video that ends the go at once.
  void ShowRewardedAd();
  void SetOnComplete(std::function<void()> callback) { onComplete = std::move(callback); }
  /// Forgets the saved go of this thing.
  void DeletePreviousState();
  /// Takes up a go saved before the game was closed, once the scene's friends are out.
  void LoadState(const std::vector<engine::Ref<characters::CharacterBlueprint>>& charactersOnScene);
  /// The coins (and now and then a spin) a friend brings home from a saved go.
  std::vector<foundation::PrizeModel> RewardCharacter(foundation::CharactersName name);

 protected:
  void OnCreated() override;
  void OnActivated() override;
  void OnDestroyed() override;

  /// The claim as the kinds make it: remember the friend and mark the thing taken.
  void Claim(engine::Object& by);
  void SetStatus(Status s) { status = s; }
  /// The friend's name, None when none is known.
  foundation::CharactersName CharacterName() const;
  characters::CharacterBlueprint* CharacterView() const;
  characters::CharacterBlueprint* InitiatorView() const;
  characters::StreetCharacterController* InitiatorController() const;
  void StopCounter();
  void UpdateBar();
  void HideBar();
  /// The claim pulse: the thing swells a little under the friend; ScaleBack undoes it.
  void Pulse(engine::Transform& target);
  void ScaleBack();

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem{};
  engine::Ref<foundation::PrizesInfo> prizesInfo{};
  engine::Ref<foundation::AdsService> adsService{};
  engine::Ref<characters::CharactersNeedsController> charactersNeedsController{};
  engine::Ref<engine::Object> initiator_{};
  engine::Ref<characters::StreetCharacterController> character_{};
  std::function<void()> onComplete;
  int currentSeconds = 0;
  /// What the claim pulse swelled, its size before, and the swell.
  engine::Ref<engine::Object> pulsed{};
  glm::vec3 origScale{1.0f};
  engine::TweenId scaleTweenId = 0;
  engine::Ref<engine::Object> characterOrigParent{};
  bool hasOrigParent = false;
  glm::vec3 originalInititorScale{1.0f};

 private:
  void OnPointerClick(engine::PointerEventData& e) override { PointerClicked(e); }
  void PrepareCounter();
  void SaveState(foundation::CharactersName name);
  void CharacterExited(foundation::CharactersName name, float fraction);
  engine::Routine CountSeconds(bool fromStart);
  void StartCounter(bool fromStart);

  Status status = Status::Inactive;
  engine::RoutineHandle counter{};
  /// The seconds are being counted (the routine may be held while the thing is out of play).
  bool counting = false;
  engine::TweenId barTween = 0;
};

}  // namespace town
