/*
 * Declares the care steps as subclasses of a shared layer that adds sound and a drag hint to the
 * base mission. Each step takes its tuning, and any link to another step, in a `Parts` value at
 * construction, and overrides the start and the check that runs when a tool reaches a spot. The
 * drinks link back to the sun cream and the ice to the thermometer, so the linked mission has to
 * be played first for its splashes or its finished reading to exist.
 */
#pragma once
// The short care steps played with one tool each: sun cream on the scorches, three sips of water,
// three bites of a biscuit, the scarf, and the fever pair: the thermometer in the beak, then the
// ice on the head while the fever goes down.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "minigames/vet/care_mission.h"

namespace engine {
class SpriteRenderer;
}

namespace foundation {
class AudioService;
}

namespace vet {

class Thermometer;

/// What the steps below share: a sound player and the hand that shows the first drag.
class CareStep : public BaseVetMission {
 public:
  using ConstructBase = PremiumMissionBase;
  CareStep(MissionBase::Settings s, Premium premium, Care care, engine::Ref<minigames::Helper> handHelper)
      : BaseVetMission(s, std::move(premium), std::move(care)), handHelper(std::move(handHelper)) {}
  void Construct(foundation::AudioService& audio);

 protected:
  // Silent when there is no audio service or the clip is empty.
  void Play(const engine::ClipRef& clip);
  /// The hand slides from the bag's first tool to the first spot, again and again.
  void ShowHand(const std::string& hintId);
  // Hides the base's pointer as well as `handHelper`.
  void HideHands();
  void SetToolsInteractable(bool state);
  void Trigger(const std::string& trigger);
  void SetBool(const std::string& name, bool value);

  // The dragging hand, separate from the pointer in `care.helper`; may be absent.
  engine::Ref<minigames::Helper> handHelper{};
  engine::Ref<foundation::AudioService> audioService{};
};

// Opens the scorches one at a time in shuffled order and ends when all of them carry cream.
class SunCreamMission : public CareStep {
 public:
  struct Parts {
    std::string creamAnimation = "lotion_happy";
    int orderToSetCream = 12;
    // When left empty, the cream goes on the "Characters" layer.
    std::string layerForCream{};
    engine::ClipRef creamSound{};
  };
  SunCreamMission(MissionBase::Settings s, Premium premium, Care care, engine::Ref<minigames::Helper> hand, Parts parts)
      : CareStep(s, std::move(premium), std::move(care), std::move(hand)), parts(std::move(parts)) {}

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;
  // Opens the spot at `index` before pointing at it, so a call also changes which spot can be
  // treated; past the last spot it does nothing.
  void ShowHint(bool isSetToParent) override;
  void CheckOnComplete(minigames::ActionPointBase& point, minigames::ActionItemBase& item) override;
  // Called by the drinks step after its last sip; fades each treated scorch together with the
  // splash on it.
  void FadeScorches(float fadeTime);
  const std::vector<engine::Ref<engine::SpriteRenderer>>& createdSprites() const { return splashes; }

 private:
  Parts parts;
  // Place in the shuffled `spots` of the scorch now open; moves on by one after each treatment but
  // the last.
  int index = 0;
  // One entry per treated scorch, in the order of `spots`.
  std::vector<engine::Ref<engine::SpriteRenderer>> splashes;
};

// Repeats the same drag until `count` reaches `drinkTimesToComplete`; only that last sip ends the
// mission.
class DrinksMission : public CareStep {
 public:
  struct Parts {
    // The mission whose scorches fade after the last sip; may be absent.
    engine::Ref<SunCreamMission> creamMission{};
    // Seconds from the glass's arrival until it is released. `delayBeforeDrunk` starts at the same
    // moment and is not added to it.
    float drinkTime = 2.0f;
    glm::vec3 scaleWhileDrink{1.2f};
    float scaleTime = 0.7f;
    float delayBeforeDrunk = 0.8f;
    // Also handed to each glass at the start, so the glass and the mission work with the same
    // number of sips.
    int drinkTimesToComplete = 3;
    float waterScaleFor = 0.2f;
    float fadeScorchesTime = 2.0f;
    float moveSpriteFor = 0.1f;
    std::string drinkAnimation = "drink";
    engine::ClipRef drinkingSound{};
  };
  DrinksMission(MissionBase::Settings s, Premium premium, Care care, engine::Ref<minigames::Helper> hand, Parts parts)
      : CareStep(s, std::move(premium), std::move(care), std::move(hand)), parts(std::move(parts)) {}

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;
  void CheckOnComplete(minigames::ActionPointBase& point, minigames::ActionItemBase& item) override;
  int drinkCount() const { return count; }

