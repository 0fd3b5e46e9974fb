#pragma once
// How every garage route gets in: the street scrolled until the garage is in view, a tap on it,
// the friend picked in the popup, the alert answered; and the race lap steered by its buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "building_entry.h"
#include "engine/runtime/playtest.h"

namespace routes {

/// A child's folder that owns the garage on the street's first place and one friend.
inline void OwnGarageAndFriend(const std::filesystem::path& dir, int character, int coins) {
  OwnBuildingAndFriend(dir, 11, character, coins);
}

/// From the town into the garage with the one friend offered; the scene reached.
inline std::string EnterGarage(engine::Playtest& p, const Keeper& keep) { return EnterBuilding(p, keep, "Garage", "Garage"); }

/// One lap of the race steered by its buttons: a lane to the right, a nitro, and back over to the
/// left; false when the buttons are not there.
inline bool SteerOneLap(engine::Playtest& p, const Keeper& keep) {
  keep(p.Wait(0.5));
  keep(p.Targets());
  const auto* left = p.FindTarget("Canvas/Left");
  const auto* right = p.FindTarget("Canvas/Right");
  const auto* nitro = p.FindTarget("Canvas/Nitro");
  if (!left || !right || !nitro) return false;
  glm::vec2 l{left->x, left->y}, r{right->x, right->y}, n{nitro->x, nitro->y};
  keep(p.Wait(2.0));
  keep(p.Tap(r.x, r.y));
  keep(p.Wait(2.0));
  keep(p.Tap(n.x, n.y));
  keep(p.Wait(4.0));
  keep(p.Tap(l.x, l.y));
  keep(p.Wait(2.0));
  keep(p.Tap(l.x, l.y));
  return true;
}

}  // namespace routes
