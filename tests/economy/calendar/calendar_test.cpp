// The gift calendar's rules: when a set is drawn, which gift may be taken, what a pick grants and
// how each kind of gift arrives; and the post office's share of the same rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../economy_fixture.h"
#include "economy/calendar/calendar_view.h"
#include "economy/calendar/daily_rewards_controller.h"
#include "economy/calendar/post_office_calendar.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_builders.h"
#include "foundation/session/session_data.h"

namespace economy {
namespace {

using foundation::DailyPrizeModel;
using foundation::PrizeState;

// A day in seconds, the unit of dueSeconds and of DateTime differences.
constexpr double kDay = 24.0 * 3600.0;
// Eight known ids make a set the calendar accepts as it stands; a different count or an unknown id
// would have it redrawn.
const std::vector<std::string> kConsumables = {"coins_250", "coins_500", "spin_2",  "coins_750",
                                               "spin_3",    "coins_1000", "spin_5", "coins_1500"};

// Builds a calendar on a bare canvas and lets a test write the saved set by hand. The usual order
// is withController, then Start, then Saved, then Initialize or a Run that lets the controller
// open the calendar.
class CalendarTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    // This only describes the scene. The lambda reads withController when it runs, so a test sets
    // the flag before Start, and view and controller are empty until then.
    build = [this](engine::Scene& s) {
      engine::Canvas& canvas = engine::MakeCanvas(s, "Canvas");
      view = MakeCalendarView(canvas.object(), {});
      if (!withController) return;
      engine::Image& coins = engine::MakeImage(canvas.object(), "ui/counter_coins", "Coins");
      // Both counters begin hidden, which lets the spin test see which of them a pick switches on.
      coins.object().SetActive(false);
      engine::Image& spins = engine::MakeImage(canvas.object(), "ui/counter_spins", "Spins");
      spins.object().SetActive(false);
      DailyRewardsController::Settings settings;
      settings.calenderParent = view.calendar;
      settings.screenDimmer = view.dimmer;
      settings.coinsCounter = engine::Ref<engine::RectTransform>(coins.rect());
      settings.spinsCounter = engine::Ref<engine::RectTransform>(spins.rect());
      settings.closeButton = engine::Ref<engine::Object>(view.closeButton->object());
      engine::Object& flow = canvas.object().CreateChild("Rewards");
      flow.Add<engine::RectTransform>().Stretch();
      controller = engine::Ref<DailyRewardsController>(flow.Add<DailyRewardsController>(std::move(settings)));
      // Calendar and controller need each other. The controller gets the calendar in its settings,
      // but it exists only after the view is made, so the way back is set here.
      view.calendar->SetRewardsController(controller);
    };
  }

  // A reference into the live save: what a test writes here is what the calendar reads.
  foundation::DailyPrizeData& data() { return save().userData.dailyGiftsData; }
  PostOfficeCalendar& calendar() { return *view.calendar; }

  /// A saved set of these ids, the first `received` taken, one gift marked receivable when asked.
  void Saved(const std::vector<std::string>& ids, int received, bool markNext, double dueSeconds) {
    data().dailyGifts.clear();
    for (size_t i = 0; i < ids.size(); ++i) {
      PrizeState state = static_cast<int>(i) < received ? PrizeState::Received : PrizeState::NonReceived;
      // Only the first gift not yet received can be marked. With received 2 that is index 2; with
      // all eight received there is none, and markNext does nothing.
      if (markNext && static_cast<int>(i) == received) state = PrizeState::AllowToReceive;
      // Numbers run from 9, so a set of eight ends at 16, the lastDayNumber set below. A kept set
      // therefore begins with 9 and a redrawn one with 17.
      data().dailyGifts.push_back({.prizeId = ids[i], .num = 8 + static_cast<int>(i) + 1, .state = state});
    }
    // Stays 16 for a shorter set too, so the set of five, numbered 9 to 13, is also followed by
    // 17.
    data().lastDayNumber = 16;
    // A positive dueSeconds puts the date in the past, so the next gift is due; a negative one
    // puts it in the future.
    data().nextPrizeDate = engine::Time::Now().AddSeconds(-dueSeconds);
  }
  // As numbers the states read 0 for received, 1 for not received and 2 for the gift that may be
  // taken now.
  std::vector<int> States() {
    std::vector<int> out;
    for (const DailyPrizeModel& g : data().dailyGifts) out.push_back(static_cast<int>(g.state));
    return out;
  }
  std::vector<int> Numbers() {
    std::vector<int> out;
    for (const DailyPrizeModel& g : data().dailyGifts) out.push_back(g.num);
    return out;
  }

