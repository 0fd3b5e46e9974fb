// The choose-a-friend popup: who it offers on how many pages, and what a pick does on the clock:
// the playing friend saved, the game's scene held, then the alert or the release.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/storage/prefs.h"
#include "hud_fixture.h"

namespace town {
namespace {

using engine::AnalyticsEvent;
using foundation::BuildingName;
using foundation::BuildingState;
using foundation::CharactersName;

// Thirteen names, enough for two full pages of five and a third with three places taken.
constexpr CharactersName kAll[] = {
    CharactersName::Torvik, CharactersName::Tibbet, CharactersName::Dunmo,   CharactersName::Jelvy,
    CharactersName::Grizzet, CharactersName::Scowlox, CharactersName::Tumbet, CharactersName::Dabbit,
    CharactersName::ToChange, CharactersName::Lunabel, CharactersName::Gorbin, CharactersName::Fennaby,
    CharactersName::Zindle};

/// Collects the log's lines while it lives.
struct LogLines {
  // The sink holds the address of this object, so an instance must stay where it was made and not
  // be copied.
  LogLines() : token(engine::log::AddSink([this](engine::LogLevel, std::string_view s) { lines.emplace_back(s); })) {}
  // Taken out before the lines are destroyed, otherwise the next log line would be written into a
  // dead vector.
  ~LogLines() { engine::log::RemoveSink(token); }
  bool Has(std::string_view s) const { return std::find(lines.begin(), lines.end(), s) != lines.end(); }
  // Has to stand before the token: members are made in this order, and the sink that fills the
  // lines is added while the token is being initialised.
  std::vector<std::string> lines;
  int token;
};

class ChoosingTest : public testing::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Start();
  }

  ChoosingPopUp& popup() { return *parts.choosingPopUp; }
  foundation::BuildingsRepository& buildings() { return engine->appContext().Resolve<foundation::BuildingsRepository>(); }

  void Own(std::initializer_list<CharactersName> names) {
    for (CharactersName n : names) save().OpenCharacter(n);
  }
  void Residents(BuildingName building, const std::vector<CharactersName>& names) {
    // Changes the catalogue in place and replaces the residents. For a building that is not listed
    // there it does nothing.
    for (foundation::BuildingInfo& b : buildings().buildList) {
      if (b.name != building) continue;
      b.residents.clear();
      for (CharactersName n : names) b.residents.push_back({.name = n});
    }
  }
  void Record(BuildingName building, BuildingState state) {
    foundation::Building b;
    b.state = state;
    save().buildingData.SaveNewBuilding(building, b);
  }

  /// The friends the slots show, in order.
  std::vector<CharactersName> Shown() {
    std::vector<CharactersName> out;
    for (auto& slot : popup().parts().choosingList) {
      // Asks about the hierarchy because a slot may be switched on itself while the page around it
      // is hidden.
      if (slot->object().activeInHierarchy()) out.push_back(slot->Name);
    }
    return out;
  }
  int ActivePages() {
    const auto& pages = popup().parts().pageList;
    return static_cast<int>(std::count_if(pages.begin(), pages.end(), [](auto& p) { return p->activeSelf(); }));
  }
  ChoosingItem& SlotOf(CharactersName name) {
    for (auto& slot : popup().parts().choosingList) {
      if (slot->Name == name && slot->object().activeInHierarchy()) return *slot;
    }
    // Ends the test with the friend's name, where a returned reference would have nothing to refer
    // to.
    throw std::runtime_error("no slot shows " + std::string(foundation::Name(name)));
  }
  void Pick(CharactersName name) { Tap(SlotOf(name).view()->parts().frame->rect()); }

  /// Ticks until the held load is let in; the seconds from now, or -1 within `limit`.
  double SecondsToRelease(const engine::LoadOperation& load, double limit) {
    double waited = 0.0;
    while (waited < limit) {
      // Looked at before the first tick, so a load already let in gives 0. After that the answer
      // is exact to one tick.
      if (load.activationAllowed()) return waited;
      Run(engine::kTickSeconds);
      waited += engine::kTickSeconds;
    }
    return -1.0;
  }
  bool Alerting() { return popup().parts().alertPopUp->object().activeInHierarchy(); }
};

