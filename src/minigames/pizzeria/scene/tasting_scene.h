#pragma once
// Tibbet's tasting corner, built into the kitchen's scene: the table with Tibbet behind it, the
// plate of slices, the glass, the drink machines on the right and the seasoning cabinet that comes
// in from the left. The corner is hidden until its stage starts.
#include <functional>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "minigames/framework/scene/scene_kit.h"

namespace pizzeria {

class Degustation;

struct TastingHooks {
  minigames::Kit kit{};
  /// The corner's world root goes under this object (the kitchen's), drawn for an orthographic
  /// camera of half-height 5.4 looking at its origin; none: the scene's root.
  engine::Object* parent = nullptr;
  /// The kitchen's end of the tasting: a step of the bar and the result stage.
  std::function<void()> onFinished{};
  /// The customer's side view at the counter, put away while Tibbet sits at the table.
  std::function<engine::Object*()> customerSideView{};
};

Degustation& AddTastingCorner(engine::Scene& s, const TastingHooks& hooks);

}  // namespace pizzeria
