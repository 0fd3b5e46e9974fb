#pragma once
// The harbour at the end of the boat's course: the friends rescued step onto the bridge one by
// one and thank, the boat sails off, and the rescue is done.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace firestation {

class BoatSaver;
class NotSaveCharacterInWater;

class Port : public engine::Component {
 public:
  struct Settings {
    /// The places on the bridge, filled in order.
    std::vector<engine::Ref<engine::Object>> safetyPoints{};
  };
  static constexpr float kStepGap = 1.0f;
  static constexpr float kLeaveAfter = 2.0f;
  static constexpr float kDoneAfter = 2.0f;

  Port() = default;
  explicit Port(Settings s) : settings(std::move(s)) {}

  engine::Routine MoveCharactersToBridge(std::vector<engine::Ref<NotSaveCharacterInWater>> characters, engine::Ref<BoatSaver> boatSaver);
  /// Puts someone straight onto the first free bridge place.
  void MoveCharacter(engine::Object& character);

  engine::Event<> CompleteSaving;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  Settings settings;
};

}  // namespace firestation