TEST_F(ChoosingTest, ABuildingOffersItsOwnedResidentsOncePagedByFive) {
  // Owned in another order than the catalogue lists them, so the expected list shows which order
  // wins.
  Own({CharactersName::Torvik, CharactersName::Dunmo, CharactersName::Jelvy, CharactersName::Dabbit,
       CharactersName::Tibbet});
  hud().OpenChoosingPopUp(BuildingName::Garage);
  EXPECT_EQ(Shown(), (std::vector<CharactersName>{CharactersName::Torvik, CharactersName::Dunmo, CharactersName::Jelvy,
                                                  CharactersName::Dabbit}))
      << "in the catalogue's order; Tibbet does not play here";
  EXPECT_EQ(popup().parts().title->spriteName(), "buildings/title_garage");
  EXPECT_TRUE(popup().parts().title->object().activeSelf());
  EXPECT_EQ(Events(), (std::vector<AnalyticsEvent>{{"choosing_popup", "building", std::string("Garage")}}));
  Run(0.25);
  EXPECT_EQ(hud().CurrentState(), UIState::Open);

  struct Case {
    const char* what;
    BuildingName building;
    std::vector<CharactersName> residents;
    std::vector<CharactersName> shown;
    int pages;
  };
  using enum CharactersName;
  // Pages are counted over the distinct residents, owned or not, five to a page and rounded up:
  // six residents make 2 pages even when just Torvik is owned, and eleven or thirteen make 3. No
  // residents make none. Where the catalogue has no entry, the owned friends come in the order in
  // which they were opened.
  std::vector<Case> cases = {
      {"no residents", BuildingName::Garage, {}, {}, 0},
      {"one", BuildingName::Garage, {Dunmo}, {Dunmo}, 1},
      {"a listed twice counts once", BuildingName::Garage, {Jelvy, Torvik, Jelvy}, {Jelvy, Torvik}, 1},
      {"five fill a page", BuildingName::Garage, {Torvik, Dunmo, Jelvy, Dabbit, Tibbet}, {Torvik, Dunmo, Jelvy, Dabbit, Tibbet}, 1},
      {"unowned ones count towards the pages", BuildingName::Garage, {Torvik, Zindle, Gorbin, Tumbet, ToChange, Fennaby},
       {Torvik}, 2},
      {"eleven", BuildingName::Garage, {Torvik, Tibbet, Dunmo, Jelvy, Grizzet, Scowlox, Tumbet, Dabbit, ToChange, Lunabel, Gorbin},
       {Torvik, Tibbet, Dunmo, Jelvy, Dabbit}, 3},
      {"the whole cast", BuildingName::Garage, std::vector<CharactersName>(std::begin(kAll), std::end(kAll)),
       {Torvik, Tibbet, Dunmo, Jelvy, Dabbit}, 3},
      {"a building the catalogue lacks offers everyone owned", BuildingName::Morvelle, {},
       {Torvik, Dunmo, Jelvy, Dabbit, Tibbet}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from the popup the one before left open. The half second afterwards
    // outlasts the 0.4 that closing takes to free the street.
    Tap(popup().parts().closeBtn->rect());
    Run(0.5);
    // Morvelle gets no residents, since being absent from the catalogue is what that case is
    // about.
    if (c.building == BuildingName::Garage) Residents(c.building, c.residents);
    hud().OpenChoosingPopUp(c.building);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(popup().pageCount(), c.pages);
    EXPECT_EQ(ActivePages(), c.pages) << "pages of an earlier opening go away too";
    EXPECT_EQ(popup().parts().pagination->pageCount(), c.pages);
    // With a single page or none there is nowhere to scroll to.
    EXPECT_EQ(popup().parts().scrolRect->enabled(), c.pages > 1);
    EXPECT_EQ(popup().parts().scrolRect->page(), 0);
  }
  // Relies on Morvelle being the last case; the Garage, which has a title picture, must not leave
  // it showing.
  EXPECT_FALSE(popup().parts().title->object().activeSelf()) << "a building without a title picture shows none";
}

TEST_F(ChoosingTest, ALockedFriendIsGreyedAndTheOthersAreNot) {
  Own({CharactersName::Dunmo});
  hud().OpenChoosingPopUp(BuildingName::Garage);
  ChoosingItemView& view = *SlotOf(CharactersName::Dunmo).view();
  EXPECT_EQ(view.parts().avatarImg->spriteName(), "cast/portrait_dunmo_dressed");
  EXPECT_FALSE(view.parts().avatarImg->greyscale());
  EXPECT_FALSE(view.parts().lockIcon->activeSelf());
  EXPECT_FALSE(view.parts().buyBtn->object().activeSelf());
  // The popup offers owned friends and leaves out the others, so the locked look has to be asked
  // for on the view itself.
  view.AvaibleItemState(false);
  EXPECT_TRUE(view.parts().avatarImg->greyscale());
  EXPECT_TRUE(view.parts().frame->greyscale());
  EXPECT_TRUE(view.parts().lockIcon->activeSelf());
  EXPECT_FALSE(view.parts().avatarBtn->IsInteractable());
}

TEST_F(ChoosingTest, APickSavesTheFriendAndLetsTheGameInWhenItsTurnComes) {
  struct Case {
    const char* what;
    BuildingName building;
    bool record;
    BuildingState state;
    CharactersName pick;
    double releasedAt;  // after the tap; -1: held for the alert
    const char* count;  // the alert's number, or empty for the coins panel
  };
  // The four ways a pick can go. Without a saved record, or with an open building and no score
  // target, the load is let in by the clock. A score target or a closed building brings up the
  // alert, and the load then waits for OK.
  std::vector<Case> cases = {
      {"no saved record", BuildingName::FerrisWheel, false, BuildingState::Open, CharactersName::Torvik, 1.0, ""},
      {"open, no score target", BuildingName::Pizza, true, BuildingState::Open, CharactersName::Scowlox,
       0.9 + engine::kTickSeconds, ""},
      {"a score target", BuildingName::Garage, true, BuildingState::Open, CharactersName::Dabbit, -1, "x1"},
      {"a closed building", BuildingName::Basketball, true, BuildingState::Closed, CharactersName::Jelvy, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case ends inside a game's scene, so the next needs a new engine and street. The calls
    // still pair up with the framework's own.
    TearDown();
    SetUp();
    Own({CharactersName::Torvik, CharactersName::Scowlox, CharactersName::Dabbit, CharactersName::Jelvy});
    LogLines log;
    // The record has to be saved before the pick, because its state decides between the alert and
    // the release.
    if (c.record) Record(c.building, c.state);
    hud().OpenChoosingPopUp(c.building);
    // Takes away the events of the opening, so the check below sees just those of the pick.
    Events();
    Pick(c.pick);

    EXPECT_TRUE(popup().parts().lockPanel->activeSelf()) << "locked at once";
    EXPECT_EQ(Events(), (std::vector<AnalyticsEvent>{
                            {"choosing_popup", "button", std::string(foundation::Name(c.pick))},
                            {"choosing_popup", "button", std::string("character")},
                        }));
    // Friend and building are already stored while the game is still held back, as numbers of
    // their enums, so the game's scene can read them from its start.
    std::string saved = engine::Prefs::GetString(foundation::SaveSystem::kUserKey);
    EXPECT_NE(saved.find("\"gameBuilding\":" + std::to_string(static_cast<int>(c.building))), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"gameCharacter\":" + std::to_string(static_cast<int>(c.pick))), std::string::npos);
    // A share of its own keeps the operation alive for the checks, whatever becomes of the popup.
    std::shared_ptr<engine::LoadOperation> load = popup().asyncOperation();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->scene(), foundation::Name(c.building));

    double released = SecondsToRelease(*load, 3.0);
    if (c.releasedAt >= 0) {
      // Half a tick either way pins the release to one exact tick.
      EXPECT_NEAR(released, c.releasedAt, 0.5 * engine::kTickSeconds);
    } else {
      // -1 means that three seconds went by without a release, far longer than the second the
      // other cases need.
      EXPECT_LT(released, 0.0) << "held while the alert is up";
      ASSERT_TRUE(Alerting());
      EXPECT_FALSE(popup().parts().popUp->activeSelf()) << "the popup's body makes way for the alert";
      const AlertPopUp::Settings& alert = popup().parts().alertPopUp->parts();
      // The two panels exclude each other: a score target shows the task with its number, and the
      // closed building shows the coins.
      EXPECT_EQ(alert.taskPanel->activeSelf(), std::string(c.count) != "");
      EXPECT_EQ(alert.coinsPanel->activeSelf(), std::string(c.count) == "");
      if (alert.taskPanel->activeSelf()) {
        EXPECT_EQ(alert.countLabel->text(), c.count);
        EXPECT_EQ(alert.descriptionLabel->text(), "Fix 1 car");
        EXPECT_EQ(alert.taskSprite->spriteName(), "ui/icon_star");
      }
      Tap(alert.okBtn->rect());
      EXPECT_TRUE(load->activationAllowed());
    }
    EXPECT_TRUE(log.Has("Loading aimation enable")) << "the loading panel shows as the game is let in";
    Run(0.2);
    // The scenes of the games carry the names of their buildings.
    EXPECT_EQ(Scene(), foundation::Name(c.building));
  }
}

