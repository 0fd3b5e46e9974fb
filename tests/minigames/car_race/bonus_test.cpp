// The bonus screen's rules where a child cannot easily reach them by hand: which day card a stored
// streak offers (a streak longer than the row, a new year, keys that are missing or not numbers),
// the wheel's sectors and the angle a spin ends at, and the cooldown after the last spin.
#include <gtest/gtest.h>

#include <algorithm>

#include "old_screens_fixture.h"
#include "engine/ui/label.h"
#include "minigames/car_race/bonus/daily_bonus.h"
#include "minigames/car_race/bonus/spinner_manager.h"

namespace car_race::testing {
namespace {

// Opens the bonus scene on prepared stored keys, then reads the components' state and the store
// back. The day card follows from two stored day numbers and today's, the wheel's state from a
// spin count and the time of the last spin. Keys are written before the scene opens, because the
// screen settles its card and its cooldown from them as it starts.
constexpr int kNo = DailyBonus::kNoDay;

// The card is today less the start day, wrapped at seven, as long as the end day is today or
// yesterday. On day 31 a start of 25 gives card 6, and a start of 20 gives 11, which wraps to 4.
// An end day of 29 leaves a gap, so the card is 0.
TEST_F(OldScreenTest, AStoredStreakOffersItsCardOrStartsAgain) {
  struct Case {
    const char* what;
    int start, end;
    const char* now;
    int card;
    bool offered;
  };
  // 2027-01-31 is day 31; 2027-01-01 day 1.
  const Case cases[] = {
      {"no streak yet", kNo, kNo, kFirstDay, 0, true},
      {"yesterday's taken", 25, 30, kFirstDay, 6, true},
      {"past the last card it goes round", 20, 30, kFirstDay, 4, true},
      {"today's taken", 29, 31, kFirstDay, 2, false},
      {"a day missed", 20, 29, kFirstDay, 0, true},
      {"a new year starts again", 360, 365, "2027-01-01T10:00:00+01:00", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare({{DailyBonus::kStartDayKey, c.start}, {DailyBonus::kEndDayKey, c.end}});
    Open("car_bonus", c.now);
    auto* bonus = Scene().FindObjectOfType<DailyBonus>(true);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->CardIndex(), c.card);
    EXPECT_EQ(bonus->dailyBonusGranted(), !c.offered);
    Stop();
  }
}

TEST_F(OldScreenTest, ADayKeyThatIsNotANumberCountsAsNoStreak) {
  // The start day is a good number, so card 0 shows that one bad end day is enough to drop the
  // streak.
  Prepare({{DailyBonus::kStartDayKey, 30}}, {{DailyBonus::kEndDayKey, "yesterday"}});
  Open("car_bonus");
  auto* bonus = Scene().FindObjectOfType<DailyBonus>(true);
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->CardIndex(), 0);
  EXPECT_FALSE(bonus->dailyBonusGranted());
}

TEST_F(OldScreenTest, EightValuesMakeFortyFiveDegreeSectorsAndASpinEndsOnTheDrawnSectorsMiddle) {
  Prepare({{SpinnerManager::kSpinCountKey, 3}, {"total_coins", 5}});
  Open("car_bonus");
  auto* wheel = Scene().FindObjectOfType<SpinnerManager>(true);
  ASSERT_NE(wheel, nullptr);
  EXPECT_FLOAT_EQ(wheel->sectorAngleSize(), 45.0f);
  // 1957.5 is five turns and 157.5 more, and 202.5 / 45 = 4.5 falls in sector 4.
  EXPECT_EQ(wheel->SectorIndex(-1957.5f), 4) << "a turn of -157.5 is 202.5 counter-clockwise";
  EXPECT_EQ(wheel->SectorIndex(359.0f), 7);
  EXPECT_EQ(wheel->SectorIndex(-1.0f), 7);

  // Sector labels are made round the wheel, one per value; the number under the needle is paid.
  std::vector<int> values;
  // The order of this list must be the sectors' order, since a value's place in it serves below as
  // its sector number.
  for (auto* label : Scene().FindObjectsOfType<engine::Label>(true)) {
    if (label->object().name() == "Value" && label->object().parent()->name().rfind("Sector ", 0) == 0) values.push_back(std::stoi(label->text()));
  }
  ASSERT_EQ(values.size(), 8u);
  wheel->Spin();
  ASSERT_TRUE(wheel->isStarted());
  const int paid = wheel->currentSpinValue();
  const auto sector = std::find(values.begin(), values.end(), paid) - values.begin();
  // Five whole turns make 1800, and the half puts the needle mid-sector: sector 4 ends at -(1800 +
  // 4.5 * 45) = -2002.5.
  EXPECT_FLOAT_EQ(wheel->finalAngle(), -(1800.0f + (static_cast<float>(sector) + 0.5f) * 45.0f));
  EXPECT_EQ(Stored(SpinnerManager::kSpinCountKey), 2);
  Wait(4.3);
  EXPECT_FALSE(wheel->isStarted());
  EXPECT_FLOAT_EQ(wheel->wheelAngle(), wheel->finalAngle());
  EXPECT_EQ(Stored("total_coins"), 5 + paid);
}

TEST_F(OldScreenTest, SevenValuesGiveWholeDegreeSectors) {
  Prepare();
  Open("car_bonus");
  engine::Object& holder = Scene().Create("Seven");
  auto& wheel = holder.Add<SpinnerManager>(SpinnerManager::Settings{.grantedCoinValues = {1, 2, 3, 4, 5, 6, 7}});
  // 360 / 7 is about 51.43, cut to whole degrees.
  EXPECT_FLOAT_EQ(wheel.sectorAngleSize(), 51.0f);
}

TEST_F(OldScreenTest, TheLastSpinStartsAMinuteCooldownThatGivesOneSpinBack) {
  Prepare({{SpinnerManager::kSpinCountKey, 1}});
  Open("car_bonus");
  auto* wheel = Scene().FindObjectOfType<SpinnerManager>(true);
  ASSERT_NE(wheel, nullptr);
  wheel->Spin();
  EXPECT_EQ(Stored(SpinnerManager::kSpinCountKey), 0);
  const auto spent = engine::DateTime::Parse(StoredText(SpinnerManager::kLastSpinKey));
  ASSERT_TRUE(spent.has_value()) << "the time is stored in a form any machine reads back";
  EXPECT_NEAR(wheel->timeToNextSpin(), 60.0, 0.1);
  // About 58.8 of the 60 seconds are left, shown cut to 58; the later 59.5 bring the total to
  // 60.7, just past the minute.
  Wait(1.2);
  engine::Label* left = nullptr;
  for (auto* label : Scene().FindObjectsOfType<engine::Label>(true))
    if (label->object().name() == "Time") left = label;
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->text(), "00h 00m 58s");
  Wait(59.5);
  EXPECT_EQ(Stored(SpinnerManager::kSpinCountKey), 1) << "a spin is back after the minute";
  EXPECT_EQ(StoredText(SpinnerManager::kLastSpinKey), SpinnerManager::kNoSpinPending);
  EXPECT_EQ(wheel->timeToNextSpin(), SpinnerManager::kNoCooldown);
}

TEST_F(OldScreenTest, AnUnreadableSpendTimeStartsTheCooldownNow) {
  Prepare({{SpinnerManager::kSpinCountKey, 0}}, {{SpinnerManager::kLastSpinKey, "31/01/2027 09:00"}});
  Open("car_bonus");
  auto* wheel = Scene().FindObjectOfType<SpinnerManager>(true);
  ASSERT_NE(wheel, nullptr);
  // Opening the screen has already replaced the bad text with a time that parses.
  EXPECT_TRUE(engine::DateTime::Parse(StoredText(SpinnerManager::kLastSpinKey)).has_value());
  EXPECT_GT(wheel->timeToNextSpin(), 59.0);
  EXPECT_LE(wheel->timeToNextSpin(), 60.0);
}

}  // namespace
}  // namespace car_race::testing
