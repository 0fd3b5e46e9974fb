// The little car played by pointer alone: from the rug in the apartment, Lunabel drives the city's
// first level to the flag and brings its coins home; a car that meets the water is revived by a
// video and goes on; a run left or started again pays nothing; every level of both maps can be
// driven to its flag with the held buttons.
#include <gtest/gtest.h>

#include "car_race_route_fixture.h"

namespace {

constexpr int kLunabel = 9;
constexpr int kTorvik = 0;
constexpr int kStartCoins = 40;

class CarRaceRoute : public routes::CarRaceRouteBase {};

TEST_F(CarRaceRoute, LunabelDrivesTheCityFromTheRugToTheFlagAndTheCoinsReachThePurse) {
  Prepare("lunabel", kLunabel, kStartCoins);
  Open("TownScene");
  RugFromTheTown("Lunabel");
  ASSERT_EQ(scene, "CarRace");
  Wait(0.5);
  EXPECT_TRUE(Logged(R"("name":"car_race_enter")"));
  EXPECT_TRUE(Logged(R"("value":"CarRaceScene")"));
  EXPECT_TRUE(Logged(R"("name":"play","parameter":"car","value":"coral_racer")"));
  EXPECT_TRUE(Logged(R"("name":"play","parameter":"map","value":"city")"));
  EXPECT_TRUE(Logged(R"("name":"city","parameter":"start","value":"level_1")"));
  auto* controller = Controller();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->driver(), nullptr) << "Lunabel sits in the car";
  EXPECT_TRUE(controller->driver()->object().IsChildOf(*controller->selectedCar()));

  ASSERT_TRUE(DriveToTheFlag(60.0)) << "the held forward button brings the car to the flag";
  EXPECT_TRUE(Logged(R"("name":"city","parameter":"finish","value":"level_1")"));
  const int earned = controller->coinsCount();
  EXPECT_GT(earned, 5) << "the coins along the road were taken";
  EXPECT_EQ(Pref("coins"), earned);
  EXPECT_EQ(Pref("total_coins"), earned);
  Tap(*Target("GetCoins"));
  for (int i = 0; i < 16 && scene != "ApartmentScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "ApartmentScene") << "the coins are paid and the child is back in the room";
  Close();
  EXPECT_EQ(User().value("coins", -1), kStartCoins + earned);
  EXPECT_EQ(Pref("city_level"), 2);
  EXPECT_EQ(Pref("coral_racer_speed"), 5) << "the car's levels are stored";
  EXPECT_EQ(User()["freeSpinData"].value("spinCount", -1), 1) << "the bubble on the road brought a spin";
}

// Torvik, carried to the rug, drives the countryside; at the flag a video doubles what reaches
// the purse.
TEST_F(CarRaceRoute, TorvikDrivesTheCountrysideFromTheRugAndAVideoDoublesTheCoins) {
  Prepare("torvik", kTorvik, kStartCoins);
  Open("TownScene");
  RugFromTheTown("Torvik");
  ASSERT_EQ(scene, "CarRace");
  Wait(0.5);
  EXPECT_TRUE(Logged(R"("name":"play","parameter":"map","value":"nature")"));
  EXPECT_TRUE(Logged(R"("name":"nature","parameter":"start","value":"level_1")"));
  auto* controller = Controller();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->driver(), nullptr) << "Torvik sits in the car";
  EXPECT_TRUE(controller->driver()->object().IsChildOf(*controller->selectedCar()));

