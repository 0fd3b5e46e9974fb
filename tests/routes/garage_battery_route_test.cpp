// Dunmo charges the car's battery in the garage, by pointer alone, from the town: the cables into
// their sockets, the clamps onto the terminals, the pedal and the coins; then a new pane in the
// bay, OK, and on past the camera to the gift and the town, leaving no photo.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "foundation/save/save_system.h"
#include "minigames/framework/coin_frame.h"
#include "garage_entry.h"
#include "garage_route_fixture.h"
#include "route_support.h"

namespace {

using routes::Fresh;

// The close-up seen whole: 5.4 world units to half of a 720-high window.
glm::vec2 CloseUpWindow(glm::vec2 world) {
  const float perUnit = 360.0f / 5.4f;
  return {640.0f + world.x * perUnit, 360.0f - world.y * perUnit};
}

// The sockets on the battery's cover, the terminals, and the height a clamp is carried at.
const std::vector<std::pair<const char*, glm::vec2>> kSockets = {
    {"Cable green", {-4.9f, -3.65f}}, {"Cable red", {-3.0f, -3.65f}}, {"Cable yellow", {-1.1f, -3.65f}}};
constexpr glm::vec2 kPlusPost{-3.9f, -1.95f};
constexpr glm::vec2 kMinusPost{-2.1f, -1.95f};

// Where the program started again to be killed finds its folder and the pipe to answer on.
constexpr const char* kPlayedFolder = "PUDDLEWICK_KILLED_ROUTE_FOLDER";
constexpr const char* kPlayedChannel = "PUDDLEWICK_KILLED_ROUTE_CHANNEL";

class GarageBatteryRoute : public routes::GarageRouteBase {
 protected:
  void StartInTown() {
    who = "Dunmo";
    GarageRouteBase::StartInTown("garage-dunmo", 2, 300);
  }

  /// Presses at one window point, carries the finger through the others and lets go at the last.
  void Carry(glm::vec2 from, std::initializer_list<glm::vec2> via) {
    routes::Carry(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, from, via);
  }

  /// Into the garage and through the charge, until the paid coins are on the game's counter.
  void ChargeTheBattery() {
    EnterGarage();
    Wait(5.0);
    EXPECT_TRUE(Logged(R"("name":"game_started","parameter":"Garage","value":"Dunmo")"));
    const auto* fix = Target("Car/Fix Energy");
    ASSERT_NE(fix, nullptr) << "the energy button stands on the car";
    Tap(*fix);
    Wait(3.5);

    // Each card is tried first on the socket left of its own, then on its own.
    for (size_t i = 0; i < kSockets.size(); ++i) {
      const auto* card = Target(kSockets[i].first);
      ASSERT_NE(card, nullptr) << kSockets[i].first;
      const glm::vec2 wrong = kSockets[(i + 2) % kSockets.size()].second;
      Carry({card->x, card->y}, {CloseUpWindow(wrong)});
      card = Target(kSockets[i].first);
      ASSERT_NE(card, nullptr) << "a wrong socket gives the card back";
      Carry({card->x, card->y}, {CloseUpWindow(kSockets[i].second)});
      Wait(0.3);
      EXPECT_EQ(Target(kSockets[i].first), nullptr) << "the plug is in";
    }
    EXPECT_TRUE(Sounded("oops")) << "a wrong socket says so";
    Wait(1.0 + 2.8 + 1.5);

    // The clamps, each from where it lies onto the terminal of its sign.
    for (auto [name, post] : {std::pair{"Clamp Plus", kPlusPost}, std::pair{"Clamp Minus", kMinusPost}}) {
      const auto* clamp = Target(name);
      ASSERT_NE(clamp, nullptr) << name;
      Carry({clamp->x, clamp->y}, {CloseUpWindow({post.x, -2.6f}), CloseUpWindow({post.x, -1.2f})});
      Wait(0.6);
    }

    // The pedal, until the charge bar is full.
    int presses = 0;
    for (; presses < 8 && !Logged(R"("parameter":"Dunmo","value":"battery")"); ++presses) {
      const auto* pedal = Target("Pedal Charger/Pedal");
      ASSERT_NE(pedal, nullptr) << "the pedal stands by the charge bar";
      Tap(*pedal);
      Wait(1.2);
    }
    EXPECT_EQ(presses, 4) << "four presses fill the bar";
    EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":"Dunmo","value":"battery")"));

