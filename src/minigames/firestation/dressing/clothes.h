#pragma once
// One firefighter garment in the closet: dragged (or just let go of) it glides onto its place on
// the friend, and from then on the friend wears it.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "minigames/framework/interaction/interactable_element.h"

namespace minigames {
class Helper;
}

namespace firestation {

class FiremanDressing;

class Clothes : public minigames::InteractableElement {
 public:
  /// The garments by their object names.
  static constexpr const char* kHead = "clothes_head";
  static constexpr const char* kWear = "clothes_wear";
  static constexpr const char* kBootLeft = "clothes_boot_l";
  static constexpr const char* kBootRight = "clothes_boot_r";

  Clothes(Settings s, engine::Ref<engine::Object> targetPoint) : InteractableElement(std::move(s)), targetPoint(std::move(targetPoint)) {}

  void Init() override;
  void DroppedToTarget(engine::Transform& target) override;
  void HandleBeginDrag() override;
  void HandPointerUp() override;
  void HandlePointerDown() override;

  /// The spot on the friend where it goes.
  engine::Ref<engine::Object> targetPoint{};
  engine::Event<> WearDown;
  engine::Event<> SetWear;
  engine::Ref<FiremanDressing> dresser{};
  engine::Ref<minigames::Helper> pointerHelper{};
  bool isWearing = false;
};

}  // namespace firestation
