// The clinic's queue: which missions play for which friend, in what order, with which view, what
// moves the stage bar, and what the visit reports when it starts and when the child leaves.
#include <gtest/gtest.h>

#include "characters/views/blueprint_spawner.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "minigames/framework/exit_popup.h"
#include "characters/views/character_blueprint.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_service.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/result_view.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/scene/scene_kit.h"
#include "minigames/vet/mission.h"
#include "minigames/vet/ui_helper.h"
#include "minigames/vet/vet_installer.h"
#include "vet_fixture.h"

namespace vet::testing {
namespace {

using foundation::CharactersName;

// Builds a clinic out of StepMissions that note their start in the shared `journal`, so a test can
// read the order of play there and end any mission by its index in `missions`.
class VetMissionEngineTest : public VetTest {
 protected:
  // Adds a mission on an object that is switched off, so that it plays only when a handler starts
  // it. `stage` decides whether its end moves the bar.
  StepMission& Mission(engine::Scene& s, const std::string& name, bool stage) {
    engine::Object& o = s.Create(name);
    auto& m = o.Add<StepMission>(name, journal, MissionBase::Settings{.isAProgressBarStage = stage});
    o.SetActive(false);
    return m;
  }

  /// Dunmo's queue is three missions (the last two stages), everyone else's one.
  void BuildQueues() {
    // Only stores the recipe; the pointers below are filled when Start builds the scene, and are
    // replaced if a test builds again.
    build = [this](engine::Scene& s) {
      minigames::Kit kit = minigames::AddKit(s, "Vet");
      bar = kit.bar;
      s.Create("Installer").Add<VetInstaller>(*kit.coinFrame);
      auto& a = Mission(s, "a", false);
      auto& b = Mission(s, "b", true);
      auto& c = Mission(s, "c", true);
      auto& solo = Mission(s, "solo", true);
      auto& other = Mission(s, "other", false);
      // Tests use these indices: 0 to 2 are a, b and c, 3 is solo and 4 is other.
      missions = {&a, &b, &c, &solo, &other};
      // The handler's own list holds solo, for friends without a branch. Dunmo has two branches on
      // purpose: if `other` ever started, the wrong one was picked.
      handler = &s.Create("Clinic").Add<MissionHandlerTree>(
          MissionHandler::Settings{.missions = {solo}, .buildingName = BuildingName::Vet, .progressBar = *kit.bar},
          std::vector<MissionHandlerTree::MissionHandlerBranch>{
              {.missionsForCharacter = CharactersName::Dunmo, .missionsQueue = {a, b, c}},
              {.missionsForCharacter = CharactersName::Dunmo, .missionsQueue = {other}}});
    };
  }

  // Ends a mission and gives the handler a moment to start the next one, so the journal can be
  // read right after.
  void Finish(int index) {
    missions[index]->Finish();
    Run(0.1);
  }

  std::vector<StepMission*> missions;
  MissionHandlerTree* handler = nullptr;
  minigames::ActivityProgressBar* bar = nullptr;
};

TEST_F(VetMissionEngineTest, PlaysThePatientsQueueInOrderWithTheSpawnedView) {
  BuildQueues();
  Start(CharactersName::Dunmo);
  // The first branch for Dunmo wins; the first mission gets a new view of the saved friend.
  EXPECT_EQ(journal, (std::vector<std::string>{"start a with view"}));
  characters::CharacterBlueprint* view = missions[0]->patient();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->CharacterName(), CharactersName::Dunmo);
  EXPECT_EQ(EventLines(), (std::vector<std::string>{"game_started Vet Dunmo"}));
  // The bar moves only once it has stages, and in this scene the test itself has to ask for them.
  bar->GenerateStages(CharactersName::Dunmo, BuildingName::Vet);
  Run(0.1);

