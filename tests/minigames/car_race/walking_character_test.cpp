// The early street friend: its walk to and fro at two units a second, its drawing order by
// sidewalk and way, and its road crossing, which shrinks it only when it was walking.
#include <gtest/gtest.h>

#include "../framework/mini_game_fixture.h"
#include "minigames/car_race/menus/walking_character.h"
#include "engine/render/sorting_group.h"

namespace car_race::testing {
namespace {

// The friend stands at x 1 between ends at -5 and 5, so the ways right and left differ in length
// and a wrong first direction shows in the time.
class WalkingCharacterTest : public minigames::testing::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    // The builder reads `y` when the scene is built, not when it is registered, so a value set
    // before Open counts. `walker` is null until then.
    engine->RegisterScene("Street", [this](engine::Scene& s) {
      engine::Object& o = s.Create("Friend");
      o.transform().SetLocalPosition({1.0f, y, 0.0f});
      walker = &o.Add<Character>(Character::Settings{.posXLeft = -5.0f, .posXRight = 5.0f});
    });
  }
  void Open() {
    engine->Start("Street");
    Run(0.05);
  }
  int Order() { return walker->object().Get<engine::SortingGroup>()->sortingOrder(); }

  float y = -3.0f;
  Character* walker = nullptr;
};

// `_direction` holds the x being walked to, not a sign. From 1 to 5 is 4 units, and at 2 a second
// that takes 2 seconds.
TEST_F(WalkingCharacterTest, AWalkGoesRightFirstAtTwoUnitsASecondAndTurnsAtTheEnd) {
  Open();
  walker->Init(foundation::CharactersName::Torvik, 0.0f);
  EXPECT_FLOAT_EQ(walker->_direction, 5.0f) << "direction 0 walks right";
  EXPECT_FLOAT_EQ(walker->time, 2.0f) << "from x 1 to x 5";
  EXPECT_EQ(Order(), 5) << "near sidewalk, walking right";
  // 2 seconds reach the end and the other 0.2 lead back, to about 5 - 0.4 = 4.6; the wide
  // tolerance below allows for whole frames.
  Run(2.2);
  EXPECT_FLOAT_EQ(walker->_direction, -5.0f) << "at the end it turns back";
  EXPECT_EQ(Order(), 6) << "near sidewalk, walking left";
  EXPECT_NEAR(walker->transform().localPosition().x, 5.0f - 0.2f * 2.0f, 0.15f);
}

TEST_F(WalkingCharacterTest, ACrossingToTheFarSidewalkShrinksAWalkingFriendAndReportsItsEnd) {
  Open();
  walker->Init(foundation::CharactersName::Dunmo, -1.0f);
  EXPECT_EQ(Order(), 6);
  int crossed = 0;
  walker->OnCrossedRoad.Add(*walker, [&crossed] { ++crossed; });
  walker->GoThroughtCrossRoad(Character::kFarCrossing);
  // After 4.6 seconds the friend has arrived at full shrink, yet the report is still due: it comes
  // a second later, within the next 1.1.
  Run(1.5 + 3.1);
  EXPECT_NEAR(walker->transform().localPosition().y, Character::kFarCrossing, 1e-3);
  EXPECT_NEAR(walker->transform().localScale().x, Character::kFarScale, 1e-3);
  EXPECT_EQ(crossed, 0);
  Run(1.1);
  EXPECT_EQ(crossed, 1) << "a second after arriving";
  walker->GoBack();
  EXPECT_EQ(Order(), 3) << "far sidewalk, walking right";
}

// Without Init there is no walk to break off. The crossing still moves the friend in y, but its
// scale stays 1.
TEST_F(WalkingCharacterTest, ACrossingBeforeAnyWalkKeepsTheScale) {
  Open();
  walker->GoThroughtCrossRoad(Character::kFarCrossing);
  Run(4.8);
  EXPECT_NEAR(walker->transform().localScale().x, 1.0f, 1e-3);
  EXPECT_NEAR(walker->transform().localPosition().y, Character::kFarCrossing, 1e-3);
}

}  // namespace
}  // namespace car_race::testing
