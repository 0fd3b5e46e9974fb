#pragma once
// The reward book's side of the town: a decoration for every reward and gift of each building's
// book, standing in front of its building, the book popup with its button on the HUD, and the
// manager that delivers won rewards to the street.
#include "engine/core/handle.h"
#include "engine/core/scene.h"

namespace town {
class CameraController;
class GameCurrencyPanel;
}  // namespace town

namespace town {

/// Returns the book's button on the HUD.
engine::Object& AddTownRewards(engine::Scene& s, engine::Object& hudCanvas, engine::Ref<town::GameCurrencyPanel> panel,
                               town::CameraController& camera);

}  // namespace town
