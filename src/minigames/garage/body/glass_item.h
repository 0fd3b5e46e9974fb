#pragma once
// A new window pane: the card in the parts strip, and the pane the finger carries to the window.
#include "engine/core/event.h"
#include "minigames/garage/body/car_window.h"
#include "minigames/garage/panel.h"

namespace garage {

class GlassItem : public SpriteItem {
 public:
  void ChangeGlass() {
    laid = true;
    GlassChanged();
  }
  /// On its way into the window: it no longer follows the finger.
  bool isLaid() const { return laid; }
  garage::GarageCarType GarageCarType() const { return garageCarType; }
  void SetCarType(garage::GarageCarType type) { garageCarType = type; }

  engine::Event<> GlassChanged;

 private:
  void Tick() override;

  garage::GarageCarType garageCarType = garage::GarageCarType::Car1;
  bool laid = false;
};

class GlassUIItem : public DraggableUIItem {
 public:
  GlassUIItem(Settings s, Parts parts, garage::GarageCarType type)
      : DraggableUIItem(std::move(s), std::move(parts)), garageCarType(type) {}

  garage::GarageCarType GarageCarType() const { return garageCarType; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  garage::GarageCarType garageCarType;
};

}  // namespace garage
