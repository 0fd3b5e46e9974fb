// The clinic played through by pointer alone, from the town: each patient walks in from the
// waiting room and is treated from the doctor's bag step by step, then throws its coins and the
// gift takes the child home; and leaving early by the home button pays nothing.
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vet_route_fixture.h"

namespace {

class VetRoute : public routes::VetRouteBase {
 protected:
  /// In (from the town, unless the clinic opened straight), and through the waiting room to the cabinet.
  void WalkIn() {
    if (window.empty()) EnterClinic();
    Wait(3.0);
    EXPECT_TRUE(Logged(R"("name":"game_started","parameter":"Vet","value":")" + who + R"(")"));
    Shot("waiting_room");
    Wait(11.0);
    EXPECT_TRUE(Flow("reception"));
    Shot("cabinet");
  }

  /// Jelvy's fever taken and cooled and the biscuit eaten: the scarf's page is open.
  void ToTheScarf() {
    ASSERT_TRUE(CarryTo("Thermometer Page/Thermometer", {"Beak"}));
    Shot("thermometer");
    Wait(3.5);
    EXPECT_TRUE(Flow("thermometer_mini_game"));
    ASSERT_TRUE(CarryTo("Ice Page/Ice", {"Forehead"}));
    Shot("ice");
    Wait(5.0);
    EXPECT_TRUE(Flow("subduing_fever"));
    for (int bite = 0; bite < 3; ++bite) {
      ASSERT_TRUE(CarryTo("Food Page/Biscuit", {"Beak For Food"})) << "bite " << bite + 1;
      if (bite == 1) Shot("food");
      Wait(3.0);
    }
    Wait(1.5);
    EXPECT_TRUE(Flow("eat_mission"));
  }

  /// The scarf round Jelvy's neck.
  void WrapUp() {
    ASSERT_TRUE(CarryTo("Scarf Page/Scarf", {"Neck"}));
    Shot("scarf");
    Wait(2.0);
    EXPECT_TRUE(Flow("scarf_mission"));
  }

  /// The coins, the gift and home, with the visit counted as done and paid.
  void PaidAndHome(int coinsBefore) {
    for (int i = 0; i < 10 && !Flow("ending_mission"); ++i) Wait(0.5);
    EXPECT_TRUE(Flow("ending_mission"));
    Shot("gift");
    GiftHome();
    EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Vet","value":")" + who + R"(")"));
    Close();
    EXPECT_TRUE(Saved("CharacterNeedsSaver"));
    EXPECT_TRUE(Saved("RewardsSaver") || Logged("building_to_unlock"));
    EXPECT_GT(SavedCoins(), coinsBefore) << "the counter's coins reach the purse";
  }

  /// Torvik's splinters pulled, the cream rubbed on its scorches and three sips of water.
  void TreatTorvik() {
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(CarryTo("Splinters Page/Pliers", {"Splinter " + std::to_string(i + 1)})) << "splinter " << i + 1;
      if (i == 0) Shot("splinters");
      Wait(2.0);
    }
    Wait(1.0);
    EXPECT_TRUE(Flow("bruise_mini_game"));
    // The tube goes round every scorch; the open one takes the cream, then the next opens.
    for (int round = 0; round < 3 && !Flow("sun_cream_mission"); ++round) {
      ASSERT_TRUE(CarryTo("Sun Cream Page/Sun Cream", {"Scorch 1", "Scorch 2", "Scorch 3", "Scorch 1", "Scorch 2", "Scorch 3"}));
      if (round == 0) Shot("sun_cream");
      Wait(1.5);
    }
    EXPECT_TRUE(Flow("sun_cream_mission"));
    for (int sip = 0; sip < 3; ++sip) {
      ASSERT_TRUE(CarryTo("Drinks Page/Glass", {"Mouth"})) << "sip " << sip + 1;
      if (sip == 0) Shot("drinks");
      Wait(3.5);
    }
    Wait(1.5);
    EXPECT_TRUE(Flow("drinks_mission"));
    EXPECT_TRUE(Flow("bruises"));
  }
};

TEST_F(VetRoute, TorvikHasItsSplintersPulledCreamOnItsScorchesAndThreeSips) {
  StartInTown("vet-torvik", 0, "Torvik");
  WalkIn();
  TreatTorvik();
  PaidAndHome(30);
}

