#include "town/hud/town_hud.h"

#include "engine/ui/ui_builders.h"
#include "town/hud/hud.h"

namespace town {

TownHudParts MakeTownHud(engine::Scene& scene, TownHudLinks /*links*/) {
  engine::Canvas& canvas = engine::MakeCanvas(scene, "HUD");
  HUD& hud = canvas.object().Add<HUD>();
  TownHudParts parts;
  parts.hud = hud;
  parts.canvas = canvas.object();
  return parts;
}

}  // namespace town