  CalendarView view;
  bool withController = false;
  engine::Ref<DailyRewardsController> controller;
};

// With nothing saved, the set is drawn from nothing: numbers begin at 1, lastDayNumber becomes 8
// and the format version is stored, so the next opening does not take the set for an older record.
TEST_F(CalendarTest, ANewPlayersFirstOpeningDrawsEightGiftsWithTheStartersFirstAndMakesGiftOneReceivable) {
  Start();
  Run(1.0);
  calendar().Initialize();
  ASSERT_EQ(data().dailyGifts.size(), 8u);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(States(), (std::vector<int>{2, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(data().dailyGifts[0].prizeId, "0 1");
  EXPECT_EQ(data().lastDayNumber, 8);
  EXPECT_EQ(engine::Prefs::GetInt(PostOfficeCalendar::kPrizeVersionKey), 1);
  EXPECT_EQ(calendar().GetAllowedToRecieveGift(), calendar().prizeCells()[0].get());
  // Saved with its new set; the mark waits for the next save.
  EXPECT_EQ(engine::log::TakeErrors(), std::vector<std::string>{});
}

// One saved set and what Initialize makes of it. The states are compared only for a kept set;
// redrawn cases leave them empty because the new set has a fixed pattern.
struct RefreshCase {
  const char* name;
  std::vector<std::string> ids;
  int received;
  bool marked;
  double dueSeconds;  // negative: not due yet
  bool redrawn;
  std::vector<int> states;  // when kept
  bool logsError;
};

class CalendarRefresh : public CalendarTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(CalendarRefresh, KeepsOrRedrawsTheSetAndMarksTheDaysGift) {
  const RefreshCase& c = GetParam();
  // With the current version stored, the redraw of older records stays out of the way and each
  // case shows its own reason.
  engine::Prefs::SetInt(PostOfficeCalendar::kPrizeVersionKey, 1);
  Start();
  Saved(c.ids, c.received, c.marked, c.dueSeconds);
  calendar().Initialize();
  if (c.redrawn) {
    ASSERT_EQ(data().dailyGifts.size(), 8u);
    EXPECT_EQ(Numbers(), (std::vector<int>{17, 18, 19, 20, 21, 22, 23, 24})) << "numbered on from the last set";
    EXPECT_EQ(States(), (std::vector<int>{2, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(data().lastDayNumber, 24);
  } else {
    EXPECT_EQ(States(), c.states);
  }
  // TakeErrors also empties the log, so it is called once, after Initialize has had its chance to
  // complain.
  EXPECT_EQ(!engine::log::TakeErrors().empty(), c.logsError);
}

// A due date marks the first gift not received, and just one however late: three taken and a week
// away gives 0, 0, 0, 2 and then 1s. A set is redrawn when all are taken and the next is due, or
// when it has an unknown id or the wrong size; these last two log an error. The names become test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarRefresh,
    ::testing::Values(
        RefreshCase{"NextDayMarksTheNextGift", kConsumables, 1, false, 60.0, false, {0, 2, 1, 1, 1, 1, 1, 1}, false},
        RefreshCase{"NotDueYetMarksNothing", kConsumables, 1, false, -60.0, false, {0, 1, 1, 1, 1, 1, 1, 1}, false},
        RefreshCase{"AWeekAwayStillMarksOnlyOne", kConsumables, 3, false, 7 * kDay, false, {0, 0, 0, 2, 1, 1, 1, 1}, false},
        RefreshCase{"AMarkedGiftChangesNothing", kConsumables, 2, true, 60.0, false, {0, 0, 2, 1, 1, 1, 1, 1}, false},
        RefreshCase{"AllTakenAndDueIsRedrawn", kConsumables, 8, false, 60.0, true, {}, false},
        RefreshCase{"AllTakenButNotDueIsKept", kConsumables, 8, false, -60.0, false, {0, 0, 0, 0, 0, 0, 0, 0}, false},
        RefreshCase{"TheLastGiftMarkedButNotTakenIsKept", kConsumables, 7, true, 60.0, false, {0, 0, 0, 0, 0, 0, 0, 2}, false},
        RefreshCase{"AnUnknownIdIsRedrawn",
                    {"coins_250", "no_such_prize", "spin_2", "coins_750", "spin_3", "coins_1000", "spin_5", "coins_1500"},
                    1, false, 60.0, true, {}, true},
        RefreshCase{"ASetOfFiveIsRedrawn", {"coins_250", "coins_500", "spin_2", "coins_750", "spin_3"}, 1, false, 60.0, true, {}, true}),
    [](const ::testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

TEST_F(CalendarTest, AnOlderSavedFormatIsRedrawnOnceWhateverItsStates) {
  Start();  // no "prize_version" stored: an older record
  Saved(kConsumables, 2, true, -60.0);
  calendar().Initialize();
  EXPECT_EQ(Numbers().front(), 17);
  // The same record is written again after closing. The first Initialize has stored the version by
  // now, so this time the set is kept and begins with 9.
  calendar().OnClose();
  Saved(kConsumables, 2, true, -60.0);
  calendar().Initialize();
  EXPECT_EQ(Numbers().front(), 9) << "only once";
}

// Two friends are opened and no third. The prize "2" is complete with them, while "0 1" still
// lacks one of its friends and must stay out of the owned list.
TEST_F(CalendarTest, TheOwnedListLeavesOutAFriendsPrizeOnlyWhenAllItsFriendsAreOwned) {
  Start();
  save().OpenCharacter(foundation::CharactersName::Torvik);
  save().OpenCharacter(foundation::CharactersName::Dunmo);
  std::vector<std::string> ids;
  for (const auto* p : calendar().UnlockedCharactersModels()) ids.push_back(p->id);
  EXPECT_EQ(ids, std::vector<std::string>{"2"}) << "\"0 1\" needs Tibbet too";
  save().UnlockApartementPrize("apartment_lamp");
  ASSERT_EQ(calendar().UnlockedApartementPrizes().size(), 1u);
  EXPECT_EQ(calendar().UnlockedApartementPrizes()[0]->id, "apartment_lamp");
}

// Follows one pick along the clock: the gift's state and the next date change at once, the coins
// come between 1.6 s and 1.8 s, and the calendar has closed by 4.4 s.
TEST_F(CalendarTest, ACoinPickSavesTheDayAtOnceAndCreditsTheCoinsAfterTheirFlight) {
  withController = true;
  engine::Prefs::SetInt(PostOfficeCalendar::kPrizeVersionKey, 1);
  Start();
  Saved(kConsumables, 0, false, 60.0);
  int coins = save().userData.GetCoins();
  calendar().Initialize();
  // Read right before the pick, so the next date can be compared with it to the exact day.
  engine::DateTime picked = engine::Time::Now();
  calendar().GetAllowedToRecieveGift()->CollectPrize();
  EXPECT_EQ(States()[0], 0);
  EXPECT_DOUBLE_EQ(data().nextPrizeDate.SecondsSince(picked), kDay) << "24 hours after the pick, not at midnight";
  EXPECT_FALSE(save().IsANewDay());
  Run(1.6);
  EXPECT_EQ(save().userData.GetCoins(), coins) << "not before the coins have flown";
  Run(0.2);
  EXPECT_EQ(save().userData.GetCoins(), coins + 250);
  EXPECT_TRUE(controller->IsCalenderShown());
  Run(2.6);
  EXPECT_FALSE(controller->IsCalenderShown()) << "closed 4.2 s after the pick";
  // The button is checked after closing because an automatic opening hides it; left hidden, it
  // would trap the player at the next visit.
  EXPECT_TRUE(view.closeButton->object().activeSelf()) << "opened again, it can be closed";
  EXPECT_TRUE(controller->allowUserControl());
}

TEST_F(CalendarTest, ASpinPickShowsTheSpinCounterAtOnceAndCreditsTheSpins) {
  withController = true;
  engine::Prefs::SetInt(PostOfficeCalendar::kPrizeVersionKey, 1);
  Start();
  // A spin prize stands first here because the first gift is the one Initialize marks. Its three
  // spins are credited within 1.9 s, and the coin counter stays hidden throughout the first check.
  Saved({"spin_3", "coins_500", "spin_2", "coins_750", "coins_250", "coins_1000", "spin_5", "coins_1500"}, 0, false, 60.0);
  int spins = save().userData.GetSpins();
  calendar().Initialize();
  calendar().GetAllowedToRecieveGift()->CollectPrize();
  Run(0.1);
  EXPECT_TRUE(controller->parts().spinsCounter->object().activeSelf());
  EXPECT_FALSE(controller->parts().coinsCounter->object().activeSelf());
  Run(1.8);
  EXPECT_EQ(save().userData.GetSpins(), spins + 3);
}

// The save accepts the decoration, but the controller has no way to present it. Since the close
// button is hidden, the calendar must close itself and return control, or the player would be
// stuck.
TEST_F(CalendarTest, APickOfAKindWithNothingToShowLogsAndClosesTheCalendar) {
  withController = true;
  engine::Prefs::SetInt(PostOfficeCalendar::kPrizeVersionKey, 1);
  Start();
  Saved({"decor_bench", "coins_500", "spin_2", "coins_750", "coins_250", "coins_1000", "spin_5", "coins_1500"}, 0, false, 60.0);
  Run(1.1);  // a new day: the calendar opens by itself, with no way out but the gift
  ASSERT_TRUE(controller->IsCalenderShown());
  EXPECT_FALSE(view.closeButton->object().activeSelf());
  calendar().GetAllowedToRecieveGift()->CollectPrize();
  // The decoration is the child's, but the calendar has nothing to show for it.
  EXPECT_EQ(engine::log::TakeErrors(), (std::vector<std::string>{"Uknown Prize, id = decor_bench"}));
  EXPECT_TRUE(save().IsDecorationReceived("decor_bench"));
  // Checked without another Run: with nothing to show, closing and giving back control happen
  // within CollectPrize.
  EXPECT_FALSE(controller->IsCalenderShown());
  EXPECT_TRUE(controller->allowUserControl());
  EXPECT_EQ(States()[0], 0) << "the gift stays taken";
}

// This scene has no room, so the furniture piece cannot be found. The unlock comes before the
// search and therefore survives its failure.
TEST_F(CalendarTest, AFurnitureGiftWithoutItsPieceInTheRoomLogsAndGivesControlBack) {
  withController = true;
  engine::Prefs::SetInt(PostOfficeCalendar::kPrizeVersionKey, 1);
  Start();
  Saved({"apartment_lamp", "coins_500", "spin_2", "coins_750", "coins_250", "coins_1000", "spin_5", "coins_1500"}, 0, false, 60.0);
  Run(1.1);
  ASSERT_TRUE(calendar().GetAllowedToRecieveGift());
  calendar().GetAllowedToRecieveGift()->CollectPrize();
  EXPECT_TRUE(save().IsApartementPrizeUnlocked("apartment_lamp")) << "unlocked before anything is shown";
  EXPECT_EQ(engine::log::TakeErrors(),
            std::vector<std::string>{"Apartement Prize to show not found or it's already opened, id = apartment_lamp"});
  EXPECT_FALSE(controller->IsCalenderShown());
  EXPECT_TRUE(controller->allowUserControl());
  EXPECT_TRUE(view.closeButton->object().activeSelf());
}

// The handler is given only an id, and the first gift with that id is already received. Stopping
// at the first match would leave index 1 waiting, so the gift's state has to count as well.
TEST_F(CalendarTest, ASetHoldingOnePrizeTwiceTakesTheGiftThatWaits) {
  engine::Prefs::SetInt(PostOfficeCalendar::kPrizeVersionKey, 1);
  Start();
  Saved({"coins_250", "coins_250", "spin_2", "coins_750", "coins_500", "coins_1000", "spin_5", "coins_1500"}, 1, false, 60.0);
  calendar().Initialize();
  calendar().OnPickUpHandler("coins_250");
  EXPECT_EQ(States()[1], 0) << "the second of the two was the one to take";
}

// Bought friends are held in the session until they walk in. Pausing must move them into the save
// and empty the list, since leaving them there would bring them in again later.
TEST_F(CalendarTest, FriendsBoughtAndNotYetWalkedInAreTheChildsWhenTheGameStops) {
  withController = true;
  Start();
  auto& bought = foundation::SessionData::Instance().BoughtCharacters;
  bought = {foundation::CharactersName::Dunmo};
  engine->SetPaused(true);
  EXPECT_TRUE(save().IsCharacterOpened(foundation::CharactersName::Dunmo));
  EXPECT_TRUE(bought.empty()) << "and not brought in a second time";
  // SessionData is shared by the whole process, so the list is cleared even if an expectation
  // above failed; otherwise Dunmo would leak into later tests.
  bought.clear();
}

}  // namespace
}  // namespace economy
