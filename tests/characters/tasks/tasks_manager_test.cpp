/*
 * Checks which tasks TasksManager makes from bought buildings, from things in another place and
 * from things in the scene, and which of them GetTask picks for a friend and a need. The fixture
 * prepares the catalogue, the save and the owned friends before a test adds the manager.
 * InitBuildingTasks has to come first, because it drops the tasks made earlier; global and scene
 * tasks are added after it. Since a pick can differ from draw to draw, many checks collect the ids
 * of repeated draws and compare them as a set.
 */
#include "characters/tasks/tasks_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "../needs/needs_fixture.h"
#include "characters/needs/character_needs_affector.h"
#include "engine/core/log.h"
#include "foundation/catalogues/buildings_repository.h"
#include "foundation/services/ads_service.h"
#include "characters/interactions/interaction.h"

namespace characters {
namespace {

using enum foundation::CharactersName;
using enum foundation::CharacterNeedType;
using foundation::BuildingName;

struct Tasks : testing::NeedsTest {
  Tasks() {
    catalogue.buildList = {
        {BuildingName::Pizza, "", "", 0, {{Tibbet}, {Torvik}}},
        {BuildingName::Farm, "", "", 0, {{Tibbet}}},
        {BuildingName::Vet, "", "", 0, {{Tibbet}}},
        {BuildingName::Soccer, "", "", 0, {{Torvik}}},
    };
    engine->appContext().BindInstance(catalogue);
    // Garage gets a save record but has no row in the build list, so the catalogue names no
    // residents for it.
    for (auto b :
         {BuildingName::Pizza, BuildingName::Farm, BuildingName::Vet, BuildingName::Soccer, BuildingName::Garage})
      save->buildingData.SaveNewBuilding(b, {});
    for (auto b : {BuildingName::Pizza, BuildingName::Vet, BuildingName::Garage, BuildingName::Soccer})
      save->userData.purchasedBuildings.Add(b);
    // The result of Find is used without a check, so the records must have been saved by the loop
    // above.
    save->buildingData.buildings.Find(BuildingName::Vet)->state = foundation::BuildingState::Closed;
    Own({Torvik, Tibbet});
  }

  // Only Pizza is given an icon, which lets a test see what a building without one does. The tasks
  // pointer follows the newest manager, and Offered draws from that one.
  TasksManager& AddTasks(std::vector<GlobalInteraction> elsewhere = {}) {
    TasksManager::Settings settings{{{BuildingName::Pizza, "ui/task_building"}}, {std::move(elsewhere)}};
    tasks = &engine->activeScene().Create("Tasks").Add<TasksManager>(std::move(settings));
    return *tasks;
  }
  /// The ids the manager offers the friend for the need over many draws.
  std::set<std::string> Offered(CharactersName name, CharacterNeedType need, int draws = 40) {
    // Draws that return null are skipped, so an empty set means nothing was offered. If two ids
    // were equally likely, 40 draws would miss one of them about once in 2^39 runs. A draw can
    // also reorder the friend's interactionsPrioritizationQueue.
    std::set<std::string> ids;
    for (int i = 0; i < draws; ++i)
      if (auto task = tasks->GetTask(name, need)) ids.insert(task->GetId());
    return ids;
  }

