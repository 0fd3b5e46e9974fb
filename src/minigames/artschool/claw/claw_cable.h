#pragma once
// The cable the claw hangs from: a line from the rail's trolley down to the claw, kept straight
// as the claw swings and drops.
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class LineRenderer;
}

namespace artschool {

class ClawCable : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::LineRenderer> line{};
    engine::Ref<engine::Object> claw{};
    /// The world height the cable hangs from.
    float railY = 0.0f;
  };

  explicit ClawCable(Settings s) : settings(std::move(s)) {}

 private:
  void LateTick() override;

  Settings settings;
};

}  // namespace artschool
