// The garage played through by pointer alone, from the town: Torvik's tyre, Jelvy's body and
// window, each dressed up in the bay and photographed (or not) before the gift; Dabbit's engine
// and then his lap of the race track; and leaving early by the home button with nothing earned.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "garage_entry.h"
#include "garage_route_fixture.h"
#include "route_support.h"

namespace {

using routes::Fresh;

// The tyre close-up seen at the station's camera: 3.8 world units to half of a 720-high window.
constexpr float kCloseUp = 3.8f / 5.4f;
constexpr float kJaws = 1.16f * kCloseUp;
constexpr int kHolePlaces = 6;
constexpr glm::vec2 kBinMouth{-4.6f, -1.9f};

glm::vec2 CloseUpWindow(glm::vec2 world) {
  const float perUnit = 360.0f / 3.8f;
  return {640.0f + world.x * perUnit, 360.0f - world.y * perUnit};
}

/// Where a nail may stick in the big tyre, in the world.
glm::vec2 HolePlace(int i) {
  float a = 0.5236f + static_cast<float>(i) * 1.0472f;
  return {kCloseUp * 2.85f * std::cos(a), kCloseUp * (-0.7f + 2.85f * std::sin(a))};
}

class GarageRoute : public routes::GarageRouteBase {};

TEST_F(GarageRoute, TorvikMendsTheFlatTyreAndIsPaid) {
  StartInTown("garage-torvik", 0, 300);
  EnterGarage();
  Wait(5.0);
  EXPECT_TRUE(Logged(R"("name":"game_started","parameter":"Garage","value":"Torvik")"));
  Shot("drive_in");

  const auto* fix = Target("Car/Fix Wheels");
  ASSERT_NE(fix, nullptr) << "the wheel button stands over the flat tyre";
  Tap(*fix);
  Wait(3.0);
  Shot("jack");
  EXPECT_GE(TapWhileThere("Jack/Handle", 0.6, 8), 5);
  EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":"Torvik","value":"jack")"));
  Wait(2.5);
  Shot("screws");
  EXPECT_EQ(TapWhileThere("/Wrench", 1.1, 16), 12) << "four screws, three turns each";
  Wait(7.0);
  Shot("tyre_close_up");

  // Nails: the pliers come from the hand, and each place of the tyre is tried, then the bin.
  const auto* pliers = Target("Pliers Button");
  ASSERT_NE(pliers, nullptr) << "the hand holds out the pliers";
  Keep(p->Down(pliers->x, pliers->y));
  Wait(0.1);
  for (int i = 0; i < kHolePlaces; ++i) {
    glm::vec2 at = CloseUpWindow(HolePlace(i) - glm::vec2(kJaws, 0.0f));
    Keep(p->Move(at.x, at.y));
    Wait(0.1);
    glm::vec2 bin = CloseUpWindow(kBinMouth - glm::vec2(kJaws, 0.0f));
    Keep(p->Move(bin.x, bin.y));
    Wait(0.7);
  }
  Keep(p->Up());
  Wait(1.5);
  Shot("stickers");

  // Stickers: one pulled out of the list onto each place; those beside an open hole come back.
  for (int i = 0; i < kHolePlaces; ++i) {
    const engine::PlaytestTarget* sticker = nullptr;
    for (int k = 1; k <= 4 && !sticker; ++k) sticker = Target("Sticker " + std::to_string(k));
    if (!sticker) break;
    glm::vec2 hole = CloseUpWindow(HolePlace(i));
    float x = sticker->x, y = sticker->y;
    Keep(p->Down(x, y));
    Keep(p->Move(x - 80, y));
    Wait(0.1);
    Keep(p->Move(hole.x, hole.y));
    Wait(0.1);
    Keep(p->Up());
    Wait(0.6);
  }
  Wait(1.5);
  Shot("pump");
  EXPECT_EQ(TapWhileThere("Pump", 0.7, 10), 6) << "six strokes fill the tyre";
  Wait(4.0);
  EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":"Torvik","value":"wheel_repair")"));

  // The wheel goes back on, the car comes round to be paid, and the door rolls down on it.
  Wait(4.5);
  Shot("coins");
  Wait(5.0);
  EXPECT_EQ(scene, "Garage") << "the customisation follows in the garage";

  DressUpWithGlass();
  PhotoAndHome(true);
  EXPECT_FALSE(Logged("game_incomplete"));
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Garage","value":"Torvik")"));
  Keep(p->Quit());
  p.reset();
  EXPECT_EQ(Photos(), 1) << "the photo is kept in the album";
  {
    // The town's album reads the same index, so the photo shows there too.
    std::ifstream index(dir / "example");
    std::string text((std::istreambuf_iterator<char>(index)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(".png"), std::string::npos) << "the album's index lists the photo";
  }
  engine::PreferenceStore prefs(dir);
  EXPECT_NE(prefs.GetString("CarsSaver").find("glass_clear"), std::string::npos) << "the car keeps its new glass";
}