TEST_F(ChoosingTest, OkLetsTheGameInOnceAndTheCrossIsCoveredOnceAFriendIsPicked) {
  Own({CharactersName::Dabbit});
  Record(BuildingName::Garage, BuildingState::Open);
  int loads = 0;
  // Added after the street has loaded, so the street itself is not counted.
  engine->OnSceneLoaded.Add([&](engine::Scene&) { ++loads; });
  hud().OpenChoosingPopUp(BuildingName::Garage);
  Pick(CharactersName::Dabbit);
  // The cross is still on the screen, but the lock panel lies over it from the pick onwards. If
  // the press got through, the popup would close while its load is under way.
  Tap(popup().parts().closeBtn->rect());
  EXPECT_TRUE(popup().object().activeSelf()) << "the lock panel takes the press";
  Run(1.0);
  ASSERT_TRUE(Alerting());
  engine::Button& ok = *popup().parts().alertPopUp->parts().okBtn;
  auto c = ok.rect().WorldCorners();
  // Corners 0 and 2 lie opposite each other, so half their sum is the button's centre. Feed takes
  // window positions, which is why the point is converted.
  glm::vec2 at = input->screen().ScreenToWindow(glm::vec2(c[0] + c[2]) * 0.5f);
  // Both presses are fed before any time runs, so the second arrives while the button is still
  // there. It must not start another load.
  for (int i = 0; i < 2; ++i) {
    input->Feed(0, engine::PointerPhase::Down, at);
    input->Feed(0, engine::PointerPhase::Up, at);
  }
  Run(1.0);
  EXPECT_EQ(Scene(), "Garage");
  EXPECT_EQ(loads, 1);
}

