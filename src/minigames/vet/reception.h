#pragma once
// How a visit begins and ends. The friend waits on the bench under the bird clock, jumps down,
// walks to the cabinet door and goes in; the screen goes dark, the friend sits in the cabinet with
// its sore spots on, the screen clears and the stage bar comes. At the end the friend is happy and
// throws its coins to the counter.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "minigames/vet/mission.h"

namespace engine {
class Animator;
class Armature;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace foundation {
class AudioService;
}

namespace minigames {
class ActivityProgressBar;
}

namespace vet {

class BruisesBagMenu;
class SpriteDisabler;
class UIHelper;

class Vet : public MissionBase {
 public:
  struct Animations {
    std::string walking = "walk_vet_1";
    std::string sitting = "idle";
    std::string closeDoor = "close";
    std::string jump = "jump";
    std::string clock = "bird_clock";
    std::string afterTransition = "sitting_inside";
  };
  struct Durations {
    float sitting = 2.0f;
    float move = 4.0f;
    float jump = 1.0f;
    float delayAfterJump = 0.5f;
    float waitBeforeTransition = 1.0f;
  };
  struct Positions {
    engine::Ref<engine::Object> spawn{};
    engine::Ref<engine::Object> endPoint{};
    engine::Ref<engine::Object> jumpOffTo{};
    engine::Ref<engine::Object> spawnPointIndoor{};
    engine::Ref<engine::Object> camPointIndoor{};
    glm::vec3 indoorScale{1.0f};
  };
  struct References {
    /// The cabinet door's.
    engine::Ref<engine::Animator> animator{};
    engine::Ref<engine::RectTransform> fadeScreen{};
    engine::Ref<engine::Animator> clock{};
    /// Pictures of the friend's clothes to hide in the cabinet. The friend's own `SpriteDisabler`
    /// does that, so the clinic leaves this empty.
    std::vector<engine::Ref<engine::SpriteRenderer>> dressToDisable{};
    engine::Ref<BruisesBagMenu> bagMenu{};
  };
  struct AudioSamples {
    engine::ClipRef comeIn{};
    engine::ClipRef walking{};
    engine::ClipRef sitting{};
    engine::ClipRef clock{};
    engine::ClipRef closeDoor{};
  };
  struct Parts {
    Animations animations{};
    Durations durations{};
    Positions positions{};
    References references{};
    AudioSamples samples{};
    engine::Ref<minigames::ActivityProgressBar> progressBar{};
  };

  static constexpr float ClockSoundDuration = 2.0f;
  static constexpr const char* kTempLook =
      R"({"version":0,"customizationArray":[{"category":"Hat","itemLabel":"0"},{"category":"Outfit","itemLabel":"0"},{"category":"Other","itemLabel":"0"}]})";

  Vet(MissionBase::Settings s, Parts parts) : MissionBase(s), parts(std::move(parts)) {}
  void Construct(foundation::AudioService& audio);

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;
  void EndMission() override;

 private:
  void Play(const engine::ClipRef& clip, bool loop = false);

  Parts parts;
  /// The friend's skeleton player, taken as the visit starts; the walk is driven by `animator`.
  engine::Ref<engine::Armature> animatorArmature{};
  engine::Ref<engine::Animator> animator{};
  engine::Ref<foundation::AudioService> audioService{};
  engine::Ref<SpriteDisabler> spriteDisabler{};
};

class EndingMission : public MissionBase {
 public:
  struct ChangableValues {
    std::string happyAnimation = "happy";
    std::string triggerCoinAnimation = "coin";
    int coinsForMission = 15;
    float happyFor = 1.0f;
    float delayBeforeSpawn = 0.0f;
  };
  struct Samples {
    engine::ClipRef finish{};
    engine::ClipRef coins{};
  };
  struct Parts {
    engine::Ref<UIHelper> uiHelper{};
    engine::Ref<engine::Object> spawnCoinsPoint{};
    ChangableValues changableValues{};
    Samples samples{};
  };

  /// After the last coin has set off.
  static constexpr float kAfterCoins = 0.3f;

  EndingMission(MissionBase::Settings s, Parts parts) : MissionBase(s), parts(std::move(parts)) {}
  void Construct(foundation::AudioService& audio);

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;
  void EndMission() override;

 private:
  Parts parts;
  engine::Ref<foundation::AudioService> audioService{};
};

}  // namespace vet
