// The memory game's rules: how the grid's rows follow the cards, how the clock rounds, what a
// round pays, and records of another kind read as never written.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "../playground/playground_fixture.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "foundation/audio/audio_service.h"
#include "foundation/session/session_data.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/memory/memory_game.h"
#include "minigames/memory/memory_parts.h"
#include "minigames/memory/scene/memory_scene.h"

namespace QuoppleGame {
namespace {

// Checks the memory game first through two plain calculations, then by dealing and playing real
// rounds in its scene. The stored records and the active friend are set before the engine starts
// the scene, because the deal depends on them. Log sinks, added before the start and removed
// before their list goes away, count how often the game reports a problem. Matches are made by
// handing cards straight to the controller, with waits for the cards to settle.
TEST(MemoryRules, RowsFollowTheCardsAndTheClockRoundsHalvesToEven) {
  // RowsFor takes cards, not pairs, and the rows keep four cards across: 4 pairs are 8 cards in 2
  // rows, 6 pairs are 12 in 3, and 8 pairs are 16 in 4.
  for (auto [pairs, rows] : std::vector<std::tuple<int, int>>{{4, 2}, {6, 3}, {8, 4}}) EXPECT_EQ(QPLGameController::RowsFor(2 * pairs), rows) << pairs;
  // A tie goes to the even neighbour, so 2.5 shows 2 while 3.5 shows 4. Other values go to the
  // nearest whole number, so the clock can show 0 with 0.2 s still left.
  for (auto [left, shown] : std::vector<std::tuple<float, int>>{{2.5f, 2}, {3.5f, 4}, {9.6f, 10}, {0.2f, 0}}) {
    EXPECT_EQ(QPLGameController::ShownSeconds(left), shown) << left;
  }
}

class MemoryGameTest : public playground::testing::PlaygroundTest {
 protected:
  // Without a volume the stored record is left untouched. Volume and friend both have to be set
  // before Start.
  void Open(const char* storedVolume = nullptr) {
    engine->RegisterScene(kMemoryScene, BuildMemoryGame);
    engine->appContext();
    if (storedVolume) prefs().SetString("SoundVolume", storedVolume);
    foundation::SessionData::Instance().ActiveCharacter = foundation::CharactersName::Lunabel;
    engine->Start(kMemoryScene);
    Run(0.1);
  }
};

// Records of another kind (words, whole numbers) read as never written, and the game says so once.
TEST_F(MemoryGameTest, RecordsOfAnotherKindReadAsNeverWrittenAndAreReportedOnce) {
  for (const char* key : {"SoundVolume", "MemoryGameHighScore"}) {
    SCOPED_TRACE(key);
    // The framework runs these once around the whole test body, so the loop calls them itself to
    // give each key a fresh engine. Otherwise the second key would start with the first one's
    // record.
    TearDown();
    SetUp();
    std::vector<std::string> said;
    int sink = engine::log::AddSink([&said, key](engine::LogLevel level, std::string_view line) {
      // Only warnings and worse that name the key are kept, so unrelated messages cannot upset the
      // count of one.
      if (level >= engine::LogLevel::Warning && line.find(key) != std::string_view::npos) said.emplace_back(line);
    });
    engine->RegisterScene(kMemoryScene, BuildMemoryGame);
    engine->appContext();
    prefs().SetString(key, "loud");
    foundation::SessionData::Instance().ActiveCharacter = foundation::CharactersName::Lunabel;
    engine->Start(kMemoryScene);
    Run(0.1);
    auto& toggle = The<QPLToggleSound>();
    EXPECT_FLOAT_EQ(toggle.currentState(), 1.0f) << "the sound is on";
    // Off and on again: the second press has to replace the stored word with a number. The -1
    // default below would show up if there were still no readable volume.
    toggle.ToggleSound();
    toggle.ToggleSound();
    EXPECT_FLOAT_EQ(toggle.currentState(), 1.0f);
    EXPECT_FLOAT_EQ(prefs().GetFloat("SoundVolume", -1.0f), 1.0f) << "the switch stores a volume";
    EXPECT_EQ(The<QPLGameController>().pairsLeft(), 4) << "the round is dealt";
    // The round runs out: the time-out popup comes and nothing more is said.
    Run(11.0);
    EXPECT_TRUE(The<QPLGameController>().isGameOver());
    engine::log::RemoveSink(sink);
    EXPECT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
  }
}

// A friend the backs were not drawn for: the cards keep the plain back and the round is dealt.
TEST_F(MemoryGameTest, AFriendWithoutABackKeepsThePlainOneAndTheRoundIsDealt) {
  engine->RegisterScene(kMemoryScene, [](engine::Scene& s) {
    BuildMemoryGame(s);
    engine::Object* old = s.FindByName("Memory Game");
    // A copy of the settings, not a reference, so it outlives the old controller destroyed below.
    // The scene's own parts are kept except for the two fields changed here.
    QPLGameController::Settings parts = old->Get<QPLGameController>()->parts();
    parts.characterCardsMap.erase(foundation::CharactersName::Lunabel);
    parts.pairsImage = {"memory/mem_pic_apple", "memory/mem_pic_frog", "memory/mem_pic_sun", "memory/mem_pic_boat", "memory/mem_pic_pig",
                        "memory/mem_pic_car", "memory/mem_pic_tree", "memory/mem_pic_fish", "memory/mem_pic_ball", "memory/mem_pic_teddy"};
    old->DestroyImmediate();
    s.Create("Memory Game").Add<QPLGameController>(parts);
  });
  engine->appContext();
  foundation::SessionData::Instance().ActiveCharacter = foundation::CharactersName::Lunabel;
  std::vector<std::string> said;
  int sink = engine::log::AddSink([&said](engine::LogLevel, std::string_view line) {
    if (line.find("back") != std::string_view::npos) said.emplace_back(line);
  });
  engine->Start(kMemoryScene);
  Run(0.1);
  auto& game = The<QPLGameController>();
  EXPECT_EQ(game.pairsLeft(), 4);
  EXPECT_EQ(game.parts().cardBackground->spriteName(), "memory/mem_card_background");
  int dealt = 0;
  for (engine::Image* image : engine::FindObjectsOfType<engine::Image>()) {
    // Only backs in active objects count, which must come to 8: two cards for each of the 4 pairs.
    if (!image->object().path().ends_with("CardBack/Background") || !image->object().activeInHierarchy()) continue;
    ++dealt;
    EXPECT_EQ(image->spriteName(), "memory/mem_card_background");
  }
  EXPECT_EQ(dealt, 8);
  // The next round is dealt on the same plain backs, and nothing more is said.
  std::map<std::string, std::vector<engine::Object*>> pairs;
  engine::Object* grid = engine->activeScene().FindByName("Cards");
  for (size_t i = 0; i < grid->childCount(); ++i) {
    // The two cards of a pair share a name, so grouping by name gives each pair as the front and
    // back of its list. The template is no card and is left out.
    if (grid->child(i).name() != "Template") pairs[grid->child(i).name()].push_back(&grid->child(i));
  }
  for (auto& [name, cards] : pairs) {
    game.SelectObject(*cards.front());
    Run(0.05);
    game.SelectObject(*cards.back());
    Run(0.8);
  }
  Run(1.0);
  // With the 4 pairs matched, the next round deals 6, which is 12 cards.
  EXPECT_EQ(game.pairsLeft(), 6);
  engine::log::RemoveSink(sink);
  EXPECT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
}

TEST_F(MemoryGameTest, TheFirstRoundDealsFourPairsOnTheFriendsBacks) {
  Open();
  auto& game = The<QPLGameController>();
  EXPECT_EQ(game.pairsType(), "Image");
  EXPECT_EQ(game.pairsLeft(), 4);
  EXPECT_EQ(game.parts().cardBackground->spriteName(), "cast/portrait_lunabel");
  // Open has already run 0.1 s of the round, so a little under ten seconds is expected here.
  EXPECT_GT(game.timeLeft(), 9.5f) << "the round's ten seconds have just begun";
}

}  // namespace
}  // namespace QuoppleGame