TEST_F(VetRoute, JelvyHasItsFeverTakenCooledAndIsFedAndWrappedUp) {
  StartInTown("vet-jelvy", 3, "Jelvy");
  WalkIn();
  ToTheScarf();
  WrapUp();
  PaidAndHome(30);
}

// Torvik's and Jelvy's visits, each bag page in use and the gift, in each window.
class VetCareLook : public VetRoute, public ::testing::WithParamInterface<looks::Window> {};

TEST_P(VetCareLook, TorviksBagPagesFitTheWindow) {
  StartInClinic(std::string("vet-torvik-look-") + GetParam().name, 0, "Torvik", GetParam().width, GetParam().height);
  WalkIn();
  TreatTorvik();
  PaidAndHome(30);
}

TEST_P(VetCareLook, JelvysBagPagesFitTheWindow) {
  StartInClinic(std::string("vet-jelvy-look-") + GetParam().name, 3, "Jelvy", GetParam().width, GetParam().height);
  WalkIn();
  ToTheScarf();
  WrapUp();
  PaidAndHome(30);
}

INSTANTIATE_TEST_SUITE_P(Windows, VetCareLook, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& w) { return std::string(w.param.name); });

// The star scarf is locked behind its advert badge: a video unlocks it for this visit, it wraps
// Jelvy up, and the next visit finds it locked again.
TEST_F(VetRoute, AVideoUnlocksTheStarScarfForOneVisit) {
  StartInTown("vet-jelvy-advert", 3, "Jelvy");
  WalkIn();
  ToTheScarf();
  const auto* badge = AwaitTarget("Star Scarf/Advert Badge", 2.0);
  ASSERT_NE(badge, nullptr) << "the star scarf shows its badge";
  Tap(*badge);
  Wait(5.0);
  EXPECT_EQ(Target("Star Scarf/Advert Badge"), nullptr) << "the video took the badge off";
  ASSERT_TRUE(CarryTo("Scarf Page/Star Scarf", {"Neck"}));
  Wait(2.0);
  EXPECT_TRUE(Flow("scarf_mission")) << "the unlocked scarf works";
  PaidAndHome(30);

  // A new visit, in the same town.
  engine::RunOptions o = routes::Options(dir);
  o.scene = "TownScene";
  p = std::make_unique<engine::Playtest>(o, app::Game());
  ASSERT_TRUE(p->ok()) << p->error();
  Keep(p->Wait(2.0));
  events.clear();
  WalkIn();
  ToTheScarf();
  EXPECT_NE(AwaitTarget("Star Scarf/Advert Badge", 2.0), nullptr) << "the next visit finds the star scarf locked";
}

TEST_F(VetRoute, LeavingByTheHomeButtonInTheWaitingRoomPaysNothing) {
  StartInTown("vet-leave", 0, "Torvik");
  EnterClinic();
  Wait(1.0);
  auto* audio = p->game().engine().system<engine::AudioSystem>();
  ASSERT_NE(audio, nullptr);
  EXPECT_GT(audio->CountPlaying("vet_waiting"), 0) << "Torvik's waiting tune loops on the bench";
  const auto* home = Target("Home");
  ASSERT_NE(home, nullptr);
  Tap(*home);
  Wait(0.6);
  const auto* exit = AwaitTarget("Exit", 2.0);
  ASSERT_NE(exit, nullptr) << "the exit popup asks";
  Tap(*exit);
  for (int i = 0; i < 6 && scene != "TownScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "TownScene");
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Vet","value":"Torvik")"));
  Wait(1.5);
  for (const auto& name : ClinicSoundsOn()) ADD_FAILURE() << name << " plays on in the town";
  Close();
  EXPECT_EQ(SavedCoins(), 30);
}

