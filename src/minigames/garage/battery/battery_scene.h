#pragma once
// The close-up of the car's battery. First the three coloured cables go into their sockets on the
// cover; the cover slides aside, the clamps go onto the terminals, and the pedal charges it up.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/garage/panel.h"

namespace minigames {
class Helper;
}

namespace garage {

class BatteryCharger;
class BatteryLamp;
class Cable;
class ProgressBar;

class BatteryScene : public engine::Component {
 public:
  struct Settings {
    engine::Ref<BatteryCharger> batteryCharger{};
    /// The battery's cover, holding the sockets and lamps.
    engine::Ref<engine::Object> frontPanel{};
    /// The cover's local x once it has slid aside.
    float frontX = 0.0f;
    /// The cable cards the strip is filled with.
    std::vector<Panel::CardTemplate> draggableUIItems{};
    std::vector<engine::Ref<Cable>> cables{};
    std::vector<engine::Ref<BatteryLamp>> batteryLamps{};
    /// The charge bar the pedal fills.
    engine::Ref<ProgressBar> progressBar{};
    engine::Ref<minigames::Helper> pointerHelper{};
  };

  static constexpr float kElectricitySoundDelay = 1.5f;
  static constexpr float kCableHintDelay = 1.0f;
  static constexpr float kCoverSeconds = 1.0f;
  static constexpr const char* kCableHint = "drag_electric_cable";

  BatteryScene() = default;
  explicit BatteryScene(Settings s) : settings(std::move(s)) {}
  void Construct(Panel& panel);

  void Show();
  void Hide() { object().SetActive(false); }
  void ShowPanelWithCabels();
  void HandleFixComplete();

  int countCableFix() const { return cablesFixed; }

  engine::Event<> CompleteScene;
  engine::Event<> OnStepFinished;

 private:
  void CountCable();

  Settings settings;
  engine::Ref<Panel> panel;
  int cablesFixed = 0;
};

}  // namespace garage
