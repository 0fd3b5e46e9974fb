#pragma once
// The station hall, first and last step of the game: the alarm rings, a tap sends the friend to
// the phone, the call is answered and ended, the friend dresses; and at the end the friend comes
// back with the trophy and walks it to the shelf.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "minigames/framework/game_action.h"

namespace foundation {
class AdsService;
}

namespace minigames {
class Helper;
class InputController;
}  // namespace minigames

namespace firestation {

class ApplyCall;
class CharacterMovement;
class Closet;
class Phone;

class FirestationScene : public minigames::GameAction {
 public:
  using ConstructBase = minigames::GameAction;

  struct Settings {
    engine::Ref<minigames::InputController> inputController{};
    engine::Ref<engine::Object> startSceneObjects{};
    engine::Ref<CharacterMovement> characterMovement{};
    engine::Ref<Phone> phone{};
    engine::Ref<engine::Object> arrows{};
    engine::Ref<engine::Object> firstScene{};
    engine::Ref<engine::Object> clothesScene{};
    engine::Ref<Closet> closet{};
    engine::Ref<engine::Object> shelfTrophy{};
    /// The ringing bell; it rings until the friend comes back with the trophy.
    engine::Ref<engine::Object> bell{};
    engine::Ref<minigames::Helper> pointerHelper{};
    engine::Ref<ApplyCall> applyCall{};
    std::string background{};
    std::string bellClip{};
    std::string applyClip{};
    std::string talkingClip{};
    std::vector<std::string> wearCompleteClips{};
  };

  static constexpr float kArrowsDelay = 1.0f;
  static constexpr float kAfterDressing = 3.0f;
  static constexpr float kTrophyWalk = 4.5f;

  FirestationScene() = default;
  explicit FirestationScene(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AdsService& adsService);

  void StartAction(foundation::CharactersName charactersName) override;
  engine::Routine GetTrophy(int Id);
  void StartGetTrophy(int Id);
  void HandleClick();
  void HandleAccept();

  engine::Event<> SetTrophy;
  engine::Event<> onClick;
  engine::Event<> onPhoneCallFinished;
  engine::Event<> onDressingFinished;

 private:
  void OnSceneStart() override;
  engine::Routine ShowArrows();
  void CallAccepted();
  void DressingFinished();
  void PlayWearClip();

  Settings settings;
  engine::Ref<foundation::AdsService> adsService;
  bool listening = false;
};

/// Sends a friend whose phone rings off along the hall to answer it.
class OnCallRecieved : public engine::StateHook {
 public:
  static constexpr glm::vec3 kStep{-1.0f, -1.0f, 0.0f};
  static constexpr float kStepTime = 0.3f;
  static constexpr float kWalk = -12.0f;
  static constexpr float kWalkTime = 5.0f;

  void OnEnter(engine::Animator& animator, const std::string& state) override { StateEntered(animator, state); }
  void StateEntered(engine::Animator& animator, const std::string& state);
};

}  // namespace firestation
