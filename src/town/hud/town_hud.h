#pragma once
// The town's interface as the game draws it: the top panel with the counters and buttons, and the
// popups the HUD opens, on one overlay canvas. The town scene builds it once and binds its parts.
#include "engine/core/handle.h"
#include "engine/core/scene.h"

namespace town {

class ChoosingPopUp;
class GameCurrencyPanel;
class HUD;

/// What the rest of the town hands the interface.
struct TownHudLinks {
  /// The street traffic's object and the object holding the street friends (the decoration view
  /// hides them).
  engine::Ref<engine::Object> carCreator{};
  engine::Ref<engine::Object> charCreator{};
  /// The friends' navigator, hidden under a popup.
  engine::Ref<engine::Object> characterNavigator{};
};

struct TownHudParts {
  engine::Ref<HUD> hud{};
  engine::Ref<GameCurrencyPanel> currencyPanel{};
  engine::Ref<ChoosingPopUp> choosingPopUp{};
  /// The canvas, to put more of the town's interface on.
  engine::Ref<engine::Object> canvas{};
};

TownHudParts MakeTownHud(engine::Scene& scene, TownHudLinks links = {});

}  // namespace town
