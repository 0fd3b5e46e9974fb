#pragma once
// The cameras of a game played on a road in depth (the race, the pizza ride): one behind the
// runner under the day sky, and a flat one over it for the gift, its dimmer and the confetti.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/sky.h"

namespace minigames {

/// The layer of the flat pictures drawn over a road in depth; the road's camera leaves it out.
inline constexpr int kRunnerInterfaceLayer = 5;

/// Puts `o` and everything under it on `layer`.
void SetLayerBelow(engine::Object& o, int layer);

/// The road's camera (tagged the main one) named `name`, seeing to `farClip`, under the sky with
/// `far` (its sun and clouds) and the town's hills round the horizon; and the gift's flat camera
/// drawing the interface layer over it. Returns the road's camera.
engine::Object& AddRunnerCameras(engine::Scene& s, std::string name, float farClip, std::vector<engine::Sky::Far> far);

/// Puts the kit's gift and its dimmer on the interface layer, once the kit is built.
void PutGiftOverRoad(engine::Scene& s);

}  // namespace minigames