  // From here the bar counts stages, not missions: it stands at 0 after a, 1 after b and 2 after
  // c.
  Finish(0);
  // The next mission gets the same view; a mission that is no stage leaves the bar alone.
  EXPECT_EQ(journal.back(), "start b with view");
  EXPECT_EQ(missions[1]->patient(), view);
  EXPECT_EQ(bar->currentStage(), 0);
  EXPECT_FALSE(missions[0]->object().activeSelf());
  Finish(1);
  EXPECT_EQ(bar->currentStage(), 1);
  EXPECT_FALSE(handler->allCompleted());
  Finish(2);
  EXPECT_EQ(bar->currentStage(), 2);
  EXPECT_TRUE(handler->allCompleted());
  // The index stays on the last mission, 2, when the queue is done, and does not run on to 3. Use
  // allCompleted to tell whether the queue is over.
  EXPECT_EQ(handler->currentMission(), 2);
  // The game_started line is missing because the earlier EventLines call already took it; one line
  // per finished mission is left.
  EXPECT_EQ(EventLines(), (std::vector<std::string>{"vet_flows Dunmo a", "vet_flows Dunmo b", "vet_flows Dunmo c"}));
  // The other branches' missions were never touched.
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(VetMissionEngineTest, AFriendWithoutABranchPlaysTheHandlersOwnList) {
  BuildQueues();
  Start(CharactersName::Torvik);
  EXPECT_EQ(journal, (std::vector<std::string>{"start solo with view"}));
  // Index 3 is solo, the only mission in this queue.
  Finish(3);
  // A queue of one: its end completes the queue at once.
  EXPECT_TRUE(handler->allCompleted());
  EXPECT_EQ(bar->currentStage(), 0) << "no stages were built, so the bar has nothing to move";
}

// Leaves for the town after 0 to 3 finished missions. After two, the third and last is already
// playing, and that is enough for game_completed; with one finished, b is still playing and the
// visit is incomplete.
TEST_F(VetMissionEngineTest, LeavingCountsAsCompletedOnlyFromTheLastMissionOn) {
  struct Case {
    int finished;
    const char* event;
  };
  for (Case c : {Case{0, "game_incomplete"}, Case{1, "game_incomplete"}, Case{2, "game_completed"}, Case{3, "game_completed"}}) {
    SCOPED_TRACE(c.finished);
    // The journal outlives each case's scene, so it is emptied before the next one is built.
    journal.clear();
    BuildQueues();
    Start(CharactersName::Dunmo);
    for (int i = 0; i < c.finished; ++i) Finish(i);
    // Throws away the events of the visit so far, so that what is read below comes from leaving.
    EventLines();
    engine::LoadScene("TownScene");
    Run(0.1);
    std::vector<std::string> events = EventLines();
    // Asserted because back() on an empty vector is undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), std::string(c.event) + " Vet Dunmo");
  }
}

TEST_F(VetMissionEngineTest, TheEndOfTheQueueStopsTheClinicsSounds) {
  BuildQueues();
  Start(CharactersName::Torvik);
  auto& audio = engine->appContext().Resolve<foundation::AudioService>();
  audio.PlaySound(engine::AudioClip::Load("click"), 0.0f, true);
  Run(0.1);
  ASSERT_NE(audio.GetAvariableSource(), nullptr);
  // Counts the audio sources in the scene that are playing at the time of the call.
  auto playing = [&] {
    int n = 0;
    for (auto* source : engine::FindObjectsOfType<engine::AudioSource>()) n += source->isPlaying() ? 1 : 0;
    return n;
  };
  // Without a sound running at this point, the zero after the queue's end would prove nothing.
  EXPECT_GT(playing(), 0);
  Finish(3);
  EXPECT_EQ(playing(), 0);
}

// The owner mission carries a second handler as its child. Once outer ends, the owner starts, and
// with it the nested handler starts inner.
TEST_F(VetMissionEngineTest, ANestedHandlerStartsWithItsOwningMissionAndReportsOnItsOwn) {
  StepMission* outerFirst = nullptr;
  StepMission* inner = nullptr;
  MissionHandler* nested = nullptr;
  build = [&](engine::Scene& s) {
    outerFirst = &Mission(s, "outer", false);
    engine::Object& owner = s.Create("owner");
    auto& ownerMission = owner.Add<StepMission>("owner", journal);
    engine::Object& innerObject = owner.CreateChild("inner");
    inner = &innerObject.Add<StepMission>("inner", journal);
    innerObject.SetActive(false);
    // The nested handler is told not to inject from the save; the view it passes on is the one the
    // outer handler already brought in.
    nested = &owner.CreateChild("Nested Handler").Add<MissionHandler>(
        MissionHandler::Settings{.missions = {*inner}, .hasToInjectFromSaveSystem = false});
    // Switched off together with its nested handler, so inner cannot start before the owner's
    // turn.
    owner.SetActive(false);
    s.Create("Clinic").Add<MissionHandler>(MissionHandler::Settings{.missions = {*outerFirst, ownerMission}});
  };
  Start(CharactersName::Jelvy);
  EXPECT_EQ(journal, (std::vector<std::string>{"start outer with view"}));
  // Takes the outer handler's own game_started away, so the one checked below belongs to the
  // nested handler.
  EventLines();
  outerFirst->Finish();
  Run(0.1);
  // The nested queue's first mission gets the view already on stage, not a second one.
  EXPECT_EQ(journal, (std::vector<std::string>{"start outer with view", "start owner with view", "start inner with view"}));
  EXPECT_EQ(inner->patient(), outerFirst->patient());
  // The owner has no vet_flows line yet, since it is still running while inner plays.
  EXPECT_EQ(EventLines(), (std::vector<std::string>{"vet_flows Jelvy outer", "game_started Vet Jelvy"}));
  (void)nested;
}

// A handler without missions logs its one error and sends no event, not even game_started.
TEST_F(VetMissionEngineTest, AnEmptyQueueSaysSoAndPlaysNothing) {
  build = [](engine::Scene& s) { s.Create("Clinic").Add<MissionHandler>(MissionHandler::Settings{}); };
  Start(CharactersName::Dunmo);
  EXPECT_EQ(engine::log::TakeErrors(), (std::vector<std::string>{MissionHandler::kEmptyQueue}));
  EXPECT_TRUE(EventLines().empty());
}

TEST_F(VetMissionEngineTest, ACoinHandlerOpensThePopupOnceTheLastCoinHasSetOff) {
  minigames::Kit kit;
  build = [&](engine::Scene& s) {
    kit = minigames::AddKit(s, "Vet");
    s.Create("Installer").Add<VetInstaller>(*kit.coinFrame);
    auto& solo = Mission(s, "solo", false);
    // Filled up with nulls so that solo sits at index 3, as in BuildQueues; only that index may be
    // used here.
    missions = {nullptr, nullptr, nullptr, &solo};
    // The burst is built from this template, with one child for each of its five coins.
    engine::Template burst = [](engine::Object& o) {
      std::vector<engine::Ref<engine::Object>> coins;
      for (int i = 0; i < 5; ++i) coins.emplace_back(o.CreateChild("Coin"));
      o.Add<EndGameCoins>(EndGameCoins::Settings{.coins = std::move(coins)});
    };
    s.Create("Clinic").Add<CoinMissionHandler>(MissionHandler::Settings{.missions = {solo}},
                                               CoinMissionHandler::Coins{.resultView = *kit.result, .coinFrame = *kit.coinFrame, .endGameCoins = burst});
  };
  Start(CharactersName::Dunmo);
  // Ended directly and not through the Finish helper, whose extra 0.1 s would shift the timing
  // below.
  missions[3]->Finish();
  // Five coins set off 0.25 s apart; the popup opens with the fifth, and the counter shows 15 more.
  Run(1.1);
  EXPECT_FALSE(kit.result->object().activeInHierarchy());
  // The checks at 1.1 s and 1.35 s stand on either side of 5 x 0.25 = 1.25 s, so a popup that
  // opens a coin too early or too late fails.
  Run(0.25);
  EXPECT_TRUE(kit.result->object().activeInHierarchy());
  EXPECT_EQ(kit.coinFrame->Coins(), 15);
  EXPECT_EQ(kit.result->coins(), 15);
}

}  // namespace
}  // namespace vet::testing
