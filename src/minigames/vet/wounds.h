#pragma once
// The sore spots of a patient (a splinter, a dirty or bleeding scrape, a stitching dot, the mouth
// for a drink, the forehead for the ice...) and how the clinic puts its spots onto whichever friend
// is treated: each friend's view carries anchors, and the setter hangs the clinic's spots on them.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "minigames/framework/interaction/action_point_base.h"
#include "minigames/vet/mission.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace characters {
class CharacterBlueprint;
}

namespace vet {

class WoundBase : public minigames::ActionPointBase {
 public:
  enum class WoundType : int { Bruise = 0, Wound = 1, SewPoint = 2, Thermometer = 3, Ice = 4, Scorch = 5, Drinks = 6, Food = 7, Scarf = 8 };
  enum class WoundSpot : int { Head = 0, Hand = 1, Body = 2 };

  WoundBase() = default;
  WoundBase(ActionPointBase::Settings point, WoundType type, WoundSpot spot = WoundSpot::Body)
      : ActionPointBase(point), woundType(type), woundSpot(spot) {}

  WoundType GetWoundType() const { return woundType; }
  WoundSpot GetWoundSpot() const { return woundSpot; }
  void SetWoundSpot(WoundSpot spot) { woundSpot = spot; }

 protected:
  WoundType woundType = WoundType::Bruise;
  WoundSpot woundSpot = WoundSpot::Body;
};

/// A spot that can be washed away.
class WoundFadeBase : public WoundBase {
 public:
  WoundFadeBase(ActionPointBase::Settings point, WoundType type, engine::SpriteRenderer& picture, engine::Animator* animator = nullptr);

  float Alpha() const;
  engine::SpriteRenderer* SpriteRenderer() const { return spriteRenderer.get(); }
  engine::Animator* Animator() const { return animator.get(); }
  /// Stops its animation; a spot that is not a bleeding wound also loses `fadeFor` of its alpha.
  void SetFade(float fadeFor);
  /// A bleeding wound keeps its colour.
  void SetColor(engine::Color color);

 private:
  engine::Ref<engine::SpriteRenderer> spriteRenderer{};
  engine::Ref<engine::Animator> animator{};
};

using WoundAnchor = TransporterInfo<WoundBase::WoundType, WoundBase::WoundSpot>;

/// The anchors of one friend's view: where each kind of spot sits on its body.
class WoundTransporter : public engine::Component {
 public:
  explicit WoundTransporter(std::vector<WoundAnchor> anchors) : transporters(std::move(anchors)) {}
  const std::vector<WoundAnchor>& Transporters() const { return transporters; }

 private:
  std::vector<WoundAnchor> transporters;
};

class WoundSetter : public engine::Component {
 public:
  static constexpr const char* kNoTransporters =
      "<color=yellow>[WoundSetter]</color> Nothing to set. No transporters found on character";

  explicit WoundSetter(std::vector<engine::Ref<WoundBase>> woundsToSet) : woundsToSet(std::move(woundsToSet)) {}

  /// Hangs the spots on the patient's anchors; none when the view has no anchors at all.
  std::optional<std::vector<WoundBase*>> Initialize(characters::CharacterBlueprint& character);
  const std::vector<engine::Ref<WoundBase>>& WoundsToSet() const { return woundsToSet; }

 private:
  std::vector<engine::Ref<WoundBase>> woundsToSet;
  std::vector<WoundAnchor> transporters;
  std::vector<engine::Ref<WoundBase>> currentWounds;
};

/// The pictures of a patient's view that the cabinet hides (a hat, an outfit).
class SpriteDisabler : public engine::Component {
 public:
  SpriteDisabler() = default;
  explicit SpriteDisabler(std::vector<engine::Ref<engine::Component>> sprites) : sprites(std::move(sprites)) {}
  void Show(bool state);
  void Add(engine::Component& sprite) { sprites.emplace_back(sprite); }

 private:
  std::vector<engine::Ref<engine::Component>> sprites;
};

}  // namespace vet
