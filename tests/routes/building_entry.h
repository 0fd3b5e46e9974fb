#pragma once
// How a route gets into a building's game: the street scrolled until the building is in view, a
// tap on it, the friend picked in the popup, the alert answered; and a press carried through a
// few points to where it lets go.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include <glm/vec2.hpp>

#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"

namespace routes {

/// A child's folder that owns one building on the street's first place and one friend.
inline void OwnBuildingAndFriend(const std::filesystem::path& dir, int building, int character, int coins,
                                 const std::string& moreUser = "") {
  engine::PreferenceStore prefs(dir);
  prefs.SetString("UserSaver", R"({"coins":)" + std::to_string(coins) + R"(,"characters":[{"name":)" + std::to_string(character) +
                                   R"(,"clothers":[],"carriedPrizes":[]}],"purchasedBuildings":{"buildings":[)" +
                                   std::to_string(building) + "]}" + moreUser + "}");
  prefs.SetInt("rc_characters_count", 1);
  prefs.Save();
}

/// Hands every answer to the route, which keeps its errors, events and scene.
using Keeper = std::function<engine::PlaytestAnswer(engine::PlaytestAnswer)>;

/// From the town into the building's scene with the one friend offered; the scene reached.
inline std::string EnterBuilding(engine::Playtest& p, const Keeper& keep, const std::string& building, const std::string& sceneName) {
  auto target = [&](const std::string& suffix) {
    keep(p.Targets());
    return p.FindTarget(suffix);
  };
  const engine::PlaytestTarget* found = nullptr;
  for (int attempt = 0; attempt < 12 && !found; ++attempt) {
    if (const auto* t = target("Building " + building); t && t->x > 200 && t->x < 1080) {
      found = t;
      break;
    }
    float way = attempt < 6 ? 1.0f : -1.0f;
    keep(p.Drag(640 - 300 * way, 500, 640 + 300 * way, 500, 0.4));
    keep(p.Wait(1.5));
  }
  if (!found) {
    ADD_FAILURE() << "the " << building << " comes into view";
    return {};
  }
  keep(p.Tap(found->x, found->y));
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
  std::string scene = keep(p.Wait(1.0)).scene;
  if (const auto* ok = target("Alert/OK")) scene = keep(p.Tap(ok->x, ok->y)).scene;
  for (int i = 0; i < 10 && scene != sceneName; ++i) scene = keep(p.Wait(0.5)).scene;
  return scene;
}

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

}  // namespace routes
