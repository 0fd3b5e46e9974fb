// The walk-in and the ending: when the patient hops down, reaches the door and sits in the cabinet
// with its spots on, when the bar comes, and how the ending throws its coins.
#include <gtest/gtest.h>

#include "characters/views/blueprint_spawner.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "minigames/framework/exit_popup.h"
#include "characters/views/character_blueprint.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "foundation/audio/audio_service.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/result_view.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/framework/scene/scene_kit.h"
#include "minigames/vet/bag.h"
#include "minigames/vet/reception.h"
#include "minigames/vet/ui_helper.h"
#include "minigames/vet/vet_installer.h"
#include "vet_fixture.h"

namespace vet::testing {
namespace {

using foundation::CharactersName;

// Each test hands its scene to `build`, which the fixture runs when "Vet" is set up, and then
// calls Start. The pointers below are null until that moment and refer to objects of that scene.
// Start already runs 0.05 s, so the clock a test works with is that plus the sum of its own Run
// calls.
class VetReceptionTest : public VetTest {
 protected:
  // A marker is a bare object at z 0; the reception reads its places from such objects.
  engine::Object& Spot(engine::Scene& s, const char* name, glm::vec2 at) {
    engine::Object& o = s.Create(name);
    o.transform().SetPosition({at.x, at.y, 0.0f});
    return o;
  }

  // Only stores the builder, so it has to come before Start: the fixture skips an empty `build`
  // and the scene would hold nothing but the camera.
  void BuildClinic() {
    build = [this](engine::Scene& s) {
      kit = minigames::AddKit(s, "Vet");
      s.Create("Installer").Add<VetInstaller>(*kit.coinFrame);
      auto& fade = engine::MakeImage(kit.canvas->object(), "ui/panel_popup", "Fade");
      // The fade spans the whole canvas but begins with alpha 0, and the reception gets its rect
      // as the fade screen.
      fade.rect().Stretch();
      fade.SetColor(engine::Color{0, 0, 0, 0});
      std::vector<engine::Ref<WoundBase>> clinicSpots;
      for (int i = 0; i < 5; ++i) {
        engine::Object& o = s.Create("Clinic Spot");
        // Indices 0 to 2 become bruises and 3 to 4 wounds, which makes the five spots the walk-in
        // test later counts in the bag.
        clinicSpots.emplace_back(o.Add<WoundBase>(minigames::ActionPointBase::Settings{}, i < 3 ? WoundBase::WoundType::Bruise : WoundBase::WoundType::Wound));
      }
      // The setter takes the vector over, so `clinicSpots` must not be read afterwards. Setter,
      // bag and reception are created in this order because each is handed a reference to the one
      // before.
      auto& setter = s.Create("Setter").Add<WoundSetter>(std::move(clinicSpots));
      bag = &s.Create("Bag").Add<BruisesBagMenu>(BruisesBagMenu::Settings{.woundsSetter = setter});
      engine::Object& r = s.Create("Reception");
      // The places have different coordinates so that a position alone tells how far the patient
      // has come: bench x -6, floor -5, door 5, couch -2. The cabinet's camera point lies far off
      // at x 30.
      reception = &r.Add<Vet>(MissionBase::Settings{},
                              Vet::Parts{.positions = {.spawn = Spot(s, "Bench", {-6, -3}),
                                                       .endPoint = Spot(s, "Door", {5, -4}),
                                                       .jumpOffTo = Spot(s, "Floor", {-5, -4}),
                                                       .spawnPointIndoor = Spot(s, "Couch", {-2, -3}),
                                                       .camPointIndoor = Spot(s, "Cabinet", {30, 0})},
                                         .references = {.fadeScreen = fade.rect(), .bagMenu = *bag},
                                         .progressBar = *kit.bar});
      r.SetActive(false);
      next = &Mission(s, "next");
      // Both missions reach the handler switched off, with the reception first. `next` does
      // nothing but write to the journal, so its entry marks the moment the reception hands the
      // patient over.
      s.Create("Clinic").Add<MissionHandler>(MissionHandler::Settings{.missions = {*reception, *next}, .progressBar = *kit.bar});
    };
  }

  // The name serves both the object and the journal line. A StepMission ends only through Finish,
  // which is not called here, so the clinic stays in `next` while the test looks around.
  StepMission& Mission(engine::Scene& s, const std::string& name) {
    engine::Object& o = s.Create(name);
    auto& m = o.Add<StepMission>(name, journal);
    o.SetActive(false);
    return m;
  }