// The home button in the middle of a care step: staying lets the step go on to its end; leaving
// then takes the child home with the visit unfinished and nothing paid.
TEST_F(VetRoute, StayingAfterTheHomeButtonGoesOnAndLeavingInACareStepPaysNothing) {
  StartInTown("vet-leave-care", 0, "Torvik");
  WalkIn();
  const auto* home = Target("Home");
  ASSERT_NE(home, nullptr);
  Tap(*home);
  const auto* stay = AwaitTarget("Continue", 2.0);
  ASSERT_NE(stay, nullptr) << "the exit popup asks";
  Tap(*stay);
  Wait(0.6);
  EXPECT_EQ(Target("Continue"), nullptr) << "the popup has gone";
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(CarryTo("Splinters Page/Pliers", {"Splinter " + std::to_string(i + 1)})) << "splinter " << i + 1;
    Wait(2.0);
  }
  Wait(1.0);
  EXPECT_TRUE(Flow("bruise_mini_game")) << "the splinters step goes on after staying";
  home = Target("Home");
  ASSERT_NE(home, nullptr);
  Tap(*home);
  const auto* exit = AwaitTarget("Exit", 2.0);
  ASSERT_NE(exit, nullptr);
  Tap(*exit);
  for (int i = 0; i < 6 && scene != "TownScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "TownScene");
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Vet","value":"Torvik")"));
  EXPECT_FALSE(Flow("sun_cream_mission"));
  Wait(1.5);
  for (const auto& name : ClinicSoundsOn()) ADD_FAILURE() << name << " plays on in the town";
  Close();
  EXPECT_EQ(SavedCoins(), 30);
}

}  // namespace

namespace {

class VetDunmoRoute : public routes::VetRouteBase {
 protected:
  /// From the cabinet to the gift: the hide, the splinters, the towels, the stitches, the plasters.
  void Treat() {

    // A slow approach: the pliers creep onto the first splinter a pixel at a time, and Dunmo hides.
    auto pliers = Where("Splinters Page/Pliers");
    auto first = Where("Splinter 1");
    ASSERT_TRUE(pliers && first);
    Keep(p->Down(pliers->x, pliers->y));
    Keep(p->Move(pliers->x - 20.0f, pliers->y - 10.0f));
    Wait(0.1);
    glm::vec2 near{first->x + 140.0f, first->y};
    Keep(p->Move(near.x, near.y));
    Wait(0.2);
    // Dunmo's hiding is heard: the whoosh of its shell.
    auto whooshes = [this] { return std::count_if(sounds.begin(), sounds.end(), [](const std::string& s) { return s.find("whoosh") != std::string::npos; }); };
    const auto before = whooshes();
    for (int i = 0; i < 80 && whooshes() == before; ++i) {
      Keep(p->Move(near.x - static_cast<float>(i + 1), near.y));
      Keep(p->Wait(1.0 / 60.0));
    }
    EXPECT_GT(whooshes(), before) << "Dunmo hides from the slow pliers";
    Shot("hiding");
    Keep(p->Up());
    Wait(5.0);
    // Out of hiding every splinter is open to the pliers, so each is reached straight from the bag,
    // passing over no other on the way.
    for (int i = 0; i < 3; ++i) {
      const std::string splinter = "Splinter " + std::to_string(i + 1);
      auto from = Where("Splinters Page/Pliers");
      auto to = Where(splinter);
      ASSERT_TRUE(from && to) << splinter;
      Keep(p->Down(from->x, from->y));
      Keep(p->Move(from->x - 20.0f, from->y - 10.0f));
      Wait(0.1);
      Keep(p->Move(to->x, to->y));
      Wait(0.4);
      Keep(p->Up());
      Wait(2.0);
      EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "nail_pull"), i + 1) << splinter << " is pulled";
    }
    Wait(1.0);
    ASSERT_TRUE(Flow("bruise_mini_game"));

    // The towel rubs the first scrape clean, is used up on the second, goes in the bin and finishes.
    auto towel = Where("Towels Page/Towel");
    auto scrape1 = Where("Scrape 1");
    auto scrape2 = Where("Scrape 2");
    ASSERT_TRUE(towel && scrape1 && scrape2);
    Keep(p->Down(towel->x, towel->y));
    Keep(p->Move(towel->x - 20.0f, towel->y - 10.0f));
    Wait(0.1);
    Keep(p->Move(scrape1->x, scrape1->y));
    Wait(0.1);
    Shot("towels");
    Rub(*scrape1, 270);
    Keep(p->Move(scrape2->x, scrape2->y - 150.0f));
    Wait(0.1);
    Keep(p->Move(scrape2->x, scrape2->y));
    Wait(0.1);
    Rub(*scrape2, 60);
    Wait(1.5);
    auto bin = Where("Trash Can");
    ASSERT_TRUE(bin) << "the trash can comes for the used towel";
    Keep(p->Move(bin->x, bin->y - 40.0f));
    Wait(0.2);
    Keep(p->Move(bin->x, bin->y));
    Wait(0.6);
    Keep(p->Move(scrape2->x, scrape2->y - 150.0f));
    Wait(0.1);
    Keep(p->Move(scrape2->x, scrape2->y));
    Wait(0.1);
    Rub(*scrape2, 230);
    Keep(p->Up());
    Wait(2.0);
    ASSERT_TRUE(Flow("towels_mini_game"));
    EXPECT_TRUE(Sounded("vet_oh"));

