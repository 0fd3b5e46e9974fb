#pragma once
// Fennaby's mishap: sauce spills over the kitchen and a sponge is put out. Each spill fades while
// it is rubbed and keeps fading after a touch; when the last is clean the oven can run again.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "minigames/framework/interaction/interactable_element.h"

namespace engine {
class SpriteRenderer;
}

namespace pizzeria {

class Pizza;

/// One spill; its picture's alpha is how much sauce is left.
class Spread : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> image{};
  };

  static constexpr float kWipeStep = 0.01f;

  Spread() = default;
  explicit Spread(Settings s) : settings(std::move(s)) {}

  /// One rub: a little at once, then a little more every second until clean.
  engine::Routine Wipe();
  float strength() const;

  engine::Event<> SpreadClean;
  engine::Event<> SpreadTouched;

 private:
  void OnSceneStart() override;
  engine::SpriteRenderer* Picture();

  Settings settings;
};

/// The sponge: every frame it is dragged over a spill it rubs it once more.
class Sponge : public minigames::InteractableElement {
 public:
  using InteractableElement::InteractableElement;

  void HandleBeginDrag() override { isDrag = true; }
  void HandleEndDrag() override { isDrag = false; }
  bool dragging() const { return isDrag; }

 private:
  void Tick() override;
  void MouseReleased() override;
  void OnDeactivated() override;

  bool isDrag = false;
};

class SauceSpreader : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Template> sauses{};
    engine::Template sponge{};
    int countSause = 3;
    engine::Ref<engine::Object> spongePos{};
    engine::Ref<Pizza> pizza{};
    /// Finds what lies under a screen point, for the sponge's glides.
    minigames::InteractableElement::WorldRaycaster raycaster{};
  };

  static constexpr float kHintAfter = 1.0f;

  SauceSpreader() = default;
  explicit SauceSpreader(Settings s) : settings(std::move(s)) {}

  std::vector<engine::Ref<engine::Object>> StartSpread(std::vector<engine::Ref<engine::Object>> points);
  std::vector<engine::Ref<engine::Object>> CreateSause(int count, std::vector<engine::Ref<engine::Object>> points);
  void HandleSpreadClean(Spread& spread);
  const std::vector<engine::Ref<Spread>>& spills() const { return _sauses; }
  Sponge* sponge() const { return _sponge.get(); }

  engine::Event<> AllClean;

 private:
  Settings settings;
  engine::Ref<Sponge> _sponge;
  std::vector<engine::Ref<Spread>> _sauses;
};

}  // namespace pizzeria
