#pragma once
// Marks on the boat's course: past a rescue spot the camera picks the boat up again, and a spot
// the crew might talk at.
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace firestation {
namespace boat {

/// When the boat sails through, the camera follows it again.
class CameraTrigger : public engine::Component {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace boat

/// Raises `EnterBoat` when the boat passes, while it is shown.
class CharacterSavingTrigger : public engine::Component {
 public:
  void Show() { object().SetActive(true); }
  engine::Event<> EnterBoat;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace firestation
