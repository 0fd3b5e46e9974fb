// The memory game's rules: how the grid's rows follow the cards, how the clock rounds, what a
// round pays, and records of another kind read as never written.
#include <string>
#include <tuple>
#include <vector>

#include "../playground/playground_fixture.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "foundation/session/session_data.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/memory/memory_game.h"
#include "minigames/memory/memory_parts.h"
#include "minigames/memory/scene/memory_scene.h"

namespace QuoppleGame {
namespace {

TEST(MemoryRules, RowsFollowTheCardsAndTheClockRoundsHalvesToEven) {
  for (auto [pairs, rows] : std::vector<std::tuple<int, int>>{{4, 2}, {6, 3}, {8, 4}}) EXPECT_EQ(QPLGameController::RowsFor(2 * pairs), rows) << pairs;
  for (auto [left, shown] : std::vector<std::tuple<float, int>>{{2.5f, 2}, {3.5f, 4}, {9.6f, 10}, {0.2f, 0}}) {
    EXPECT_EQ(QPLGameController::ShownSeconds(left), shown) << left;
  }
}

class MemoryGameTest : public playground::testing::PlaygroundTest {
 protected:
  void Open(const char* storedVolume = nullptr) {
    engine->RegisterScene(kMemoryScene, BuildMemoryGame);
    engine->appContext();
    if (storedVolume) prefs().SetString("SoundVolume", storedVolume);
    foundation::SessionData::Instance().ActiveCharacter = foundation::CharactersName::Lunabel;
    engine->Start(kMemoryScene);
    Run(0.1);
  }
};

TEST_F(MemoryGameTest, ASoundSwitchRecordOfAnotherKindLeavesTheSoundOn) {
  Open("loud");
  auto& toggle = The<QPLToggleSound>();
  EXPECT_FLOAT_EQ(toggle.currentState(), 1.0f);
  toggle.ToggleSound();
  toggle.ToggleSound();
  EXPECT_FLOAT_EQ(toggle.currentState(), 1.0f);
  EXPECT_FLOAT_EQ(prefs().GetFloat("SoundVolume", -1.0f), 1.0f) << "stored as a volume now";
}

TEST_F(MemoryGameTest, TheFirstRoundDealsFourPairsOnTheFriendsBacks) {
  Open();
  auto& game = The<QPLGameController>();
  EXPECT_EQ(game.pairsType(), "Image");
  EXPECT_EQ(game.pairsLeft(), 4);
  EXPECT_EQ(game.parts().cardBackground->spriteName(), "cast/portrait_lunabel");
  EXPECT_GT(game.timeLeft(), 9.5f) << "the round's ten seconds have just begun";
}

}  // namespace
}  // namespace QuoppleGame
