// The farm's pieces driven directly: the character animator's two back ends, the farmer's work
// moments with nothing to work on, the moles after the last heart, and the hen house's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/core/services_world.h"
#include "app/wiring/application_installer.h"
#include "engine/animation/armature.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "foundation/save/save_system.h"
#include "minigames/farm/farm.h"
#include "minigames/farm/farmer.h"
#include "minigames/farm/field/defending.h"
#include "minigames/farm/field/plants.h"
#include "minigames/farm/henhouse/chickens.h"
#include "minigames/farm/scene/farm_scene.h"
#include "minigames/framework/animation/character_animator.h"
#include "minigames/framework/progress/activity_progress_bar.h"

namespace farm {
namespace {

using foundation::CharactersName;
using minigames::AnimationType;
using minigames::CharacterAnimator;
using minigames::FarmAnimation;

class FarmPiecesTest : public engine::testing::ServicesWorldTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeEngine({.physics = true, .render = true, .audio = true, .input = true, .ui = true, .rigs = Assets() + "/rigs"});
    engine->SetApplicationInstaller(app::InstallApplication);
    engine->RegisterScene("Bare", [](engine::Scene& s) {
      engine::Object& cam = s.Create("Main Camera");
      cam.SetTag("MainCamera");
      cam.transform().SetPosition({0, 0, -10});
      cam.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f});
    });
    engine->RegisterScene(kFarmScene, BuildFarm);
    engine->RegisterScene("TownScene", [](engine::Scene&) {});
  }

  void Open(const char* scene, CharactersName who = CharactersName::Fennaby) {
    engine->appContext().Resolve<foundation::SaveSystem>().SaveGameCharacter(who);
    engine->appContext().Resolve<foundation::SaveSystem>().userData.gameData.gameBuilding = foundation::BuildingName::Farm;
    engine->Start(scene);
    Run(0.1);
  }

  engine::Scene& scene() { return engine->activeScene(); }
};

// A clip player of the farmer's clips, on an object of its own.
engine::Armature& Clips(engine::Scene& s, const char* name) {
  return s.Create(name).Add<engine::Armature>(engine::Armature::Settings{.clips = "farm"});
}

TEST_F(FarmPiecesTest, TheAnimatorPlaysEachFacingsPrefixedClipOrTheOneArmature) {
  Open("Bare");
  engine::Armature& left = Clips(scene(), "Left");
  engine::Armature& right = Clips(scene(), "Right");
  engine::Armature& one = Clips(scene(), "One");
  engine::Object& o = scene().Create("Animator");
  auto& facings = o.Add<CharacterAnimator>(CharacterAnimator::Settings{
      .rightViewSkeleton = right, .leftViewSkeleton = left, .animations = {{FarmAnimation::ScareCrowStandingStop, "e"}},
      .rightPrefix = "tractor_rid", .leftPrefix = "scar"});
  auto& armature = scene().Create("Armature Animator").Add<CharacterAnimator>(CharacterAnimator::Settings{
      .animations = {{FarmAnimation::Walking, "walk"}}, .rightPrefix = "tractor_", .animationType = AnimationType::Armature, .armature = one});
  Run(0.05);

  facings.FlipX(true);
  facings.PlayAnimationByType(FarmAnimation::ScareCrowStandingStop, true);
  EXPECT_EQ(left.clip(), "scare");
  facings.FlipX(false);
  facings.PlayAnimationByType(FarmAnimation::ScareCrowStandingStop, true);
  EXPECT_EQ(right.clip(), "tractor_ride");
  // An animation the table lacks plays nothing.
  facings.PlayAnimationByType(FarmAnimation::Idle, true);
  EXPECT_EQ(right.clip(), "tractor_ride");

  // The armature plays the bare name, whatever the facing; a looping call is a single pass.
  armature.FlipX(false);
  armature.PlayAnimationByType(FarmAnimation::Walking, true);
  EXPECT_EQ(one.clip(), "walk");
  Run(0.7);
  EXPECT_FALSE(one.isPlaying()) << "one pass of the walk, not an endless one";
  armature.PlayAnimationByType(FarmAnimation::Walking, false);
  Run(0.7);
  EXPECT_TRUE(one.isPlaying()) << "the walk's own setting: endless";
  armature.StopAnimation();
  EXPECT_FALSE(one.isPlaying());
}

TEST_F(FarmPiecesTest, AFinishedPullStartsAgain) {
  Open("Bare");
  engine::Armature& right = Clips(scene(), "Right");
  auto& animator = scene().Create("Farmer").Add<FarmerAnimator>(
      CharacterAnimator::Settings{.rightViewSkeleton = right, .animations = {{FarmAnimation::PullVegetables, "pick"}}});
  Run(0.05);
  animator.InitAnimations();
  animator.PlayAnimationByType(FarmAnimation::PullVegetables, false);
  Run(0.6);
  EXPECT_EQ(animator.FarmAnimation(), FarmAnimation::PullVegetables);
  EXPECT_TRUE(right.isPlaying()) << "the pull goes round again";
}