    // Four dots on each scrape, the needle brought to each in turn.
    for (int net = 1; net <= 2; ++net) {
      std::vector<std::string> dots;
      for (int d = 1; d <= 4; ++d) dots.push_back("Net " + std::to_string(net) + "/Dot " + std::to_string(d));
      ASSERT_TRUE(CarryTo("Stitching Page/Needle", dots)) << "net " << net;
      if (net == 1) Shot("stitching");
      Wait(1.0);
    }
    Wait(1.5);
    ASSERT_TRUE(Flow("sewing_up_mini_game"));

    for (const char* scrape : {"Scrape 2", "Scrape 1"}) {
      ASSERT_TRUE(CarryTo("Plaster Page/Plaster", {scrape})) << scrape;
      Wait(1.0);
    }
    Shot("plasters");
    Wait(1.5);
    ASSERT_TRUE(Flow("plaster_mini_game"));
    for (int i = 0; i < 10 && !Flow("ending_mission"); ++i) Wait(0.5);
    GiftHome();
    EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Vet","value":"Dunmo")"));
  }
};

TEST_F(VetDunmoRoute, DunmoHidesFromSlowPliersHasItsScrapesWashedStitchedAndCovered) {
  StartInTown("vet-dunmo", 2, "Dunmo");
  EnterClinic();
  Wait(14.0);
  EXPECT_TRUE(Logged(R"("name":"game_started","parameter":"Vet","value":"Dunmo")"));
  ASSERT_TRUE(Flow("reception"));
  Treat();
  EXPECT_TRUE(Logged("building_to_unlock") || Saved("RewardsSaver"));
  Close();
  EXPECT_TRUE(Saved("CharacterNeedsSaver"));
  EXPECT_GT(SavedCoins(), 30) << "the counter's coins reach the purse";
}

// The waiting room, the cabinet, each of Dunmo's bag pages in use and the gift in each window.
class VetDunmoLook : public VetDunmoRoute, public ::testing::WithParamInterface<looks::Window> {};

TEST_P(VetDunmoLook, EveryScreenOfTheVisitFitsTheWindow) {
  StartInClinic(std::string("vet-look-") + GetParam().name, 2, "Dunmo", GetParam().width, GetParam().height);
  Wait(2.0);
  Shot("waiting_room");
  for (int i = 0; i < 40 && !Flow("reception"); ++i) Wait(0.5);
  ASSERT_TRUE(Flow("reception"));
  // The patient sits down and the bag opens on its first page.
  Wait(11.0);
  Shot("cabinet");
  Treat();
}

INSTANTIATE_TEST_SUITE_P(Windows, VetDunmoLook, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& w) { return std::string(w.param.name); });


}  // namespace

namespace {

class VetDabbitRoute : public routes::VetRouteBase {
 protected:
  /// Presses the play button on the phone's start screen.
  bool PressPlay() {
    const auto* play = AwaitTarget("Start Screen/Play", 4.0);
    if (!play) {
      for (const auto& t : Keep(p->Targets()).targets) std::printf("  target %s\n", t.path.c_str());
      return false;
    }
    Tap(*play);
    return true;
  }

  /// Plays from the start screen pressing only plain tiles, and on again after every tumble, until
  /// the popup of a lost game is up; the screens along the way are shot. Returns the presses of play.
  int LoseEveryHeart() {
    Shot("phone_start");
    if (!PressPlay()) return 0;
    // The tiles come down a little way before the first press.
    Wait(6.0);
    Shot("phone_play");
    int plays = 1;
    bool fallShot = false;
    for (int i = 0; i < 120 && !Target("ResultView/Window/GetCoins"); ++i) {
      bool startScreen = false;
      for (const auto& t : Keep(p->Targets()).targets) {
        if (t.path.ends_with("Plain Tile")) Keep(p->Tap(t.x, t.y));
        startScreen = startScreen || t.path.ends_with("Start Screen/Play");
      }
      Wait(0.5);
      // After a tumble the start screen comes back and blocks the tiles; its play button goes on.
      if (startScreen && Target("Plain Tile") == nullptr) {
        if (!fallShot) Shot("phone_fallen");
        fallShot = true;
        if (const auto* play = Target("Start Screen/Play")) {
          Tap(*play);
          ++plays;
          Wait(4.5);
        }
      }
    }
    EXPECT_NE(Target("ResultView/Window/GetCoins"), nullptr) << "the last heart ends the game";
    Wait(1.0);
    Shot("popup_lost");
    return plays;
  }

