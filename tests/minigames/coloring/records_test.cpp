// The colouring records: the first record, a damaged one kept aside, the pending pair moved into
// the records only at the success share, the picks of each friend, and the sticker arrays.
#include <gtest/gtest.h>

#include "../../engine/core/services_world.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "minigames/coloring/records/coloring_pages_handler.h"
#include "minigames/coloring/stickers/sticker_arrays.h"

namespace coloring::testing {
namespace {

// Opens a scene with one ColoringPagesHandler and checks its answers against the UserColoringData
// text and the pending page and share in the preferences. Start is separate from SetUp so that a
// test can plant a saved record before the handler reads it. The sticker array test at the end
// needs no engine and uses the encoding functions directly.
class RecordsTest : public engine::testing::ServicesWorldTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeEngine({});
    engine->RegisterScene("Records", [this](engine::Scene& s) { handler = &s.Create("Handler").Add<ColoringPagesHandler>(); });
  }
  void TearDown() override {
    engine.reset();
    EngineTest::TearDown();
  }
  void Start() {
    engine->Start("Records");
    Run(0.05);
  }
  ColoringPagesHandler* handler = nullptr;
};

TEST_F(RecordsTest, AFirstRunRecordHoldsNothingAndSaysSo) {
  Start();
  // Both lists are saved as null and not as empty arrays, so the queries below must cope with
  // lists that are absent.
  EXPECT_EQ(prefs().GetString("UserColoringData"), R"({"pagesInfo":null,"pickedPages":null})");
  EXPECT_FALSE(handler->IsAllColoringPagesComplete(0.85f));
  EXPECT_EQ(handler->GetCompletedColoringPagesCount(0.85f), 0);
  EXPECT_FALSE(handler->GetPickedPageByOwner("Tibbet"));
}

TEST_F(RecordsTest, ADamagedRecordIsKeptAsideAndAFreshOneSaved) {
  // The text stops in the middle of an entry, so it cannot be parsed as JSON.
  const std::string damaged = "{\"pagesInfo\":[{\"pageId\":";
  prefs().SetString("UserColoringData", damaged);
  std::vector<std::string> warnings;
  int sink = engine::log::AddSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  Start();
  engine::log::RemoveSink(sink);
  EXPECT_EQ(prefs().GetString("UserColoringData"), R"({"pagesInfo":null,"pickedPages":null})");
  ASSERT_EQ(warnings.size(), 1u);
  auto at = warnings[0].find("UserColoringData.damaged-");
  ASSERT_NE(at, std::string::npos) << warnings[0];
  // The end of the backup key is not known beforehand, so the key is cut from the warning, up to
  // the next space.
  std::string backup = warnings[0].substr(at, warnings[0].find(' ', at) - at);
  EXPECT_EQ(prefs().GetString(backup), damaged) << "the damaged text is kept, never overwritten";
}

TEST_F(RecordsTest, ThePendingShareReachesTheRecordsOnlyAtTheSuccessShare) {
  Start();
  struct Case {
    float pending;
    bool stored;
  };
  // The order matters: both rows use one handler and one page, and once the second has stored the
  // page, the first could no longer find it missing.
  for (const Case& c : {Case{0.84f, false}, Case{0.85f, true}}) {
    prefs().SetString("currentColoringPage", "page_sun");
    prefs().SetFloat("currentColoringPagePercentage", c.pending);
    // This getter also does the move, so it runs before the checks below. It returns the pending
    // share whether or not the pair was moved; a moved pair is left as an empty page and -1.
    EXPECT_FLOAT_EQ(handler->GetColoredPageProgress(0.85f), c.pending);
    EXPECT_EQ(handler->IsColoringPageExistOnData("page_sun"), c.stored) << c.pending;
    EXPECT_EQ(prefs().GetString("currentColoringPage"), c.stored ? "" : "page_sun");
    EXPECT_FLOAT_EQ(prefs().GetFloat("currentColoringPagePercentage", 0.0f), c.stored ? -1.0f : c.pending);
  }
  handler->SaveColoredPageProgress("page_sun", 0.95f);
  handler->SaveColoredPageProgress("page_sun", 0.9f);
  // The threshold is inclusive: the stored 0.9 passes at 0.9.
  EXPECT_TRUE(handler->IsColoringPageCompleted("page_sun", 0.9f));
  EXPECT_FALSE(handler->IsColoringPageCompleted("page_sun", 0.95f)) << "a lower share replaces a higher one";
  // The one recorded page has 0.9, above 0.85. With no records at all the same question is
  // answered with false.
  EXPECT_TRUE(handler->IsAllColoringPagesComplete(0.85f)) << "pages never opened do not count";
}

TEST_F(RecordsTest, EachFriendKeepsOnePickWhenReplacing) {
  Start();
  handler->SavePickedPageWithOwner("Tibbet", "page_sun", true);
  handler->SavePickedPageWithOwner("Tibbet", "page_apple", true);
  EXPECT_EQ(handler->GetPickedPageByOwner("Tibbet"), "page_apple");
  handler->SavePickedPageWithOwner("Tibbet", "page_flower", false);
  EXPECT_EQ(handler->GetPickedPageByOwner("Tibbet"), "page_apple") << "a second entry does not replace the first";
  // The replacing save left one entry, page_apple, and the last save added page_flower behind it;
  // the lookup returns the earlier one.
  EXPECT_EQ(handler->userColoringData().pickedPages->size(), 2u);
}

TEST(StickerArrays, PlacesAndNamesReadBackAndDamageReadsEmpty) {
  std::vector<glm::vec3> places{{12.5f, -40.0f, 0.0f}, {300.0f, 2.25f, 10.0f}};
  EXPECT_EQ(DecodePositions(EncodePositions(places)), places);
  // An empty list is a valid value and reads back as an empty list, not as a failure.
  EXPECT_EQ(DecodePositions(EncodePositions({})), std::vector<glm::vec3>{});
  std::vector<std::string> names{"star", "ladybird", ""};
  EXPECT_EQ(DecodeNames(*EncodeNames(names)), names);
  // A name of 256 characters is refused when encoding, so the result has to be checked before it
  // is used.
  EXPECT_FALSE(EncodeNames({std::string(256, 'x')}));
  for (const char* bad : {"", "not base64!", "AwAAAA==", "BQ=="}) {
    auto n = DecodeNames(bad);
    // Either no value or an empty list will do for damaged names, whereas the cut position array
    // below must give no value.
    EXPECT_TRUE(!n || n->empty()) << bad;
  }
  EXPECT_FALSE(DecodePositions("BQAA")) << "a position array cut short";
}

}  // namespace
}  // namespace coloring::testing