TEST_F(FarmPiecesTest, WorkMomentsWithNothingToWorkOnAreIgnored) {
  Open(kFarmScene);
  Farmer* farmer = engine::FindObjectOfType<Farmer>();
  ASSERT_NE(farmer, nullptr);
  using Event = characters::CharacterAnimatorEvents::EventName;
  // A stroke before any rock or hole was chosen, and a hammer with no mole.
  for (Event e : {Event::Uprooting, Event::Water_Plant, Event::HAMMER_HIT_MOLE, Event::Bad_Plant_Removed}) farmer->EventCallBack(e);
  Run(0.1);
  EXPECT_TRUE(engine::log::TakeErrors().empty());
}

// A tool that is out shows in the paw of the facing that is seen, and only there.
TEST_F(FarmPiecesTest, TheToolThatIsOutIsInTheSeenFacingsPaw) {
  Open(kFarmScene, CharactersName::Tibbet);
  Run(3.0);
  Farmer* farmer = engine::FindObjectOfType<Farmer>();
  ASSERT_NE(farmer, nullptr);
  auto inPaw = [&](const char* facing, const char* tool) {
    engine::Object* view = farmer->object().Find(facing);
    engine::Object* held = view ? view->FindDeep(std::string("Held ") + tool) : nullptr;
    return held && held->activeInHierarchy();
  };
  // The clean-up has begun: the shovel is out and the farmer faces right.
  EXPECT_TRUE(inPaw("Right", "shovel"));
  EXPECT_FALSE(inPaw("Left", "shovel"));
  EXPECT_FALSE(inPaw("Right", "watering_can"));
  farmer->FlipX(true);
  Run(0.05);
  EXPECT_TRUE(inPaw("Left", "shovel"));
  EXPECT_FALSE(inPaw("Right", "shovel"));
  // Tibbet's guard: the hammer is out while the plants are defended.
  EXPECT_FALSE(inPaw("Left", "hammer"));
  farmer->EndWatering([] {});
  Run(0.05);
  EXPECT_TRUE(inPaw("Left", "hammer"));
}

TEST_F(FarmPiecesTest, AfterTheLastHeartNoMoleComesAndTheGuardDoesNotEnd) {
  struct Case {
    bool gameOver;
    int molesLeft;
    bool completes;
  };
  Open("Bare");
  for (const Case& c : {Case{false, 0, true}, Case{true, 0, false}, Case{true, 2, false}}) {
    auto& moles = scene().Create("Moles").Add<MoleController>(engine::Ref<MovingMoleController>(), c.molesLeft);
    engine::Object& o = scene().Create("Hole");
    auto& hole = o.Add<PlantHole>();
    int completed = 0;
    moles.OnCompleted.Add([&] { ++completed; });
    if (c.gameOver) moles.SetGameover();
    moles.CompletePlant(hole);
    Run(1.5);
    EXPECT_EQ(completed, c.completes ? 1 : 0) << c.gameOver << " " << c.molesLeft;
    EXPECT_FALSE(moles.onScreen());
  }
}

TEST_F(FarmPiecesTest, AFrozenHenHouseLaysNoMoreEggsFromAnyCountdown) {
  Open(kFarmScene, CharactersName::Grizzet);
  ChickenGameplay* chickens = engine::FindObjectOfType<ChickenGameplay>();
  ASSERT_NE(chickens, nullptr);
  Hen* hen = chickens->hens().front().get();
  ASSERT_NE(hen, nullptr);
  // Two orders to one hen: only the later one used to be remembered.
  hen->CreateEgg(0);
  Run(0.2);
  hen->CreateEgg(1);
  chickens->Freeze();
  Run(6.0);
  EXPECT_TRUE(engine::FindObjectsOfType<Egg>().empty()) << "no countdown outlived the freeze";
}

TEST_F(FarmPiecesTest, TheWinPassesEveryStageTheCountSkipped) {
  Open(kFarmScene, CharactersName::Grizzet);
  ChickenGameplay* chickens = engine::FindObjectOfType<ChickenGameplay>();
  Farm* farmGame = engine::FindObjectOfType<Farm>();
  ASSERT_TRUE(chickens && farmGame && farmGame->progressBar());
  minigames::ActivityProgressBar& bar = *farmGame->progressBar();
  bar.GenerateStages(CharactersName::Grizzet, foundation::BuildingName::Farm, 3);
  chickens->SetTarget(11, 3);
  Run(0.1);
  // The second stage was reached at 5 eggs; the count then went from 9 to 11 between two rounds,
  // so no round ordered the third.
  chickens->GoToNextStage(2);
  chickens->HandleCompleteGame();
  Run(0.2);
  EXPECT_EQ(bar.currentStage(), 3) << "every cell ticked, so the gift opens";
}

}  // namespace
}  // namespace farm