// The workshop seen whole: 5.4 world units to half of a 720-high window.
glm::vec2 WorkshopWindow(glm::vec2 world) {
  const float perUnit = 360.0f / 5.4f;
  return {640.0f + world.x * perUnit, 360.0f - world.y * perUnit};
}

TEST_F(GarageRoute, JelvyMendsTheBodyAndTheWindow) {
  // Where the car stands on the lift, its dent places, and the bin's mouth.
  const glm::vec2 lift{0.4f, -3.44f};
  const std::vector<glm::vec2> spots = {{-3.0f, 2.3f}, {-1.1f, 2.0f}, {1.0f, 2.1f}, {3.0f, 2.5f}};
  const glm::vec2 bin = WorkshopWindow({-4.6f, -1.9f});
  StartInTown("garage-jelvy", 3, 300);
  EnterGarage();
  Wait(5.0);
  EXPECT_TRUE(Logged(R"("name":"game_started","parameter":"Garage","value":"Jelvy")"));
  const auto* fix = Target("Car/Fix Dents");
  ASSERT_NE(fix, nullptr);
  Tap(*fix);
  Wait(3.0);
  Shot("body_work");

  // The bad things out of the dents and into the bin, then Done.
  for (int i = 0; i < 4; ++i) {
    const auto* item = Target("/Bad Item");
    if (!item) break;
    Carry({item->x, item->y}, bin);
  }
  EXPECT_EQ(Target("/Bad Item"), nullptr) << "every bad thing is in the bin";
  const auto* done = Target("Done");
  ASSERT_NE(done, nullptr) << "Done comes when the bin is full";
  Tap(*done);
  Wait(0.5);
  Shot("body_patches");

  // Each patch is tried on the dents in turn; one of the wrong shape comes back to its card.
  for (const char* card : {"Patch patch_rhomb", "Patch patch_circle", "Patch patch_star"}) {
    for (glm::vec2 spot : spots) {
      const auto* c = Target(card);
      if (!c) break;
      Carry({c->x, c->y}, WorkshopWindow(lift + spot), 0.3);
      Wait(0.3);
    }
    Wait(1.2);
  }
  EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":"Jelvy","value":"bad_items_removal_and_dent_fixer")"));

  // The broken glass to the bin; then the pane of the car's kind into the window.
  const auto* broken = Target("Car/Broken Glass");
  ASSERT_NE(broken, nullptr);
  glm::vec2 window{broken->x, broken->y};
  Carry(window, bin);
  Wait(1.3);
  for (int k = 1; k <= 3; ++k) {
    const auto* pane = Target("Pane " + std::to_string(k));
    if (!pane) break;
    Carry({pane->x, pane->y}, window, 0.3);
    Wait(1.2);
  }
  EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":"Jelvy","value":"glass_changer")"));

  // The spray comes in; its mist, up and left of the finger, goes over each dent place.
  Wait(2.3);
  const auto* spray = Target("Spray");
  ASSERT_NE(spray, nullptr);
  Shot("body_spray");
  Keep(p->Down(spray->x, spray->y));
  Keep(p->Move(spray->x - 20.0f, spray->y));
  Wait(0.1);
  for (glm::vec2 spot : spots) {
    glm::vec2 at = WorkshopWindow(lift + spot - glm::vec2(-0.72f, 2.2f));
    Keep(p->Move(at.x, at.y));
    Wait(1.4);
  }
  Keep(p->Up());
  EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":"Jelvy","value":"car_painting")"));

  // The car leaves and comes round to be paid; the customisation follows in the garage.
  Wait(14.0);
  EXPECT_EQ(scene, "Garage");
  who = "Jelvy";
  int before = SavedCoins();
  DressUpWithGlass();
  EXPECT_EQ(SavedCoins(), before - 100) << "the pane's price is taken and saved at once";
  // The arrow on instead of the camera: the game ends the same way, with no photo.
  PhotoAndHome(false);
  EXPECT_FALSE(Logged("game_incomplete"));
  Keep(p->Quit());
  p.reset();
  EXPECT_EQ(Photos(), 0);
}

TEST_F(GarageRoute, HomeThenExitLeavesWithNothingEarned) {
  StartInTown("garage-leave");
  EnterGarage();
  Wait(5.0);
  const auto* fix = Target("Car/Fix Wheels");
  ASSERT_NE(fix, nullptr);
  Tap(*fix);
  Wait(3.0);
  const auto* home = Target("GameView/Home");
  ASSERT_NE(home, nullptr);
  Tap(*home);
  Wait(0.8);
  const auto* exit = Target("Exit");
  ASSERT_NE(exit, nullptr) << "the exit popup asks";
  Tap(*exit);
  for (int i = 0; i < 10 && scene != "TownScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "TownScene");
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Garage","value":"Torvik")"));
  Keep(p->Quit());
  p.reset();
  engine::PreferenceStore prefs(dir);
  EXPECT_NE(prefs.GetString("UserSaver").find(R"("coins":30)"), std::string::npos) << "no coins for a game left early";
}

