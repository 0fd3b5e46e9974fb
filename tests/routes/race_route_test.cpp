// Dabbit's race, played by taps alone: a child who owns Dabbit and the garage starts on the
// grid, steers round one lap with the lane buttons and a nitro, collects coins on the way, and
// is paid and back in the town after the gift.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "started_game.h"

namespace {

using nlohmann::json;

constexpr int kStartCoins = 100;

engine::RunOptions RaceOptions(const std::filesystem::path& dir, int width = 1280, int height = 720) {
  auto o = routes::Options(dir, width, height);
  o.scene = "DabbitRace";
  o.character = "Dabbit";
  return o;
}

void RaceOnce(int width, int height);

struct Screen {
  int width, height;
};

TEST(RaceRoute, OneLapSteeredByTheButtonsPaysTheRacesCoinsAndReturnsToTown) {
  // The same lap on a small and on a wide screen, with a picture of its start and its end.
  for (Screen screen : {Screen{1280, 720}, Screen{2520, 1080}}) {
    SCOPED_TRACE(screen.width);
    RaceOnce(screen.width, screen.height);
  }
}

void RaceOnce(int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  auto dir = routes::Fresh("race-lap-" + size);
  // Dabbit (7) owned and playing, the garage (11) and the art school after it (8) on the street.
  routes::WriteRecord(dir, routes::PlayerRecord(7, {11, 8}, kStartCoins));
  routes::Journal journal;
  {
    engine::Playtest p(RaceOptions(dir, width, height), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    journal(p.Wait(0.5));
    journal(p.Shot(routes::ShotPath("race_start_" + size + ".png")));
    journal(p.Targets());
    const engine::PlaytestTarget* left = p.FindTarget("Canvas/Left");
    const engine::PlaytestTarget* right = p.FindTarget("Canvas/Right");
    const engine::PlaytestTarget* nitro = p.FindTarget("Canvas/Nitro");
    ASSERT_TRUE(left && right && nitro);
    float lx = left->x, ly = left->y, rx = right->x, ry = right->y, nx = nitro->x, ny = nitro->y;
    journal(p.Wait(2.0));
    journal(p.Tap(rx, ry));
    journal(p.Wait(2.0));
    journal(p.Tap(nx, ny));
    journal(p.Wait(4.0));
    journal(p.Tap(lx, ly));
    journal(p.Wait(2.0));
    journal(p.Tap(lx, ly));
    for (int i = 0; i < 40 && !journal.Logged("garage_flows", "Dabbit", "dabbit_race"); ++i) journal(p.Wait(1.0));
    ASSERT_TRUE(journal.Logged("garage_flows", "Dabbit", "dabbit_race")) << "the lap ends the race";
    journal(p.Wait(1.5));
    journal(p.Shot(routes::ShotPath("race_finish_" + size + ".png")));
    for (int i = 0; i < 30 && journal.scene != "TownScene"; ++i) journal(p.Wait(1.0));
    EXPECT_EQ(journal.scene, "TownScene");
    journal(p.Quit());
  }
  EXPECT_TRUE(journal.Logged("game_completed", "Garage", "Dabbit"));
  EXPECT_FALSE(journal.Logged("game_started", "Garage", "Dabbit")) << "the race goes on from the garage's start";
  json user = routes::ReadRecord(dir);
  EXPECT_GT(user["coins"].get<int>(), kStartCoins) << "the race's coins are paid";
  journal.Report();
  std::filesystem::remove_all(dir);
}

}  // namespace