TEST_F(ChoosingTest, CloseFreesTheStreetAndLeavesNothingSubscribed) {
  Own({CharactersName::Dunmo});
  std::vector<bool> heard;
  hud().OnUIstateChanged.Add([&](bool open) { heard.push_back(open); });
  // Opening twice shows listeners left behind: a forgotten one would be called twice in the second
  // round and add to the lists below.
  for (int opening = 0; opening < 2; ++opening) {
    hud().OpenChoosingPopUp(BuildingName::Garage);
    Run(0.3);
    Tap(popup().parts().closeBtn->rect());
    EXPECT_FALSE(popup().object().activeSelf());
    Run(0.3);
    EXPECT_EQ(hud().CurrentState(), UIState::Open) << "the street is freed 0.4 s after the close";
    // 0.3 and 0.15 make 0.45 seconds, just past the 0.4 after which the state changes.
    Run(0.15);
    EXPECT_EQ(hud().CurrentState(), UIState::Close);
  }
  // One true and one false for each opening; the state is told when it changes, not again in
  // between.
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
  std::vector<AnalyticsEvent> events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), AnalyticsEvent{"choosing_popup", "button", std::string("close")}), 2);
  // The popup adds its listeners anew when it opens, so after closing neither the alert nor any
  // slot may hold one.
  EXPECT_EQ(popup().parts().alertPopUp->OnOkClick.count(), 0u);
  for (auto& slot : popup().parts().choosingList) EXPECT_EQ(slot->OnLoadLevel.count(), 0u);
}

}  // namespace
}  // namespace town