// Dabbit's engine close-up at the garage's camera: 5.4 world units to half of a 720-high window.
glm::vec2 EngineWindow(glm::vec2 world) {
  const float perUnit = 360.0f / 5.4f;
  return {640.0f + world.x * perUnit, 360.0f - world.y * perUnit};
}

TEST_F(GarageRoute, DabbitMendsTheEngineAndRacesALap) {
  StartInTown("garage-dabbit", 7);
  EnterGarage();
  Wait(5.0);
  EXPECT_TRUE(Logged(R"("name":"game_started","parameter":"Garage","value":"Dabbit")"));
  const auto* fix = Target("Car/Fix Motor");
  ASSERT_NE(fix, nullptr) << "the engine button stands on the car";
  Tap(*fix);
  Wait(3.5);
  Shot("engine_parts");

  // Each part still in the list is pulled out sideways and carried onto its place on the engine.
  struct Place {
    const char* part;
    glm::vec2 at;
  };
  const Place places[] = {{"Filter", {-2.0f, 0.8f}}, {"Cap", {0.0f, 0.9f}}, {"Wedge", {2.0f, 0.74f}},
                          {"Gear", {-1.3f, -1.0f}},  {"Pipe", {1.2f, -1.0f}}};
  int pulled = 0;
  for (const Place& place : places) {
    const auto* part = Target(std::string("Part ") + place.part);
    if (!part) continue;
    ++pulled;
    glm::vec2 to = EngineWindow(place.at);
    float x = part->x, y = part->y;
    Keep(p->Down(x, y));
    Keep(p->Move(x - 90, y));
    Wait(0.1);
    Keep(p->Move(to.x, to.y));
    Wait(0.1);
    Keep(p->Up());
    Wait(0.8);
  }
  EXPECT_GE(pulled, 3);
  EXPECT_LE(pulled, 5);
  EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":"Dabbit","value":"engine_repair")"));

  // The oil can slides in and is dragged onto the tank; it pours, and goes away again.
  Wait(1.6);
  Shot("engine_oil");
  glm::vec2 can = EngineWindow({7.2f, -4.1f});
  glm::vec2 filler = EngineWindow({4.3f, 0.6f});
  Keep(p->Drag(can.x, can.y, filler.x, filler.y, 0.6));
  Wait(1.0);
  Shot("engine_pouring");
  Wait(3.2);
  EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":"Dabbit","value":"engine_refill")"));

  // The spray slides in from the left; its nozzle is rubbed over every smudge.
  Wait(1.5);
  Shot("engine_spray");
  const glm::vec2 nozzle{0.94f, 2.55f};
  const glm::vec2 smudges[] = {{-2.9f, -1.75f}, {2.95f, 1.9f}, {0.2f, -2.05f}, {-0.9f, 2.0f}};
  glm::vec2 grip = EngineWindow({-7.2f, -3.7f});
  Keep(p->Down(grip.x, grip.y));
  Keep(p->Move(grip.x + 20, grip.y - 20));
  Wait(0.1);
  for (glm::vec2 smudge : smudges) {
    glm::vec2 at = EngineWindow(smudge - nozzle);
    Keep(p->Move(at.x, at.y));
    Wait(0.4);
  }
  Keep(p->Up());
  EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":"Dabbit","value":"engine_cleaning")"));

  // The engine starts, the car comes back and is paid, and Dabbit gets the racing helmet on.
  Wait(5.0);
  Shot("engine_coins");
  Wait(8.0);
  Shot("engine_helmet");
  EXPECT_EQ(scene, "Garage");
  int before = SavedCoins();

  // With the helmet on the door rolls down and the race track comes.
  for (int i = 0; i < 20 && scene != "DabbitRace"; ++i) Wait(0.5);
  ASSERT_EQ(scene, "DabbitRace");
  ASSERT_TRUE(routes::SteerOneLap(*p, [this](engine::PlaytestAnswer a) { return Keep(a); })) << "the race's buttons";
  const std::string raced = R"("name":"garage_flows","parameter":"Dabbit","value":"dabbit_race")";
  for (int i = 0; i < 40 && !Logged(raced); ++i) Wait(1.0);
  ASSERT_TRUE(Logged(raced)) << "the lap ends the race";
  for (int i = 0; i < 30 && scene != "TownScene"; ++i) {
    if (const auto* gift = Target("Gift")) Tap(*gift);
    Wait(1.0);
  }
  EXPECT_EQ(scene, "TownScene");
  EXPECT_FALSE(Logged("game_incomplete"));
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Garage","value":"Dabbit")"));
  Keep(p->Quit());
  p.reset();
  EXPECT_GT(SavedCoins(), before) << "the race's coins are paid";
}

}  // namespace
