#pragma once
// The seasoning for Tibbet's slices: a cabinet of jars, a jar dropped on the plate that becomes its
// squeeze bottle, and the bottles that squeeze blobs onto the slices while they are over them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/render/color.h"
#include "minigames/framework/interaction/interactable_element.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine
namespace foundation {
class AudioService;
}

namespace pizzeria {

class SauceBottle;

/// The blobs not squeezed yet, shared by every bottle of a group.
using Blobs = std::shared_ptr<std::vector<engine::Ref<engine::Object>>>;

class Cabinet : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> image{};
    engine::Ref<engine::BoxCollider2D> press{};
    std::string openCabinet{};
    std::string closeCabinet{};
    std::vector<engine::Ref<minigames::InteractableElement>> elements{};
    engine::Ref<engine::Object> pointer{};
  };
  Cabinet() = default;
  explicit Cabinet(Settings s) : settings(std::move(s)) {}

  void SetActive(bool active);
  void LockCabinet();
  void HandleDroppedToTarget(minigames::InteractableElement& element);
  bool locked() const { return isLocked; }
  size_t elementsLeft() const { return settings.elements.size(); }

  engine::Event<> Dropped;

 private:
  void OnSceneStart() override;

  Settings settings;
  bool isLocked = false;
};

/// A jar in the cabinet; dropped on the plate it hands over to its squeeze bottle.
class Jar : public minigames::InteractableElement {
 public:
  struct Settings {
    engine::Ref<engine::Object> newParent{};
    engine::Ref<SauceBottle> sauceBottle{};
  };
  Jar() = default;
  Jar(minigames::InteractableElement::Settings base, Settings s) : minigames::InteractableElement(std::move(base)), jar(std::move(s)) {}
  void DroppedToTarget(engine::Transform& target) override;

 private:
  void OnSceneStart() override;
  Settings jar;
};

class SauceBottle : public minigames::InteractableElement {
 public:
  struct Settings {
    /// Tilt while pouring, degrees.
    float angle = 40.0f;
    engine::Color color = engine::Color::White();
    /// The blob picture this bottle squeezes.
    std::string blob{};
    /// The squeeze bottle's picture, worn once its jar is on the table.
    std::string picture{};
    std::string sause = "pour";
  };
  static constexpr float kTiltSeconds = 0.3f;
  static constexpr float kBlobEvery = 0.4f;

  SauceBottle() = default;
  SauceBottle(minigames::InteractableElement::Settings base, Settings s)
      : minigames::InteractableElement(std::move(base)), bottle(std::move(s)) {}
  void Construct(foundation::AudioService& audio);

  void SetSpreads(Blobs blobs) { spreads = std::move(blobs); }
  void SetBottleInteractable(bool interactable);
  void OnPizzaEnter();
  void OnPizzaExit();
  void HandleSpread();
  bool over() const { return enter; }
  const std::string& picture() const { return bottle.picture; }

  void HandlePointerDown() override;
  void HandleBeginDrag() override;
  void HandleDrop() override;
  void DroppedToTarget(engine::Transform& target) override;

  engine::Event<> OnBeginDrag;
  engine::Event<> Complete;

 private:
  void OnSceneStart() override;
  engine::Routine Pour();
  void Tilt(float z);

  Settings bottle;
  engine::Ref<foundation::AudioService> audioService;
  Blobs spreads;
  int currentIndex = 0;
  bool enter = false;
  engine::TweenId tilt = 0;
  engine::RoutineHandle wait{};
  bool started = false;
};

class SpreadController : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<engine::Object>> spreads{};
    std::vector<engine::Ref<SauceBottle>> bottles{};
  };
  SpreadController() = default;
  explicit SpreadController(Settings s) : settings(std::move(s)) {}

  void SetInteractable(bool active);
  const Blobs& blobsLeft() const { return shared; }

  engine::Event<> SpreadComplete;
  engine::Event<> OnBeginDrag;

 private:
  void OnSceneStart() override;
  Settings settings;
  Blobs shared;
};

}  // namespace pizzeria