  minigames::Kit kit;
  BruisesBagMenu* bag = nullptr;
  Vet* reception = nullptr;
  StepMission* next = nullptr;
};

TEST_F(VetReceptionTest, ThePatientWalksInAndSitsInTheCabinetWithItsSpotsOn) {
  BuildClinic();
  Start(CharactersName::Dunmo);
  characters::CharacterBlueprint* view = reception->patient();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->transform().position(), glm::vec3(-6, -3, 0));
  // The clock stands at 4.45 s, a little under halfway through the jump from x -6 to -5. An even
  // move would give about x -5.55 and y -3.45, which the two limits below let through.
  Run(4.4);
  // Off the bench at 4 s, on the floor a second later.
  EXPECT_LT(view->transform().position().x, -5.5f);
  EXPECT_LT(view->transform().position().y, -3.0f);
  // Now 9.65 s, just past the door closing behind the patient at 9.5 s and well before the dark
  // screen, so no mission may have followed yet.
  Run(5.2);
  EXPECT_NEAR(view->transform().position().x, 5.0f, 0.01f);
  EXPECT_FALSE(view->object().activeSelf()) << "behind the door at 9.5 s";
  EXPECT_TRUE(journal.empty());
  // Now 11.55 s, only 0.05 s after the screen is dark.
  Run(1.9);
  // The screen is dark by 11.5 s and the next mission starts in the cabinet.
  EXPECT_EQ(journal, (std::vector<std::string>{"start next with view"}));
  EXPECT_TRUE(view->object().activeSelf());
  EXPECT_EQ(view->transform().position(), glm::vec3(-2, -3, 0));
  EXPECT_EQ(engine::Camera::main()->transform().position().x, 30.0f);
  EXPECT_EQ(bag->Wounds().size(), 5u) << "Dunmo's three splinters and two wounds";
  EXPECT_TRUE(kit.bar->elements().empty());
  // A second to wait and a second to clear: the bar shows Dunmo's five stages.
  Run(2.1);
  EXPECT_EQ(kit.bar->elements().size(), 5u);
  EXPECT_EQ(EventLines(), (std::vector<std::string>{"game_started Vet Dunmo", "vet_flows Dunmo reception"}));
}

TEST_F(VetReceptionTest, TheEndingThrowsItsCoinsAndEndsJustAfterTheLastSetsOff) {
  UIHelper* helper = nullptr;
  EndingMission* ending = nullptr;
  build = [&](engine::Scene& s) {
    kit = minigames::AddKit(s, "Vet");
    s.Create("Installer").Add<VetInstaller>(*kit.coinFrame);
    // The burst is a recipe run on a new object: it hangs five empty children on it and gives them
    // to EndGameCoins, so the number of coins sets how long the ending lasts.
    engine::Template burst = [](engine::Object& o) {
      std::vector<engine::Ref<engine::Object>> coins;
      for (int i = 0; i < 5; ++i) coins.emplace_back(o.CreateChild("Coin"));
      o.Add<EndGameCoins>(EndGameCoins::Settings{.coins = std::move(coins)});
    };
    helper = &s.Create("UI Helper").Add<UIHelper>(
        UIHelper::Settings{.results = *kit.result, .coinFrame = *kit.coinFrame, .endGameCoins = burst, .exitPopup = *kit.gameView->exitPopup()});
    engine::Object& e = s.Create("Ending");
    ending = &e.Add<EndingMission>(MissionBase::Settings{}, EndingMission::Parts{.uiHelper = *helper});
    e.SetActive(false);
    s.Create("Clinic").Add<MissionHandler>(MissionHandler::Settings{.missions = {*ending}});
  };
  Start(CharactersName::Torvik);
  // Taking the events empties the list, so the check at the end sees only what was sent after the
  // start.
  EventLines();
  const int purse = helper->GetCoins();
  // Happy for a second; then the counter shows 15 more at once, while the coins fly.
  Run(1.05);
  EXPECT_EQ(kit.coinFrame->Coins(), 15);
  // Five coins 0.25 s apart, then 0.3 s: the ending is over at about 2.55 s.
  Run(1.4);
  // The clock is at 2.50 s here and at 2.70 s for the next check, on either side of 1 + 5 × 0.25 +
  // 0.3 = 2.55 s.
  EXPECT_TRUE(ending->object().activeSelf());
  Run(0.2);
  EXPECT_FALSE(ending->object().activeSelf());
  EXPECT_EQ(EventLines(), (std::vector<std::string>{"vet_flows Torvik ending_mission"}));
  EXPECT_FALSE(kit.result->object().activeInHierarchy()) << "the ending's coins open no popup";
  // The coins are only shown; the purse gets them from the gift.
  EXPECT_EQ(helper->GetCoins(), purse);
}

TEST_F(VetReceptionTest, EitherPopupTakesTheChildToTheTownOnceWithTheClinicsLoopsStopped) {
  UIHelper* helper = nullptr;
  build = [&](engine::Scene& s) {
    kit = minigames::AddKit(s, "Vet");
    helper = &s.Create("UI Helper").Add<UIHelper>(UIHelper::Settings{.results = *kit.result, .coinFrame = *kit.coinFrame, .exitPopup = *kit.gameView->exitPopup()});
  };
  Start(CharactersName::Torvik);
  auto& audio = engine->appContext().Resolve<foundation::AudioService>();
  // Something has to be playing before the child leaves, or the silence checked at the end would
  // prove nothing.
  audio.PlaySound(engine::AudioClip::Load("click"), 0.0f, true);
  helper->OpenResults(0, false);
  Run(1.1);
  EXPECT_EQ(kit.result->coins(), 0);
  // Both popups are told to leave with no Run between them, so the second request comes before the
  // clinic has had any time to go on.
  kit.gameView->exitPopup()->ExitGame();
  kit.result->ExitGame();
  Run(0.1);
  EXPECT_EQ(SceneName(), "TownScene");
  for (auto* source : engine::FindObjectsOfType<engine::AudioSource>()) EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace vet::testing