 private:
  Parts parts;
  int count = 0;
};

class FoodMission : public CareStep {
 public:
  struct Parts {
    float eatingTime = 2.0f;
    float delayBeforeEaten = 2.0f;
    int eatTimesToComplete = 3;
    glm::vec3 scaleTo{1.2f};
    std::string foodAnimation = "eating_sad";
    std::string happyAnimation = "eating";
    engine::ClipRef eatingSound{};
  };
  FoodMission(MissionBase::Settings s, Premium premium, Care care, engine::Ref<minigames::Helper> hand, Parts parts)
      : CareStep(s, std::move(premium), std::move(care), std::move(hand)), parts(std::move(parts)) {}

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;
  void CheckOnComplete(minigames::ActionPointBase& point, minigames::ActionItemBase& item) override;
  int foodCount() const { return count; }

 private:
  Parts parts;
  int count = 0;
};

// Ends after a single drag: once scaled, the scarf becomes a child of the spot's object and takes
// the sorting order and layer given here.
class ScarfMission : public CareStep {
 public:
  struct Parts {
    std::string happyAnimation = "scarf_happy";
    int orderForScarf = 13;
    std::string layerToSet = "Characters";
    glm::vec3 scaleTo{1.0f};
    engine::ClipRef scarfSound{};
  };
  ScarfMission(MissionBase::Settings s, Premium premium, Care care, engine::Ref<minigames::Helper> hand, Parts parts)
      : CareStep(s, std::move(premium), std::move(care), std::move(hand)), parts(std::move(parts)) {}

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;
  void CheckOnComplete(minigames::ActionPointBase& point, minigames::ActionItemBase& item) override;

 private:
  Parts parts;
};

// The first half of the fever pair: it runs the reading and keeps hold of the thermometer after
// the mission ends, for the ice step.
class ThermometerMiniGame : public CareStep {
 public:
  struct Parts {
    float temperatureSpeed = 2.0f;
    std::string sittingPain = "sitting_inside";
    std::string measuringTemperature = "thermometer";
    engine::ClipRef loadingThermo{};
    /// How far the thermometer leans over (degrees, anticlockwise) once it is in the mouth, so a
    /// long one stands out of the beak rather than up off the top of the screen.
    float leanInMouth = 0.0f;
  };
  ThermometerMiniGame(MissionBase::Settings s, Premium premium, Care care, engine::Ref<minigames::Helper> hand, Parts parts)
      : CareStep(s, std::move(premium), std::move(care), std::move(hand)), parts(std::move(parts)) {}

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;
  void EndMission() override;
  void CheckOnComplete(minigames::ActionPointBase& point, minigames::ActionItemBase& item) override;
  void OpenMouthAnimation();
  void SetCharacterTemperature(bool value) { SetBool(parts.measuringTemperature, value); }
  // Null until a reading has finished.
  Thermometer* CurrentThermometer() const { return currentThermometer.get(); }
  const std::string& measuringTemperature() const { return parts.measuringTemperature; }

 private:
  Parts parts;
  engine::Ref<Thermometer> currentThermometer{};
  // One entry per tool, matched by index.
  std::vector<engine::ListenerId> dragListeners;
};

// The second half of the fever pair: runs the kept thermometer back, then removes it and the ice.
// With no thermometer it skips that wait and ends at once.
class SubduingFever : public CareStep {
 public:
  struct Parts {
    std::string iceOnTheHead = "ice_on_head";
    float temperatureSpeed = 2.0f;
    float fadeTime = 2.0f;
    float scaleTime = 2.0f;
    glm::vec3 scaleIceTo{1.2f};
    // Supplies the thermometer, and the patient and flag name used for the mouth; may be absent.
    engine::Ref<ThermometerMiniGame> thermometerMission{};
    engine::ClipRef loadingThermo{};
    engine::ClipRef hidingThermo{};
    engine::ClipRef duringIce{};
    engine::ClipRef afterIce{};
  };
  SubduingFever(MissionBase::Settings s, Premium premium, Care care, engine::Ref<minigames::Helper> hand, Parts parts)
      : CareStep(s, std::move(premium), std::move(care), std::move(hand)), parts(std::move(parts)) {}

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;
  void CheckOnComplete(minigames::ActionPointBase& point, minigames::ActionItemBase& item) override;
  void OpenMouthAnimation();
  void CloseMouthAnimation();

 private:
  Parts parts;
};

}  // namespace vet
