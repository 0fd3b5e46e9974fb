#pragma once
// Pulling splinters: the child brings the pliers to the splinter the hand points at; the pliers
// grip and shake, the splinter comes out with an "ouch", and the pliers go back to the bag. One
// friend is shy of slow pliers: it hides for a moment, and only a quick approach pulls (after a
// few scares any approach does).
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "minigames/vet/bag.h"
#include "minigames/vet/premium.h"

namespace foundation {
class AudioService;
}

namespace minigames {
class ActionItemBase;
class ActionPointBase;
class Helper;
}  // namespace minigames

namespace vet {

class BruiseMiniGame : public PremiumMissionBase {
 public:
  using ConstructBase = PremiumMissionBase;

  struct ChangableValues {
    BruisesBagMenu::BruiseStep step = BruisesBagMenu::BruiseStep::RemovingSplinters;
    WoundBase::WoundType woundType = WoundBase::WoundType::Bruise;
    CharactersName characterToScare = CharactersName::Dunmo;
    float delayBeforeEnd = 1.0f;
    float dragDeltaForDunmo = 2.0f;
    float duration = 0.3f;
    int shakeCount = 4;
    float shakeStrange = 0.3f;
    float secondsScared = 3.0f;
  };
  struct References {
    engine::Ref<BruisesBagMenu> bruisesBagMenu{};
    engine::Ref<minigames::Helper> helper{};
  };
  struct Samples {
    engine::ClipRef spikePull{};
    engine::ClipRef spikeOut{};
    std::vector<engine::ClipRef> characterReact{};
    engine::ClipRef dunmoHideSound{};
  };
  struct Animations {
    std::string pullTrigger = "pain";
    std::string plierAnimation = "cut";
    std::string scaryHead = "hide_in_shell";
    std::string scaryHand = "hide_hands";
    std::string scaryBody = "hide_behind_shell";
  };
  struct Parts {
    ChangableValues changableValues{};
    References references{};
    Samples samples{};
    Animations animations{};
    int maxScaryTimes = 0;
    engine::Ref<minigames::Helper> handHelper{};
  };

  static constexpr float HideShellDuration = 1.4f;

  BruiseMiniGame(MissionBase::Settings s, Premium premium, Parts parts)
      : PremiumMissionBase(s, std::move(premium)), parts(std::move(parts)) {}
  void Construct(foundation::AudioService& audio);

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;
  void EndMission() override;
  virtual void CheckForCompletionDefault(minigames::ActionPointBase& point, minigames::ActionItemBase& item);
  virtual void CheckForCompletionScary(minigames::ActionPointBase& point, minigames::ActionItemBase& item);

  void ShowHelper(bool state);
  void DunmoAnimation(bool hide);
  void EnableWounds(bool state);
  float ShakeDuration() const { return parts.changableValues.duration * static_cast<float>(parts.changableValues.shakeCount); }
  int scaryCount() const { return scares; }
  WoundBase* currentWound() const { return current.get(); }

 private:
  void Pull(minigames::ActionPointBase& point, minigames::ActionItemBase& item, bool scary);
  void PlaySpikeAudio();
  /// The patient winces as the splinter comes.
  void PlayDamagedAnimation();
  void SetPlierAnimation(minigames::ActionPointBase& point, minigames::ActionItemBase& item);
  void CheckEnd();
  void Play(const engine::ClipRef& clip);

  Parts parts;
  engine::Ref<foundation::AudioService> audioService{};
  std::vector<engine::Ref<WoundBase>> wounds;
  std::vector<engine::ListenerId> woundListeners;
  std::vector<engine::Ref<minigames::ActionItemBase>> items;
  std::string currentAnimation;
  engine::Ref<WoundBase> current{};
  int scares = 0;
  bool ended = false;
  bool ending = false;
};

}  // namespace vet
