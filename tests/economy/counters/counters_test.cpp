// The coin and spin labels following the purse: the difference first, then the count.
#include <string>
#include <vector>

#include "../economy_fixture.h"
#include "economy/counters/coins_counter.h"
#include "economy/counters/spins_counter.h"
#include "engine/render/color.h"
#include "engine/ui/canvas.h"

namespace economy {
namespace {

using engine::Color;

// Hangs one coin and one spin counter on bare labels, with sound switched on for the coins only.
class CountersTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    build = [this](engine::Scene& s) {
      engine::Object& coinsObject = s.Create("Coins");
      coins = coinsObject.Add<engine::Label>();
      coinsObject.Add<CoinsCounter>(CoinsCounter::Settings{.coinLabel = coins, .withSound = true});
      engine::Object& spinsObject = s.Create("Spins");
      spins = spinsObject.Add<engine::Label>();
      spinsObject.Add<SpinsCounter>(SpinsCounter::Settings{.spinsLabel = spins});
    };
    // The purse is brought to 100 coins and 2 spins by adding the difference. This comes before
    // Start, so the labels begin there without an animation.
    save().userData.ChangeCoins(100 - save().userData.GetCoins());
    save().userData.ChangeSpin(2 - save().userData.GetSpins());
    Start();
  }
  engine::Ref<engine::Label> coins, spins;
};

TEST_F(CountersTest, CoinsShowTheDifferenceThenCountToTheNewSum) {
  ASSERT_EQ(coins->text(), "100");
  auto& user = save().userData;
  user.ChangeCoins(250);
  EXPECT_EQ(coins->text(), "+250");
  EXPECT_EQ(coins->color(), (Color{0, 1, 0, 1}));
  // One tick lets the sound be played before the list is taken; the waits below run on from here.
  Run(engine::kTickSeconds);
  EXPECT_EQ(audio->TakePlayedSounds(), (std::vector<std::string>{"coins_paying"}));
  Run(0.7);
  EXPECT_EQ(coins->text(), "+250") << "the difference shows for 0.75 s";
  // About one second in, the count is under way, so only the bounds 100 and 350 are fixed. By
  // about 1.4 s it must have arrived.
  Run(0.3);
  int shown = std::stoi(coins->text());
  EXPECT_GT(shown, 100);
  EXPECT_LT(shown, 350);
  Run(0.4);
  EXPECT_EQ(coins->text(), "350");
  EXPECT_EQ(coins->color(), Color::White());

  user.ChangeCoins(-50);
  EXPECT_EQ(coins->text(), "-50");
  EXPECT_EQ(coins->color(), (Color{1, 0, 0, 1}));
  Run(1.5);
  EXPECT_EQ(coins->text(), "300");
  EXPECT_EQ(coins->color(), Color::White());
}

// The label still reads 2 at 0.7 s and has reached 3 at 1.4 s, with no "+1" on the way.
TEST_F(CountersTest, SpinsWaitThenCountWithoutSoundOrColour) {
  ASSERT_EQ(spins->text(), "2");
  save().userData.ChangeSpin(1);
  Run(0.7);
  EXPECT_EQ(spins->text(), "2");
  Run(0.7);
  EXPECT_EQ(spins->text(), "3");
  EXPECT_TRUE(audio->TakePlayedSounds().empty());
  EXPECT_EQ(spins->color(), Color::White());
}

// Neither a change by 0 nor a notification with the old value may show "+0" or play the sound.
TEST_F(CountersTest, ASetToTheSameValueChangesNothing) {
  save().userData.ChangeCoins(0);
  save().userData.coins.SetAndNotify(100);
  EXPECT_EQ(coins->text(), "100");
  Run(engine::kTickSeconds);
  EXPECT_TRUE(audio->TakePlayedSounds().empty());
}

}  // namespace
}  // namespace economy
