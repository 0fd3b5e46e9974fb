#pragma once
// Scowlox's oven breaks: parts of its works jump out to random spots, smoking, and the cork of the
// oil pot may fly too. The child drags each part back onto its glowing place; when only the cork
// is left, an oil bottle comes, and pouring it puts the cork back by itself.
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/audio/audio_service.h"
#include "engine/core/routine.h"
#include "engine/render/color.h"
#include "minigames/framework/interaction/interactable_element.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace foundation {
class AudioService;
}

namespace minigames {
class Helper;
}

namespace pizzeria {

class Bottle;
class Pizza;

/// A part of the oven's works: out of place while broken, dragged home by the child.
class Mechanism : public minigames::InteractableElement {
 public:
  struct Parts {
    /// Takes the finger only while the part is out of place.
    engine::Ref<engine::SpriteRenderer> image{};
    engine::Ref<engine::Object> smoke{};
    /// Plays while broken; found on the part or above it when left empty.
    engine::Ref<engine::Animator> animator{};
  };

  static constexpr float kFlightSeconds = 1.0f;
  static constexpr float kGrabbedScale = 1.4f;

  Mechanism(Settings s, Parts parts) : InteractableElement(std::move(s)), parts(std::move(parts)) {}

  void DroppedToTarget(engine::Transform& target) override;
  void HandleBeginDrag() override;
  void HandleDrop() override;
  void HandleEndDrag() override;
  void HandleSloothMove(glm::vec3 position) override;
  void HandPointerUp() override;
  void HandlePointerDown() override;
  virtual void HandleMove() {}

  void Move(glm::vec3 to);
  void SetInteractable(bool on);
  void CanSetNewPosition(bool on) { setNewPosition = on; }
  glm::vec3 GetPosition() const { return position; }
  engine::Transform* Target() const { return target() ? &target()->transform() : nullptr; }
  bool broken() const { return isBroken; }

  engine::Event<> MechanismFixed;
  engine::Event<> MechanismMoved;
  engine::Event<> OnPlaced;

 protected:
  void StartPart();
  void BackToDragStart();
  void PutHome();

  Parts parts;
  glm::vec3 position{0.0f};
  glm::vec3 scale{1.0f};
  glm::vec3 dragStart{0.0f};
  int index = 0;
  bool setNewPosition = true;
  bool isDrag = false;
  bool isBroken = false;
  engine::Color originalTargetColor = engine::Color::White();

 private:
  void OnSceneStart() override;
};

/// The cork of the oil pot: knocked out, the oil runs low and it hides; it comes back with the bottle.
class Cork : public Mechanism {
 public:
  Cork(Settings s, Parts parts, engine::Ref<Bottle> oil) : Mechanism(std::move(s), std::move(parts)), oil(std::move(oil)) {}

  void HandleMove() override;
  void HandlePointerDown() override;
  void HandPointerUp() override;
  void MoveToTarget();
  void SetActiveOilBottle(bool on);
  Bottle* bottle() const { return oil.get(); }

 private:
  void OnSceneStart() override;
  engine::Routine Drain();

  engine::Ref<Bottle> oil;
};

/// The oil bottle: tipped over its place, it pours and the cork goes back.
class Bottle : public minigames::InteractableElement {
 public:
  struct Parts {
    engine::ClipRef addOil{};
    engine::Ref<engine::Animator> animator{};
    /// The oil level: its local y and height.
    engine::Ref<engine::Object> liquid{};
    engine::Ref<minigames::Helper> hand{};
    glm::vec3 pouringPosition{0.0f};
    engine::Ref<Cork> cork{};
  };

  Bottle(Settings s, Parts parts) : InteractableElement(std::move(s)), parts(std::move(parts)) {}
  void Construct(foundation::AudioService& sound) { soundController = sound; }

  void DroppedToTarget(engine::Transform& target) override;
  void HandleBeginDrag() override { isDrag = true; }
  void HandleEndDrag() override;
  void HandPointerUp() override;
  void HandlePointerDown() override;
  void ShowHint();
  void SetCork(Cork& c) { parts.cork = c; }
  engine::Object* liquid() const { return parts.liquid.get(); }

  engine::Event<> BottleDropped;

 private:
  void OnSceneStart() override;
  engine::Routine Pour();
  engine::Routine FinishPouring();
  /// Its own place, kept at start: the bottle is moved through it to pour and back.
  engine::Transform* rectTransform = nullptr;

  Parts parts;
  engine::Ref<foundation::AudioService> soundController;
  glm::vec3 dragStart{0.0f};
  bool isDrag = false;
  bool poured = false;
};

class BrokenMechanism : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<Mechanism>> interactableObjects{};
    /// How many picks of a part one breakage makes.
    int countSause = 3;
    engine::ClipRef clip{};
    engine::Ref<minigames::Helper> helper{};
    engine::Ref<Pizza> pizza{};
  };

  static constexpr float kHintAfter = 1.5f;

  BrokenMechanism() = default;
  explicit BrokenMechanism(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AudioService& sound) { soundController = sound; }

  /// Scatters the parts over spots of `points`; returns the spots it did not use.
  std::vector<engine::Ref<engine::Object>> Broke(std::vector<engine::Ref<engine::Object>> points);
  void MechanizmFixed(Mechanism& part);
  const std::vector<engine::Ref<Mechanism>>& broken() const { return brokenMechanizms; }

  engine::Event<> MechamizmsFixed;

 private:
  Settings settings;
  engine::Ref<foundation::AudioService> soundController;
  std::vector<engine::Ref<Mechanism>> brokenMechanizms;
};

}  // namespace pizzeria