  ASSERT_TRUE(DriveToTheFlag(60.0));
  const int earned = controller->coinsCount();
  ASSERT_GT(earned, 5);
  const engine::PlaytestTarget* twice = Target("GetDoubleCoins");
  ASSERT_NE(twice, nullptr) << "the result offers a video for twice the coins";
  Tap(*twice);
  for (int i = 0; i < 20 && scene != "ApartmentScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "ApartmentScene");
  Close();
  EXPECT_EQ(User().value("coins", -1), kStartCoins + 2 * earned) << "the video doubled the run's coins";
  EXPECT_EQ(Pref("nature_level"), 2);
}

// Into the water of the city's third level: the trap's popup, a video to carry on from past the
// pit with the coins kept, and on to the flag.
TEST_F(CarRaceRoute, ACarInTheWaterIsRevivedByAVideoAndGoesOnToTheFlag) {
  Prepare("water", kLunabel, kStartCoins, {{"city_level", 3}});
  Open("CarRace", "Lunabel");
  EXPECT_FALSE(DriveToTheFlag(40.0, false)) << "without a jump the car ends in the water";
  EXPECT_TRUE(Logged(R"("name":"city","parameter":"game_over","value":"level_3")"));
  const int kept = Controller()->coinsCount();
  const engine::PlaytestTarget* resume = nullptr;
  for (int i = 0; i < 8 && !resume; ++i) {
    resume = Target("Game Over/Window/resume");
    if (!resume) Wait(0.5);
  }
  ASSERT_NE(resume, nullptr) << "the trap's popup offers a video";
  Tap(*resume);
  EXPECT_TRUE(Logged(R"("name":"game_over_popup","parameter":"button","value":"resume")"));
  EXPECT_TRUE(Logged(R"("name":"rewarded_videos","parameter":"game_over_resume","value":"start")"));
  Wait(4.0);
  EXPECT_TRUE(Logged(R"("name":"rewarded_videos","parameter":"game_over_resume","value":"completion")"));
  EXPECT_EQ(Controller()->pauseReason(), car_race::GameController::PauseReason::NOT_PAUSED);
  EXPECT_GE(Controller()->coinsCount(), kept) << "the coins of the run stay";
  EXPECT_TRUE(DriveToTheFlag(60.0)) << "on from past the pit to the flag";
}

// After a trap the child may start the level again (its coins gone) or leave for the room with
// nothing paid; and the back button leaves at any time.
TEST_F(CarRaceRoute, RestartBeginsAgainWithNoCoinsAndLeavingOrGoingBackPaysNothing) {
  Prepare("leave", kTorvik, kStartCoins, {{"nature_level", 3}});
  Open("CarRace", "Torvik");
  DriveToTheFlag(40.0, false);
  const engine::PlaytestTarget* restart = nullptr;
  for (int i = 0; i < 8 && !restart; ++i) {
    restart = Target("Game Over/Window/restart");
    if (!restart) Wait(0.5);
  }
  ASSERT_NE(restart, nullptr);
  events.clear();
  Tap(*restart);
  Wait(1.0);
  EXPECT_EQ(scene, "CarRace");
  EXPECT_TRUE(Logged(R"("name":"nature","parameter":"start","value":"level_3")")) << "the run starts again";
  EXPECT_EQ(Pref("coins"), 0);

  DriveToTheFlag(40.0, false);
  const engine::PlaytestTarget* home = nullptr;
  for (int i = 0; i < 8 && !home; ++i) {
    home = Target("Game Over/Window/Home");
    if (!home) Wait(0.5);
  }
  ASSERT_NE(home, nullptr);
  Tap(*home);
  for (int i = 0; i < 6 && scene != "ApartmentScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "ApartmentScene");

  Close();
  EXPECT_EQ(User().value("coins", -1), kStartCoins) << "the town's coins are as they were";
  Open("CarRace", "Torvik");
  Wait(1.0);
  Tap(Button("Back"));
  for (int i = 0; i < 6 && scene != "ApartmentScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "ApartmentScene");
  EXPECT_TRUE(Logged(R"("name":"buttons","parameter":"id","value":"back")"));
}

struct Drive {
  const char* map;
  int level;
};

class CarRaceLevelRoute : public routes::CarRaceRouteBase, public ::testing::WithParamInterface<Drive> {};

// Holding forward, with a jump before each trap, reaches every level's flag; the lifts and the
// ferries carry the car on the way.
TEST_P(CarRaceLevelRoute, TheHeldButtonsReachTheFlag) {
  const Drive d = GetParam();
  const std::string key = std::string(d.map) + "_level";
  Prepare(std::string(d.map) + std::to_string(d.level), std::string(d.map) == "city" ? kLunabel : kTorvik, kStartCoins, {{key, d.level}});
  Open("CarRace", std::string(d.map) == "city" ? "Lunabel" : "Torvik");
  // Each lift and ferry is to take the car on board, its controls held, a good way along.
  std::vector<car_race::Elevator*> lifts = Scene().FindObjectsOfType<car_race::Elevator>(true);
  std::vector<car_race::RiverBench*> ferries = Scene().FindObjectsOfType<car_race::RiverBench>(true);
  std::vector<bool> lifted(lifts.size(), false), ferried(ferries.size(), false);
  watch = [&] {
    const bool held = Controller()->carController()->gamePaused();
    for (size_t i = 0; i < lifts.size(); ++i) {
      const engine::Object* platform = lifts[i]->platform();
      if (held && platform && lifts[i]->enterCounter() > 0 && glm::distance(platform->transform().position(), lifts[i]->initialPosition()) > 1.0f) lifted[i] = true;
    }
    for (size_t i = 0; i < ferries.size(); ++i) {
      const engine::Collider* deck = ferries[i]->object().Get<engine::Collider>();
      const bool aboard = deck && CarX() > deck->bounds().min.x && CarX() < deck->bounds().max.x;
      if (held && aboard && glm::distance(ferries[i]->transform().position(), ferries[i]->initialPosition()) > 1.0f) ferried[i] = true;
    }
  };
  EXPECT_TRUE(DriveToTheFlag(120.0)) << "the car stands at the flag";
  watch = nullptr;
  for (size_t i = 0; i < lifts.size(); ++i) EXPECT_TRUE(lifted[i]) << "lift " << i << " carries the car";
  for (size_t i = 0; i < ferries.size(); ++i) EXPECT_TRUE(ferried[i]) << "ferry " << i << " carries the car";
  EXPECT_TRUE(Logged(std::string(R"("name":")") + d.map + R"(","parameter":"finish","value":"level_)" + std::to_string(d.level) + "\""));
  EXPECT_FALSE(Logged("game_over"));
}

std::vector<Drive> AllLevels() {
  std::vector<Drive> all;
  for (const char* map : {"city", "nature"})
    for (int level = 1; level <= 10; ++level) all.push_back({map, level});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Maps, CarRaceLevelRoute, ::testing::ValuesIn(AllLevels()),
                         [](const ::testing::TestParamInfo<Drive>& info) { return std::string(info.param.map) + "_" + std::to_string(info.param.level); });

}  // namespace