  foundation::BuildingsRepository catalogue;
  foundation::PrizesInfo prizes;
  TasksManager* tasks = nullptr;
};

/// A thing that takes any friend dragged over it.
struct TakingThing : town::Interaction {
  using Interaction::Interaction;
  // Only the status changes and the friend is not stored. That status is what later makes the task
  // for this thing report that it is not free.
  bool Initiate(engine::Object&) override {
    SetStatus(Status::Initiated);
    return true;
  }
};

// Every thing made here has the same icon whatever its need, so a different icon on a task shows
// that it came from another entry.
GlobalInteraction Elsewhere(std::string name, CharacterNeedType need,
                            BuildingName place = BuildingName::ApartmentScene) {
  return {place, std::move(name), need, "ui/task_joy"};
}

TEST_F(Tasks, EachOpenBoughtBuildingOffersItsGameToItsResidents) {
  AddTasks({Elsewhere("puff", Joy)});
  std::vector<std::pair<CharactersName, BuildingName>> clicked;
  tasks->InitBuildingTasks([&](CharactersName c, BuildingName b) { clicked.emplace_back(c, b); });

  // Farm is not bought, Vet is closed, Garage has nobody living there.
  EXPECT_EQ(Offered(Tibbet, Joy), (std::set<std::string>{"Pizza"}));
  EXPECT_EQ(Offered(Torvik, Joy), (std::set<std::string>{"Pizza", "Soccer"}));
  EXPECT_EQ(tasks->GetTask(Dunmo, Joy), nullptr);
  // Buildings give tasks for Joy alone, so a need for Energy finds nothing before other tasks are
  // added.
  EXPECT_EQ(tasks->GetTask(Tibbet, Energy), nullptr);

  auto pizza = tasks->GetTask(Tibbet, Joy);
  EXPECT_EQ(pizza->taskIcon, "ui/task_building");
  pizza->Execute();
  EXPECT_EQ(clicked, (std::vector<std::pair<CharactersName, BuildingName>>{{Tibbet, BuildingName::Pizza}}));
  // Torvik could get Pizza or Soccer, so the queue is set to Soccer alone to make the next draw
  // certain.
  Entry(Torvik).interactionsPrioritizationQueue = {"Soccer"};
  EXPECT_EQ(tasks->GetTask(Torvik, Joy)->taskIcon, "") << "a building without an icon gives a task without one";

  tasks->InitGlobalInteractionTasks({Tibbet});
  EXPECT_EQ(Offered(Tibbet, Joy, 60), (std::set<std::string>{"Pizza", "puff"}));
  // A null click handler is accepted, and the building tasks are still made and offered.
  tasks->InitBuildingTasks(nullptr);
  EXPECT_EQ(Offered(Tibbet, Joy), (std::set<std::string>{"Pizza"})) << "a fresh start drops every other task";
}

TEST_F(Tasks, ThingsOfTheOtherPlaceAreOfferedForTheirNeed) {
  AddTasks(
      {Elsewhere("bed", Energy), Elsewhere("toilet", Bathroom), Elsewhere("trampoline", Joy, BuildingName::TownScene)});
  tasks->InitBuildingTasks(nullptr);
  auto made = tasks->InitGlobalInteractionTasks({Tibbet, Torvik});
  // Two things for two friends make four tasks. The friend changes fastest, so the first two
  // entries are Tibbet's and then Torvik's.
  ASSERT_EQ(made.size(), 4u) << "the trampoline is here, not elsewhere";
  EXPECT_EQ(made[0]->character, Tibbet);
  EXPECT_EQ(made[1]->character, Torvik);

  EXPECT_EQ(Offered(Tibbet, Energy), (std::set<std::string>{"bed"}));
  EXPECT_EQ(tasks->GetTask(Tibbet, Energy)->taskIcon, "ui/task_joy");
  EXPECT_EQ(Offered(Torvik, Bathroom), (std::set<std::string>{"toilet"}));

  std::string went;
  // The handler is added to one returned task and receives both the friend and the thing, so the
  // caller learns who goes where.
  made[0]->onClick.Add([&](CharactersName c, const GlobalInteraction& g) {
    went = std::string(foundation::Name(c)) + " " + g.interactionName;
  });
  made[0]->Execute();
  EXPECT_EQ(went, "Tibbet bed");
}

TEST_F(Tasks, ABusyThingIsOfferedOnlyWhenNothingElseIsFree) {
  AddTasks({Elsewhere("bed", Energy), Elsewhere("hammock", Energy)});
  tasks->InitBuildingTasks(nullptr);
  tasks->InitGlobalInteractionTasks({Tibbet});
  // For things elsewhere, being busy is read from the save: Torvik's entry for the bed makes
  // Tibbet's bed task not free. Once the hammock is taken too, no free task is left and both are
  // offered again.
  save->interactionData.AddActiveInteraction(Torvik, "bed", BuildingName::ApartmentScene);
  EXPECT_EQ(Offered(Tibbet, Energy), (std::set<std::string>{"hammock"}));
  save->interactionData.AddActiveInteraction(Dunmo, "hammock", BuildingName::ApartmentScene);
  EXPECT_EQ(Offered(Tibbet, Energy), (std::set<std::string>{"bed", "hammock"}));
  EXPECT_FALSE(tasks->GetTask(Tibbet, Energy)->IsFree(*save));
}

TEST_F(Tasks, TheFriendsOrderOfPlayDecidesAndTakesTurns) {
  // One run of the queue. A word matches an id by a part of it and without regard to case, so
  // "puff" allows both puff and Puffy_Cloud. The word that was used moves to the back: {puff,
  // Pizza} becomes {Pizza, puff}. Words that match nothing are passed over and keep their place,
  // as stereo and Vet do before Pizza.
  struct Case {
    std::vector<std::string> queue;
    std::vector<std::string> offered;  // the pick the queue allows, in order of draws
    std::vector<std::string> queueAfter;
  };
  // Tibbet may play at the pizzeria, on the puff, on the Puffy_Cloud or in the blanket fort.
  for (const Case& c : {
           Case{{"puff", "Pizza"}, {"Puffy_Cloud", "puff"}, {"Pizza", "puff"}},
           Case{{"Pizza", "puff"}, {"Pizza"}, {"puff", "Pizza"}},
           Case{{"stereo", "Vet", "Pizza"}, {"Pizza"}, {"stereo", "Vet", "Pizza"}},
           // Neither word matches: something that names a kind of play still wins over the fort.
           Case{{"stereo"}, {"Pizza", "Puffy_Cloud", "puff"}, {"stereo"}},
       }) {
    SCOPED_TRACE(c.queue.front());
    AddTasks({Elsewhere("puff", Joy), Elsewhere("Puffy_Cloud", Joy), Elsewhere("blanket fort", Joy)});
    tasks->InitBuildingTasks(nullptr);
    tasks->InitGlobalInteractionTasks({Tibbet});
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
      // A draw rotates the queue, so it is set afresh each time. Without this, the second draw of
      // the first case would start at Pizza. It also means that the queue checked after the loop
      // shows the effect of exactly one draw.
      Entry(Tibbet).interactionsPrioritizationQueue = c.queue;
      seen.insert(tasks->GetTask(Tibbet, Joy)->GetId());
    }
    EXPECT_EQ(seen, (std::set<std::string>(c.offered.begin(), c.offered.end())));
    EXPECT_EQ(Entry(Tibbet).interactionsPrioritizationQueue, c.queueAfter);
    // The manager goes at once, so the next case draws only from the tasks of its own.
    tasks->object().DestroyImmediate();
  }
}

TEST_F(Tasks, OfTwoThingsWithOneNameForOneNeedTheFirstStays) {
  AddTasks({Elsewhere("bed", Energy),
            {BuildingName::ApartmentScene, "bed", Energy, "ui/task_sleep"},
            {BuildingName::ApartmentScene, "bed", Bathroom, "ui/task_toilet"}});
  tasks->InitBuildingTasks(nullptr);
  auto made = tasks->InitGlobalInteractionTasks({Tibbet});
  // The returned list still counts the second bed for Energy. The draws below show that only the
  // first one, with the ui/task_joy icon, is ever offered for that need.
  EXPECT_EQ(made.size(), 3u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(tasks->GetTask(Tibbet, Energy)->taskIcon, "ui/task_joy");
  EXPECT_EQ(tasks->GetTask(Tibbet, Bathroom)->taskIcon, "ui/task_toilet")
      << "the same name for another need is its own task";
}

TEST_F(Tasks, ThingsHereFillTheirAffectorsNeedAndAreFreeWhileNobodyHoldsThem) {
  engine->appContext().BindInstance(prizes);
  engine->appContext().BindInstance(foundation::MakeAdsService(engine->persistentScene()));
  AddNeeds(Rates({}, {}));
  AddTasks();
  auto& room = engine->activeScene().Create("Room");
  auto& bedObject = room.CreateChild("Bed");
  // The task takes its need from this affector, which is why the bed counts for Energy while the
  // puff, set up without one, falls back to Joy.
  auto& affector = bedObject.Add<CharacterNeedsAffector>(CharacterNeedsAffector::Settings{{{Energy, 1.0f}}, Energy});
  town::Interaction::Settings bedSettings, puffSettings;
  bedSettings.interactionName = "bed";
  bedSettings.sprite = "ui/task_sleep";
  bedSettings.needsAffector = affector;
  puffSettings.interactionName = "puff";
  puffSettings.sprite = "apartment/puff";
  auto& bed = bedObject.Add<TakingThing>(bedSettings);
  auto& puff = room.CreateChild("Puff").Add<TakingThing>(puffSettings);

  tasks->InitBuildingTasks(nullptr);
  // Things of the scene are added one by one for a friend, after InitBuildingTasks so that it does
  // not drop them again.
  auto sleep = tasks->AddInteractionTask(Tibbet, bed);
  auto play = tasks->AddInteractionTask(Tibbet, puff);
  EXPECT_EQ(sleep->needType, Energy);
  EXPECT_EQ(sleep->taskIcon, "ui/task_sleep");
  EXPECT_EQ(play->needType, Joy) << "a thing without an affector is for fun";
  EXPECT_EQ(Offered(Tibbet, Energy), (std::set<std::string>{"bed"}));

  std::vector<std::string> used;
  // The handler gets the thing itself rather than a description of it, unlike the handler for
  // things elsewhere.
  sleep->onClick.Add([&](CharactersName c, town::Interaction& i) {
    used.push_back(std::string(foundation::Name(c)) + " " + i.interactionName());
  });
  sleep->Execute();
  EXPECT_EQ(used, (std::vector<std::string>{"Tibbet bed"}));

  EXPECT_TRUE(sleep->IsFree(*save));
  engine::Object& torvik = room.CreateChild("Torvik");
  // Nothing is written to the save here: for a thing in the scene its own status decides whether
  // it is free.
  bed.Initiate(torvik);
  EXPECT_FALSE(sleep->IsFree(*save));
  EXPECT_EQ(Offered(Tibbet, Energy), (std::set<std::string>{"bed"})) << "still offered when nothing else is free";
}

TEST_F(Tasks, AFriendWithoutNeedsStillGetsTasks) {
  // The first row is Pizza. The catalogue was bound in the constructor, so the new resident has to
  // be added before the manager makes its building tasks.
  catalogue.buildList[0].residents.push_back({Zindle});
  Own({Zindle});
  AddTasks();
  tasks->InitBuildingTasks(nullptr);
  ASSERT_NE(tasks->GetTask(Zindle, Joy), nullptr);
  EXPECT_EQ(tasks->GetTask(Zindle, Joy)->GetId(), "Pizza");
}

}  // namespace
}  // namespace characters
