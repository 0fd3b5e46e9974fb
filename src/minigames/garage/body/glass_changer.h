/*
 * Holds the state of one glass change as references to the car's parts and flags that go from
 * false to true and stay there. StartChanging begins it and CompleteGlassChanging ends it, so an
 * instance serves one change.
 */
#pragma once
// Jelvy's third step: the broken glass into the bin, then a new pane of the car's kind into the
// window.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "minigames/garage/panel.h"

namespace minigames {
class Helper;
class InteractableElement;
}  // namespace minigames

namespace engine {
class SpriteRenderer;
}

namespace garage {

class CarWindow;
class TrashBin;

class GlassChanger : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> particles{};
    std::vector<Panel::CardTemplate> glassUIItems{};
  };

  // A child who grabs the glass within these 1.7 seconds sees no hint, as HideHelper stops the
  // waiting routine.
  static constexpr float kFirstHintDelay = 1.7f;
  static constexpr float kBinStaysSeconds = 1.0f;

  GlassChanger() = default;
  explicit GlassChanger(Settings s) : settings(std::move(s)) {}
  void Construct(Panel& panel, minigames::Helper& pointerHelper);

  void StartChanging(TrashBin& bin, CarWindow& carWindow);
  void ShowHelper(float showDelay);
  void HideHelper();

  engine::Event<> CompleteGlassChanging;

 private:
  engine::Routine TrashBinHide();
  void HandleGlassInBin();
  void HandleChanged();

  Settings settings;
  engine::Ref<minigames::InteractableElement> brokenGlass;
  engine::Ref<engine::SpriteRenderer> glass;
  engine::Ref<CarWindow> window;
  engine::Ref<Panel> panel;
  engine::Ref<minigames::Helper> pointerHelper;
  engine::Ref<TrashBin> trashBin;
  engine::RoutineHandle helperTween{};
  bool started = false;
  // Set once the broken glass is in the bin; it blocks a second run of HandleGlassInBin and a late
  // hint.
  bool binned = false;
  bool complete = false;
};

}  // namespace garage
