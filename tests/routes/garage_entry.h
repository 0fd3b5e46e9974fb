#pragma once
// How every garage route gets in and moves a finger: the street scrolled until the garage (or
// another building) is in view, a tap on it, the friend picked in the popup, the alert answered;
// and a press carried through a few points to where it lets go.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"

namespace routes {

/// A child's folder that owns one building (by its number, the garage's is 11) and one friend.
inline void OwnBuildingAndFriend(const std::filesystem::path& dir, int building, int character, int coins) {
  engine::PreferenceStore prefs(dir);
  prefs.SetString("UserSaver", R"({"coins":)" + std::to_string(coins) + R"(,"characters":[{"name":)" + std::to_string(character) +
                                   R"(,"clothers":[],"carriedPrizes":[]}],"purchasedBuildings":{"buildings":[)" +
                                   std::to_string(building) + "]}}");
  prefs.SetInt("rc_characters_count", 1);
  prefs.Save();
}

/// A child's folder that owns the garage on the street's first place and one friend.
inline void OwnGarageAndFriend(const std::filesystem::path& dir, int character, int coins) {
  OwnBuildingAndFriend(dir, 11, character, coins);
}

/// Hands every answer to the route, which keeps its errors, events and scene.
using Keeper = std::function<engine::PlaytestAnswer(engine::PlaytestAnswer)>;

/// Scrolls the street by finger until the building (its name on the street, "Garage", or its
/// target's own name, "Ferris Wheel") stands well inside the window, and lists it; none when it
/// never comes into view. The window's size says where the middle of the street is and how far a
/// drag scrolls it.
inline std::optional<engine::PlaytestTarget> BringIntoView(engine::Playtest& p, const Keeper& keep, const std::string& building,
                                                           int width = 1280, int height = 720) {
  auto target = [&](const std::string& suffix) {
    keep(p.Targets());
    return p.FindTarget(suffix);
  };
  for (int attempt = 0; attempt < 12; ++attempt) {
    const auto* t = target("Building " + building);
    if (!t) t = target(building);
    if (t && t->x > width * 0.16f && t->x < width * 0.84f) return *t;
    const float middle = width * 0.5f, row = height * 0.7f;
    if (t) {
      // In sight near an edge: a short slow drag towards the middle, since the street coasts on.
      const float pull = (middle - t->x) * 0.4f;
      keep(p.Drag(middle - pull * 0.5f, row, middle + pull * 0.5f, row, 0.8));
    } else {
      float way = attempt < 6 ? 1.0f : -1.0f;
      const float reach = width * 0.23f;
      keep(p.Drag(middle - reach * way, row, middle + reach * way, row, 0.4));
    }
    keep(p.Wait(1.5));
  }
  return std::nullopt;
}

/// From the town into a building (named as for `BringIntoView`) with the one friend offered; the
/// scene reached once it is `scene`, or the scene the child is in after waiting for it.
inline std::string EnterBuilding(engine::Playtest& p, const Keeper& keep, const std::string& building, const std::string& scene,
                                 int width = 1280, int height = 720) {
  auto target = [&](const std::string& suffix) {
    keep(p.Targets());
    return p.FindTarget(suffix);
  };
  std::optional<engine::PlaytestTarget> door = BringIntoView(p, keep, building, width, height);
  if (!door) {
    ADD_FAILURE() << building << " comes into view";
    return {};
  }
  keep(p.Tap(door->x, door->y));
  keep(p.Wait(0.6));
  bool offered = false;
  auto listed = keep(p.Targets());
  for (const auto& t : listed.targets) {
    if (t.path.find("ChoosingPopUp") == std::string::npos || t.path.find("/Slot ") == std::string::npos) continue;
    offered = true;
    keep(p.Tap(t.x, t.y));
    break;
  }
  if (!offered) {
    ADD_FAILURE() << "the friend is offered";
    return {};
  }
  std::string reached = keep(p.Wait(1.0)).scene;
  if (const auto* ok = target("Alert/OK")) reached = keep(p.Tap(ok->x, ok->y)).scene;
  for (int i = 0; i < 10 && reached != scene; ++i) reached = keep(p.Wait(0.5)).scene;
  return reached;
}

/// From the town into the garage with the one friend offered; the scene reached.
inline std::string EnterGarage(engine::Playtest& p, const Keeper& keep) { return EnterBuilding(p, keep, "Garage", "Garage"); }

/// Presses at `from`, nudges the finger so the press becomes a drag, carries it through `via`
/// and lets go at the last point after `hold` seconds.
inline void Carry(engine::Playtest& p, const Keeper& keep, glm::vec2 from, std::initializer_list<glm::vec2> via,
                  glm::vec2 nudge = {-30.0f, 0.0f}, double hold = 0.2) {
  keep(p.Down(from.x, from.y));
  keep(p.Move(from.x + nudge.x, from.y + nudge.y));
  keep(p.Wait(0.1));
  size_t left = via.size();
  for (glm::vec2 at : via) {
    keep(p.Move(at.x, at.y));
    if (--left > 0) keep(p.Wait(0.1));
  }
  keep(p.Wait(hold));
  keep(p.Up());
  keep(p.Wait(0.2));
}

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
