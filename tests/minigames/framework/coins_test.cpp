// The game's coin counter, and coin piles flying into it.
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "mini_game_fixture.h"
#include "minigames/framework/coins_stack.h"

namespace minigames {
namespace {

// The fixture starts the game scene and builds coin piles of either kind. The tests then let time
// pass and read the counter in the coin frame: its number, its text and the scale of its frame.
class CoinsTest : public testing::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Start();
  }

  /// A pile of `n` coins: in the world a little left of centre, or on the canvas.
  CoinsStack& Pile(int n, CoinsStack::CoinsType type) {
    engine::Object& root = type == CoinsStack::CoinsType::World ? engine->activeScene().Create("Pile")
                                                                 : canvas->object().CreateChild("Pile");
    CoinsStack::Settings s{.coinsType = type};
    for (int i = 0; i < n; ++i) {
      engine::Object* coin = nullptr;
      if (type == CoinsStack::CoinsType::World) {
        coin = &root.CreateChild("Coin" + std::to_string(i));
        coin->Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "ui/icon_coin"});
        // Coins stand 0.3 units apart, so a pile of six runs from x -2.0 to -0.5.
        coin->transform().SetPosition({-2.0f + 0.3f * i, -1.0f, 0.0f});
      } else {
        coin = &engine::MakeImage(root, "ui/icon_coin", "Coin" + std::to_string(i)).object();
        coin->transform().SetPosition({400.0f + 30.0f * i, 300.0f, 0.0f});
      }
      // The list keeps the order of the names, so in a pile of six "Coin5" is the last one. With n
      // at zero the list stays empty.
      s.coins.emplace_back(*coin);
    }
    return root.Add<CoinsStack>(std::move(s));
  }

  std::string Shown() { return coinFrame->text()->text(); }
  // The x scale of the frame, which is 1 at rest and larger during a pump.
  float Pump() { return coinFrame->Frame()->transform().localScale().x; }
};

TEST_F(CoinsTest, TheCounterCountsAndPumpsButATextLeavesTheCountAsItWas) {
  float largest = 0;
  // A pump rises and falls within the time watched, so its height is looked up after every tick
  // and the largest value kept. Looking only at the end would show 1.
  auto watch = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / engine::kTickSeconds); ++i) {
      Run(engine::kTickSeconds);
      largest = std::max(largest, Pump());
    }
  };
  coinFrame->IncreeseCoins(5);
  watch(0.7);
  // The peak may fall between two ticks, hence the small tolerance.
  EXPECT_NEAR(largest, CoinFrame::kPumpScale, 0.01f);
  EXPECT_FLOAT_EQ(Pump(), 1.0f) << "the pump comes back down";
  // A second change while the first still pumps starts its own pump; the two overlap.
  coinFrame->IncreeseCoins(5);
  // Short enough that the first pump is still running when the next change arrives.
  Run(0.15);
  coinFrame->IncreeseCoins(5);
  EXPECT_EQ(Shown(), "15");
  EXPECT_EQ(coinFrame->Coins(), 15);
  // Starts again from zero, or the peak of the very first pump would satisfy the check below.
  largest = 0;
  watch(1.0);
  EXPECT_GT(largest, 1.1f);
  EXPECT_FLOAT_EQ(Pump(), 1.0f);

  coinFrame->SetCoins("x2", false);
  // A text replaces only what is shown. The number behind it stays at 15, the sum of the three
  // increases.
  EXPECT_EQ(Shown(), "x2");
  EXPECT_EQ(coinFrame->Coins(), 15);
  engine::Color red{1, 0, 0, 1};
  coinFrame->SetCoins("-5", red);
  coinFrame->ResetCoins();
  EXPECT_EQ(Shown(), "0");
  EXPECT_EQ(coinFrame->Coins(), 0);
  EXPECT_EQ(coinFrame->text()->color(), red) << "a reset keeps the colour";
  // Setting a number without naming a colour puts the text back to white, which the reset did not
  // do.
  coinFrame->SetCoins(7, false);
  EXPECT_EQ(coinFrame->text()->color(), engine::Color::White());
  Run(0.1);
  EXPECT_FLOAT_EQ(Pump(), 1.0f) << "no pump without scaling";
}

// The times bracket the flight: nothing has landed after 1.0 seconds, some coins but not all after
// 1.62, and all six after 1.72, for 6 times 10 coins.
TEST_F(CoinsTest, AWorldPileFliesCoinByCoinToTheCounterAndSaysWhenTheLastHasLanded) {
  CoinsStack& pile = Pile(6, CoinsStack::CoinsType::World);
  int completed = 0;
  pile.CompleteMoving.Add([&] { ++completed; });
  pile.StartMoveTo(CoinsStack::CoinsType::World, *coinFrame, 10);
  Run(1.0);
  EXPECT_EQ(coinFrame->Coins(), 0) << "the pile waits a second";
  Run(0.62);
  EXPECT_GT(coinFrame->Coins(), 0);
  EXPECT_EQ(completed, 0);
  Run(0.1);
  EXPECT_EQ(coinFrame->Coins(), 60);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(pile.object().activeSelf());
  // The counter sits on the canvas, so its place goes through the camera before it is compared
  // with coins in the world.
  glm::vec3 counter = engine::Camera::main()->ScreenToWorldPoint(coinFrame->transform().position());
  engine::Object& last = *pile.object().Find("Coin5");
  EXPECT_FALSE(last.activeSelf());
  EXPECT_NEAR(last.transform().position().x, counter.x, 1e-3f) << "the coins land in the world under the counter";
  EXPECT_NEAR(last.transform().position().y, counter.y, 1e-3f);
  // Two more seconds pass to show that the end is announced once only.
  Run(2.0);
  EXPECT_EQ(completed, 1);
}

// The call names World for a pile made as Canvas. The pile's own kind wins: its coins end at the
// counter's canvas position, with no conversion through the camera.
TEST_F(CoinsTest, ACanvasPileFliesStraightToTheCounterWhateverKindTheCallerNames) {
  CoinsStack& pile = Pile(2, CoinsStack::CoinsType::Canvas);
  pile.StartMoveTo(CoinsStack::CoinsType::World, *coinFrame, 100);
  Run(1.7);
  EXPECT_EQ(coinFrame->Coins(), 200);
  glm::vec3 at = pile.object().Find("Coin1")->transform().position();
  EXPECT_NEAR(at.x, coinFrame->transform().position().x, 1e-3f);
  EXPECT_NEAR(at.y, coinFrame->transform().position().y, 1e-3f);
}

// The end is announced by the last coin to land, and here there is none. The pile still waits as a
// full one would, being active at 1.5 seconds and put away by 1.7.
TEST_F(CoinsTest, AnEmptyPileNeverSaysItIsDoneAndPutsItselfAway) {
  CoinsStack& pile = Pile(0, CoinsStack::CoinsType::World);
  int completed = 0;
  pile.CompleteMoving.Add([&] { ++completed; });
  pile.StartMoveTo(CoinsStack::CoinsType::World, *coinFrame, 10);
  Run(1.5);
  EXPECT_TRUE(pile.object().activeSelf());
  Run(0.2);
  EXPECT_FALSE(pile.object().activeSelf());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(coinFrame->Coins(), 0);
}

}  // namespace
}  // namespace minigames