    // The workshop comes back and the car drives in to be paid.
    Wait(6.0);
    Keep(p->Shot((std::filesystem::path(PUDDLEWICK_BUILD_DIR) / "garage_battery_coins.png").string()));
    Wait(3.0);
    auto* counter = p->game().engine().activeScene().FindObjectOfType<minigames::CoinFrame>(true);
    ASSERT_NE(counter, nullptr);
    EXPECT_GT(counter->Coins(), 0) << "the coins fly to the counter";
  }

  /// The child's purse as the running game holds it.
  int Purse() {
    auto* save = p->game().engine().persistentScene().FindObjectOfType<foundation::SaveSystem>(true);
    return save ? save->userData.GetCoins() : -1;
  }

  /// Plays to the gift and, in the tick its coins reach the purse, tells `channel` the purse before
  /// and after and dies as a flat battery would: no pause, no close, no save on the way out.
  [[noreturn]] void PlayUntilPaidThenDie(int channel) {
    Open();
    if (!HasFailure()) ChargeTheBattery();
    if (!HasFailure()) DressUpWithGlass();
    const auto* onward = HasFailure() ? nullptr : AwaitTarget("Continue Button", 5.0);
    if (onward) {
      Tap(*onward);
      const int before = Purse();
      for (int tick = 0; tick < 60 * 40 && scene == "Garage"; ++tick) {
        if (tick % 30 == 0)
          if (const auto* gift = Target("Gift")) Tap(*gift);
        Wait(1.0 / 60.0);
        if (Purse() == before) continue;
        std::string told = std::to_string(before) + " " + std::to_string(Purse());
        if (::write(channel, told.data(), told.size()) < 0) _exit(4);
        ::kill(::getpid(), SIGKILL);
      }
      ADD_FAILURE() << "the gift paid nothing before the game left the garage (" << scene << ")";
    }
    for (const auto& e : errors) ADD_FAILURE() << e;
    std::fflush(stdout);
    _exit(3);
  }
};

TEST_F(GarageBatteryRoute, DunmoChargesTheBatteryAndIsPaid) {
  StartInTown();
  ChargeTheBattery();
  if (HasFatalFailure()) return;

  // The bay: a new pane bought and put on, then OK; on past the camera, the gift, and the town.
  DressUpWithGlass();
  PhotoAndHome(false);
  EXPECT_FALSE(Logged("game_incomplete"));
  Keep(p->Quit());
  p.reset();
  EXPECT_EQ(Photos(), 0) << "going on past the camera leaves no photo";
}

// Killed in the tick the gift's coins reach the purse, before the game leaves the garage or saves
// anything else: the next start finds them in the player record. The game is played by this test
// program started afresh on the prepared folder, so that nothing of this process runs in it.
TEST_F(GarageBatteryRoute, KilledAsTheCoinsArePaidTheNextStartHasThem) {
  who = "Dunmo";
  if (const char* folder = std::getenv(kPlayedFolder)) {
    dir = folder;
    PlayUntilPaidThenDie(std::atoi(std::getenv(kPlayedChannel)));
  }
  Prepare("garage-dunmo-killed", 2, 300);
  int channel[2];
  ASSERT_EQ(::pipe(channel), 0);
  const std::string filter = std::string("--gtest_filter=") + ::testing::UnitTest::GetInstance()->current_test_suite()->name() +
                             "." + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::fflush(stdout);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(channel[0]);
    ::setenv(kPlayedFolder, dir.c_str(), 1);
    ::setenv(kPlayedChannel, std::to_string(channel[1]).c_str(), 1);
    ::execl("/proc/self/exe", "puddlewick_tests", filter.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ::close(channel[1]);
  std::string told;
  char buffer[64];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) told.append(buffer, static_cast<size_t>(n));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the route reached the pay; status " << status;
  int before = -1, after = -1;
  ASSERT_EQ(std::sscanf(told.c_str(), "%d %d", &before, &after), 2) << told;
  EXPECT_GT(after, before) << "the gift paid coins";
  EXPECT_EQ(SavedCoins(), after) << "the coins were on disk when the game died";

  Open();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Purse(), after) << "the next start has them";
}

}  // namespace
