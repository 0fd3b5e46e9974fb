#pragma once
// A terminal of the battery, plus or minus: the clamp of its sign bites on when it comes close.
#include "engine/core/object.h"

namespace garage {

enum class EnergyPointType : int { Minus = 0, Plus = 1 };

class EnergyPoint : public engine::Component {
 public:
  struct Settings {
    garage::EnergyPointType energyPointType = garage::EnergyPointType::Minus;
  };

  EnergyPoint() = default;
  explicit EnergyPoint(Settings s) : settings(s) {}

  garage::EnergyPointType EnergyPointType() const { return settings.energyPointType; }

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  Settings settings;
};

}  // namespace garage
