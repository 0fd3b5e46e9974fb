#pragma once
// Keeps whatever drives on the road drawn in front of the lines above it and behind the lines
// below it, while it changes line.
#include "engine/core/object.h"
#include "engine/render/sorting_group.h"

namespace firestation {

class RoadDepth : public engine::Component {
 public:
  /// Orders a tenth of a world unit apart, so each line (1.4 apart) gets its own band.
  static constexpr float kOrdersPerUnit = 10.0f;

 private:
  void OnCreated() override { Place(); }
  void Tick() override { Place(); }
  void Place() {
    if (auto* group = Get<engine::SortingGroup>()) {
      group->SetSortingOrder(-static_cast<int>(transform().position().y * kOrdersPerUnit));
    }
  }
};

}  // namespace firestation
