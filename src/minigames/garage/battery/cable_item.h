#pragma once
// A coloured cable: its card in the parts strip, and the plug the finger carries to the sockets.
#include "engine/core/event.h"
#include "minigames/garage/battery/cable.h"
#include "minigames/garage/panel.h"

namespace garage {

class CableItem : public SpriteItem {
 public:
  /// Leaves the finger for the socket `parent`, keeping where it is on screen.
  void FixCable(engine::Object& parent);

  garage::CableType CableType() const { return cableType; }
  void SetCableType(garage::CableType type) { cableType = type; }
  bool isFixed() const { return fixed; }

  engine::Event<> FixedCable;

 private:
  void Tick() override;

  garage::CableType cableType = garage::CableType::Green;
  bool fixed = false;
};

class CablePartUIItem : public DraggableUIItem {
 public:
  CablePartUIItem(Settings s, Parts parts, garage::CableType type)
      : DraggableUIItem(std::move(s), std::move(parts)), cableType(type) {}

  garage::CableType CableType() const { return cableType; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  garage::CableType cableType;
};

}  // namespace garage
