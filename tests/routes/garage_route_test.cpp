// Torvik mends a flat tyre in the garage, by pointer alone, from the town and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using routes::Fresh;


// The tyre close-up is seen at the station's camera: 3.8 world units to half the screen's height.
constexpr float kCloseUp = 3.8f / 5.4f;
constexpr float kJaws = 1.3f * kCloseUp;

glm::vec2 CloseUpWindow(float wx, float wy) {
  const float perUnit = 360.0f / 3.8f;
  return {640.0f + wx * perUnit, 360.0f - wy * perUnit};
}

TEST(GarageRoute, Explore) {
  auto dir = Fresh("garage-explore");
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", R"({"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}],"gameData":{"gameBuilding":11,"gameCharacter":0}})");
    prefs.Save();
  }
  engine::RunOptions o = routes::Options(dir);
  o.scene = "Garage";
  engine::Playtest p(o, app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  auto dump = [&](const engine::PlaytestAnswer& a) { std::printf("%s\n", a.ToJson().c_str()); };
  dump(p.Wait(5.0));
  p.Targets();
  const auto* fix = p.FindTarget("Fix Wheels");
  ASSERT_NE(fix, nullptr);
  dump(p.Tap(fix->x, fix->y));
  dump(p.Wait(3.0));
  p.Shot(PUDDLEWICK_BUILD_DIR "/garage_explore_2.png");
  for (int i = 0; i < 6; ++i) {
    p.Targets();
    const auto* handle = p.FindTarget("Jack/Handle");
    if (!handle) break;
    dump(p.Tap(handle->x, handle->y));
    dump(p.Wait(0.6));
  }
  p.Shot(PUDDLEWICK_BUILD_DIR "/garage_explore_3.png");
  dump(p.Wait(2.5));
  p.Shot(PUDDLEWICK_BUILD_DIR "/garage_explore_4.png");
  for (int i = 0; i < 12; ++i) {
    p.Targets();
    const auto* wrench = p.FindTarget("/Wrench");
    if (!wrench) break;
    dump(p.Tap(wrench->x, wrench->y));
    dump(p.Wait(1.1));
  }
  dump(p.Wait(4.0));
  p.Shot(PUDDLEWICK_BUILD_DIR "/garage_explore_5.png");
  dump(p.Wait(3.0));
  p.Shot(PUDDLEWICK_BUILD_DIR "/garage_explore_6.png");
  dump(p.Targets());
  const auto* pliers = p.FindTarget("Pliers Button");
  ASSERT_NE(pliers, nullptr);
  dump(p.Down(pliers->x, pliers->y));
  dump(p.Wait(0.1));
  for (int i = 0; i < 6; ++i) {
    float a = 0.5236f + static_cast<float>(i) * 1.0472f;
    glm::vec2 hole = CloseUpWindow(kCloseUp * 2.85f * std::cos(a) - kJaws, kCloseUp * (-0.7f + 2.85f * std::sin(a)));
    dump(p.Move(hole.x, hole.y));
    dump(p.Wait(0.1));
    if (i == 0) p.Shot(PUDDLEWICK_BUILD_DIR "/garage_explore_7.png");
    glm::vec2 bin = CloseUpWindow(-4.6f - kJaws, -1.9f);
    dump(p.Move(bin.x, bin.y));
    dump(p.Wait(0.7));
  }
  dump(p.Up());
  dump(p.Wait(1.5));
  p.Shot(PUDDLEWICK_BUILD_DIR "/garage_explore_8.png");
  for (int i = 0; i < 6; ++i) {
    p.Targets();
    const auto* sticker = p.FindTarget("Sticker 1");
    for (int k = 1; k <= 4 && !sticker; ++k) sticker = p.FindTarget("Sticker " + std::to_string(k));
    if (!sticker) break;
    float a = 0.5236f + static_cast<float>(i) * 1.0472f;
    glm::vec2 hole = CloseUpWindow(kCloseUp * 2.85f * std::cos(a), kCloseUp * (-0.7f + 2.85f * std::sin(a)));
    dump(p.Down(sticker->x, sticker->y));
    dump(p.Move(sticker->x - 80, sticker->y));
    dump(p.Wait(0.1));
    dump(p.Move(hole.x, hole.y));
    dump(p.Wait(0.1));
    if (i == 0) p.Shot(PUDDLEWICK_BUILD_DIR "/garage_explore_9.png");
    dump(p.Up());
    dump(p.Wait(0.6));
  }
  dump(p.Wait(1.5));
  p.Shot(PUDDLEWICK_BUILD_DIR "/garage_explore_10.png");
  for (int i = 0; i < 8; ++i) {
    p.Targets();
    const auto* pump = p.FindTarget("Pump");
    if (!pump) break;
    dump(p.Tap(pump->x, pump->y));
    dump(p.Wait(0.7));
  }
  dump(p.Wait(4.0));
  p.Shot(PUDDLEWICK_BUILD_DIR "/garage_explore_11.png");
  dump(p.Wait(4.5));
  p.Shot(PUDDLEWICK_BUILD_DIR "/garage_explore_12.png");
  dump(p.Wait(5.0));
  p.Shot(PUDDLEWICK_BUILD_DIR "/garage_explore_13.png");
  p.Quit();
}

}  // namespace
