#pragma once
// Washing the scrapes: the child rubs a cotton towel over the scrape the hand points at until it
// is clean; a towel that has rubbed long enough is used up, and the trash can comes to take it
// before it rubs again.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "minigames/framework/interaction/action_item_base.h"
#include "minigames/vet/bag.h"
#include "minigames/vet/premium.h"

namespace engine {
class SpriteRenderer;
}

namespace foundation {
class AudioService;
}

namespace minigames {
class ActionPointBase;
class Helper;
}  // namespace minigames

namespace vet {

class CottonTowel : public minigames::ActionItemBase {
 public:
  CottonTowel(ActionItemBase::Settings s, engine::SpriteRenderer& picture, engine::Object* particles);

  void OnEndDrag(engine::PointerEventData& e) override;
  void CheckDragCount() override;
  void EnableParticles(bool state);
  void ShowParticles(bool state);
  void SetPointColor(engine::Color color);
  void ResetColor();
  void SetEasyModeMultiplier(float m) { easyModeMultiplier = m; }
  void SetColorMultiplier(float m) { colorMultiplier = m; }
  minigames::ActionPointBase* activePoint() const { return point.get(); }
  engine::Color color() const;

  engine::Event<CottonTowel&> OnDragging;
  engine::Event<CottonTowel&> OnEndDragging;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Object> particles{};
  engine::Ref<minigames::ActionPointBase> point{};
  float colorMultiplier = 0.005f;
  float easyModeMultiplier = 2.0f;
};

class TowelsMiniGame : public PremiumMissionBase {
 public:
  using ConstructBase = PremiumMissionBase;

  struct ChangableValues {
    float delayBeforeEnd = 1.0f;
    float trashcanTime = 1.0f;
    int pointsBeforeExpired = 300;
    int dragPointsForCompletion = 250;
    float easyModeColliderMultiplier = 2.0f;
    float fadeMultiplier = 0.005f;
    float colorMultiplier = 0.005f;
    std::string animationTrigger = "happy";
  };
  struct References {
    engine::Ref<BruisesBagMenu> bruisesBagMenu{};
    std::vector<engine::Ref<CottonTowel>> cottonTowels{};
    engine::Ref<engine::Object> bubbles{};
    engine::Ref<engine::Object> trashPoint{};
    engine::Ref<minigames::ActionPointBase> trashcan{};
    engine::Ref<minigames::Helper> hint{};
    engine::Ref<minigames::Helper> pointerTrash{};
    /// What a washed scrape looks like (a bleeding one keeps its colour but stops bleeding).
    std::string cleanSprite{};
  };
  struct Samples {
    engine::ClipRef scribbing{};
    std::vector<engine::ClipRef> reaction{};
  };
  struct Parts {
    BruisesBagMenu::BruiseStep step = BruisesBagMenu::BruiseStep::Towels;
    std::vector<WoundBase::WoundType> woundType{WoundBase::WoundType::Wound};
    ChangableValues changableValues{};
    References references{};
    Samples samples{};
    /// The trash can at rest and taking a towel.
    std::vector<std::string> trashcanSprites{};
    engine::Ref<minigames::Helper> handHelper{};
  };

  TowelsMiniGame(MissionBase::Settings s, Premium premium, Parts parts) : PremiumMissionBase(s, std::move(premium)), parts(std::move(parts)) {}
  void Construct(foundation::AudioService& audio);

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;
  void EndMission() override;
  virtual void CheckForCompletion(CottonTowel& towel);

  int currentPoints() const { return rubbed; }
  int currentIndex() const { return index; }
  size_t expiredTowels() const { return expired.size(); }

 private:
  /// The trash can waits away, with its pointer bobbing over it wherever it goes.
  void TrashCanSetup();
  void FadeOut(minigames::ActionPointBase& point, minigames::ActionItemBase& item);
  void BubbleAnimation();
  void OnTrashcanTriggered(minigames::ActionPointBase& point, minigames::ActionItemBase& item);
  void RestoreItem(minigames::ActionItemBase& item);
  void MoveTrashCanAway();
  bool IsExpired(const CottonTowel& towel) const;
  void SetTrashSprite(size_t i);
  void Play(const engine::ClipRef& clip);

  Parts parts;
  engine::Ref<foundation::AudioService> audioService{};
  int index = 0;
  int rubbed = 0;
  int pointsToAdd = 0;
  glm::vec3 defaultTrashcanPosition{0.0f};
  std::vector<engine::Ref<CottonTowel>> expired;
  std::vector<engine::Ref<WoundBase>> points;
  std::vector<engine::ListenerId> pointListeners;
  std::vector<engine::ListenerId> towelListeners;
  engine::ListenerId trashListener = 0;
  engine::ListenerId trashSpriteListener = 0;
  bool ending = false;
};

class PlasterMiniGame : public PremiumMissionBase {
 public:
  using ConstructBase = PremiumMissionBase;
  static constexpr const char* kPlasterTemplate = "Prefabs/plaster";

  struct ChangableValues {
    float delayBeforeEnd = 1.0f;
    float rotationMin = -30.0f;
    float rotationMax = 30.0f;
    float comeBackTime = 0.5f;
    int setOrder = 15;
  };
  struct Parts {
    BruisesBagMenu::BruiseStep step = BruisesBagMenu::BruiseStep::Plaster;
    WoundBase::WoundType woundType = WoundBase::WoundType::Wound;
    ChangableValues changableValues{};
    engine::Ref<BruisesBagMenu> bruisesBagMenu{};
    engine::Ref<engine::Object> particles{};
    /// The stuck plaster's template, the scene's "Prefabs/plaster"; none logs and still covers.
    engine::Template plaster{};
    std::vector<engine::ClipRef> plasterSounds{};
    engine::ClipRef reaction{};
    engine::Ref<minigames::Helper> handHelper{};
  };

  PlasterMiniGame(MissionBase::Settings s, Premium premium, Parts parts) : PremiumMissionBase(s, std::move(premium)), parts(std::move(parts)) {}
  void Construct(foundation::AudioService& audio);

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;
  void EndMission() override;
  virtual void CheckForCompletion(minigames::ActionPointBase& point, minigames::ActionItemBase& item);

 private:
  /// The stuck plaster looks like the one in the bag, drawn over the friend's other pictures.
  void SpriteSetup(engine::SpriteRenderer& created, const engine::SpriteRenderer& reference);
  /// The burst goes off where the plaster went on.
  void ParticlesSetup(engine::Object& particles, const engine::Object& target);
  void EndGameChecker();
  void Play(const engine::ClipRef& clip);

  Parts parts;
  engine::Ref<foundation::AudioService> audioService{};
  std::vector<engine::Ref<WoundBase>> wounds;
  std::vector<engine::ListenerId> woundListeners;
  bool ending = false;
};

}  // namespace vet