  /// Presses every footstep on the screen once a second until the clock ends and Dabbit passes the
  /// test machine, then takes the gift home. Returns the footsteps pressed.
  int RunAndPass() {
    Shot("phone_start");
    if (!PressPlay()) {
      ADD_FAILURE() << "no play button on the phone";
      return 0;
    }
    Wait(4.5);
    int pressed = 0;
    // Once a second every footstep on the screen is pressed; the tiles hardly move meanwhile.
    for (int i = 0; i < 90 && !Flow("thread_mil_mission"); ++i) {
      for (const auto& t : Keep(p->Targets()).targets) {
        if (!t.path.ends_with("Footstep")) continue;
        Keep(p->Tap(t.x, t.y));
        ++pressed;
      }
      if (i == 12) Shot("phone_play");
      Wait(1.0);
    }
    EXPECT_GT(pressed, 10);
    EXPECT_TRUE(Flow("thread_mil_mission")) << "the clock runs out and the test passes";
    Wait(3.5);
    Shot("test_machine");
    Wait(2.0);
    GiftHome();
    EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Vet","value":"Dabbit")"));
    Close();
    return pressed;
  }
};

TEST_F(VetDabbitRoute, DabbitRunsWhileTheFootstepsArePressedAndThenPassesTheTest) {
  StartInTown("vet-dabbit", 7, "Dabbit");
  EnterClinic();
  Wait(1.5);
  const int pressed = RunAndPass();
  EXPECT_EQ(SavedCoins() - 30, 2 * pressed) << "two coins for every footstep";
}

// Plain tiles pressed and footsteps let by: each set of tries gone throws Dabbit off, play goes on
// from the start screen, and with the last heart the game is over: the popup shows nothing won, and
// leaving it takes the child home with nothing paid.
TEST_F(VetDabbitRoute, DabbitLosesEveryHeartToWrongTilesAndGoesHomeWithNothing) {
  StartInTown("vet-dabbit-lose", 7, "Dabbit");
  EnterClinic();
  Wait(1.5);
  int plays = LoseEveryHeart();
  EXPECT_GE(plays, 3) << "two tumbles, each played on from the start screen";
  EXPECT_FALSE(Flow("thread_mil_mission")) << "a lost game never passes the treadmill";
  const auto* popup = Target("ResultView/Window/GetCoins");
  ASSERT_NE(popup, nullptr);
  Tap(*popup);
  for (int i = 0; i < 10 && scene != "TownScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "TownScene");
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Vet","value":"Dabbit")"));
  EXPECT_FALSE(Logged(R"("name":"game_completed","parameter":"Vet")"));
  Close();
  EXPECT_EQ(SavedCoins(), 30) << "the counter's footsteps are not paid by a lost game";
}

}  // namespace

namespace {

// The phone at its start, in play and after a tumble, the popup of a lost game and the test machine,
// in each window.
class VetDabbitLook : public VetDabbitRoute, public ::testing::WithParamInterface<looks::Window> {};

TEST_P(VetDabbitLook, ThePhoneAndTheLostPopupFitTheWindow) {
  StartInClinic(std::string("vet-dabbit-look-") + GetParam().name, 7, "Dabbit", GetParam().width, GetParam().height);
  Wait(1.5);
  EXPECT_GE(LoseEveryHeart(), 3);
}

TEST_P(VetDabbitLook, ThePhoneInPlayAndTheTestMachineFitTheWindow) {
  StartInClinic(std::string("vet-dabbit-run-look-") + GetParam().name, 7, "Dabbit", GetParam().width, GetParam().height);
  Wait(1.5);
  const int pressed = RunAndPass();
  EXPECT_EQ(SavedCoins() - 30, 2 * pressed) << "two coins for every footstep";
}

INSTANTIATE_TEST_SUITE_P(Windows, VetDabbitLook, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& w) { return std::string(w.param.name); });

}  // namespace
