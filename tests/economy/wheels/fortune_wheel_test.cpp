// The fortune wheel's payout: what each kind of piece gives once the wheel has stopped on it, the
// counters and the play face afterwards, and a street reward that finds nothing left to give.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../economy_fixture.h"
#include "economy/scene/fortune_wheel_scene.h"
#include "economy/rewards/reward_manager.h"
#include "economy/wheels/fourtune_wheel_controller.h"
#include "economy/wheels/handle_drage_rotate.h"
#include "economy/wheels/spinner_ad_button_handler.h"
#include "economy/wheels/wheel_piece.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/animation/animation_system.h"
#include "engine/physics/physics_system.h"
#include "engine/ui/button.h"

namespace economy {
namespace {

using foundation::BuildingName;
using foundation::ProductType;

// Tests what happens after the wheel stops, without depending on where it stops: SpinWheel spends
// the spin and locks the buttons, then the test hands CollectReward the piece it wants. StartWheel
// fills the save before loading the scene, because the prizes on the wheel depend on the buildings
// owned. The outcome is read from the save, the controller's Running flag and which button face
// shows. The lever is tested alone in a scene of its own.
class FortuneWheelTest : public testing::EconomyTest {
 protected:
  // The wheel's own scene, with the child owning `owned` (their books may give street rewards).
  void StartWheel(int spins, std::vector<BuildingName> owned = {}) {
    engine->AddSystem<engine::PhysicsSystem>();
    engine->AddSystem<engine::AnimationSystem>(std::string(PUDDLEWICK_SOURCE_DIR) + "/assets/rigs");
    engine->RegisterScene("WheelOfFourtune", economy::BuildFortuneWheel);
    engine->RegisterScene("TownScene", [](engine::Scene&) {});
    build = [](engine::Scene&) {};
    // Starts on an empty scene so that spins and buildings can be written to the running save
    // before the wheel is built from it.
    engine->Start("Scene");
    save().userData.ChangeSpin(spins);
    for (BuildingName b : owned) save().userData.purchasedBuildings.Add(b);
    engine::LoadScene("WheelOfFourtune");
    // A few frames for the load to arrive; the controller does not exist before them.
    Run(0.2);
    controller = engine::FindObjectOfType<FourtuneWheelController>();
    ASSERT_NE(controller, nullptr);
  }
  // The piece showing a prize of this kind.
  WheelPiece* PieceOf(ProductType kind) {
    // A piece knows only its id, so the kind is found by matching that id against the controller's
    // prizes. The first match is returned, and null when the wheel holds no such prize, which some
    // tests expect.
    for (WheelPiece* piece : engine::FindObjectsOfType<WheelPiece>()) {
      const auto& prizes = controller->prizeModels();
      auto it = std::find_if(prizes.begin(), prizes.end(), [&](const auto& p) { return p.id == piece->id(); });
      if (it != prizes.end() && it->productType == kind) return piece;
    }
    return nullptr;
  }
  const foundation::PrizeModel& PrizeOf(const WheelPiece& piece) {
    const auto& prizes = controller->prizeModels();
    // The search result is used unchecked, so the piece must be one on this wheel, such as PieceOf
    // returns.
    return *std::find_if(prizes.begin(), prizes.end(), [&](const auto& p) { return p.id == piece.id(); });
  }
  engine::Object& Find(const char* name) { return *engine::ActiveScene().FindByName(name); }
  // Asks for the whole hierarchy, so a face under a hidden parent counts as not showing.
  bool Showing(const char* name) { return engine::ActiveScene().FindByName(name)->activeInHierarchy(); }

  FourtuneWheelController* controller = nullptr;
};

struct PieceCase {
  const char* name;
  ProductType kind;
  bool coinsMove;
  bool advertFaceAfter;
};

// Each test of this class runs once per PieceCase, with the fixture set up anew each time.
class FortuneWheelPieces : public FortuneWheelTest, public ::testing::WithParamInterface<PieceCase> {};

// The last spin is spent on the turn; the piece the wheel stops on pays out into its counter.
TEST_P(FortuneWheelPieces, ThePieceUnderTheNeedlePaysIntoItsCounter) {
  const PieceCase& c = GetParam();
  StartWheel(1);
  WheelPiece* piece = PieceOf(c.kind);
  ASSERT_NE(piece, nullptr);
  int amount = PrizeOf(*piece).amount;
  // Amount, coins and the counter's place are noted before the spin, since everything below is
  // measured against them.
  int coins = save().userData.GetCoins();
  auto* coinCounter = Find("Coins").Get<engine::RectTransform>();
  float shownX = coinCounter->anchoredPosition().x;

  // The spin must come before the reward: it takes the balance from 1 to 0 and marks the wheel as
  // running, the state CollectReward is then expected to end.
  controller->SpinWheel(false);
  EXPECT_EQ(save().userData.GetSpins(), 0);
  EXPECT_TRUE(controller->Running());
  EXPECT_FALSE(Find("Back").Get<engine::Button>()->interactable()) << "no leaving mid-spin";
  controller->CollectReward(piece);
  // Looked at midway: 1.5 seconds in, the counter is still out, and after 4 more it has to be back
  // exactly where it was.
  Run(1.5);
  if (c.coinsMove) {
    EXPECT_LT(coinCounter->anchoredPosition().x, shownX) << "the coin counter slides in";
  }
  Run(4.0);
  EXPECT_EQ(save().userData.GetCoins(), coins + (c.kind == ProductType::Coins ? amount : 0));
  // Compared with the bare amount because the only spin was already spent.
  EXPECT_EQ(save().userData.GetSpins(), c.kind == ProductType::Spin ? amount : 0);
  EXPECT_FALSE(controller->Running());
  EXPECT_TRUE(Find("Back").Get<engine::Button>()->interactable());
  EXPECT_TRUE(Find("Spin Button").Get<engine::Button>()->interactable());
  EXPECT_FLOAT_EQ(coinCounter->anchoredPosition().x, shownX) << "and back out of sight";
  // The face follows from the spins left: a coin prize leaves 0, so the advert is offered, while a
  // spin prize leaves some to play.
  EXPECT_EQ(Showing("Advert"), c.advertFaceAfter);
  EXPECT_EQ(Showing("Play"), !c.advertFaceAfter);
}

// The last argument names each run after its case, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, FortuneWheelPieces,
                         ::testing::Values(PieceCase{"Coins", ProductType::Coins, true, true},
                                           PieceCase{"Spins", ProductType::Spin, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FortuneWheelTest, AStreetRewardIsUnlockedShownAndTheTownTakesOver) {
  StartWheel(1, {BuildingName::Basketball});
  WheelPiece* piece = PieceOf(ProductType::BuildingReward);
  ASSERT_NE(piece, nullptr) << "an owned building with rewards left puts a gift on the wheel";
  controller->SpinWheel(true);
  controller->CollectReward(piece);
  // Checked before any frame runs: the reward is unlocked at once, and the gift shown afterwards
  // is only its presentation.
  EXPECT_EQ(Service<RewardManager>().NumberOfUnlockedRewards(), 1);
  Run(2.5);
  EXPECT_TRUE(controller->Running()) << "nothing to press while the gift is shown";
  EXPECT_TRUE(Showing("GiftBox"));
  Run(8.0);
  EXPECT_EQ(engine::ActiveScene().name(), "TownScene") << "once the gift is given";
}

TEST_F(FortuneWheelTest, WithoutOwnedBuildingsTheWheelHoldsTwoSpinPrizesAndNoGift) {
  StartWheel(1);
  EXPECT_EQ(PieceOf(ProductType::BuildingReward), nullptr);
  std::vector<std::string> spins;
  for (const auto& p : controller->prizeModels())
    if (p.productType == ProductType::Spin) spins.push_back(p.id);
  // Sorted because the order of prizes on the wheel is not what is being tested.
  std::sort(spins.begin(), spins.end());
  EXPECT_EQ(spins, (std::vector<std::string>{"spin_2", "spin_3"}));
}

// The gift was on the wheel, but by the time it stops no building has a reward left to give: the
// child gets the buttons back rather than a wheel that no longer answers.
TEST_F(FortuneWheelTest, AStreetRewardWithNothingLeftToGiveHandsTheWheelBack) {
  StartWheel(1, {BuildingName::Basketball});
  WheelPiece* piece = PieceOf(ProductType::BuildingReward);
  ASSERT_NE(piece, nullptr);
  controller->SpinWheel(false);
  // Emptied after the wheel was built, so the gift piece is still there but no owned building
  // stands behind it any more.
  save().userData.purchasedBuildings = foundation::PurchasedBuildings{};
  controller->CollectReward(piece);
  // No frames are run first: the wheel must be handed back within the call itself.
  EXPECT_FALSE(controller->Running());
  EXPECT_TRUE(Find("Back").Get<engine::Button>()->interactable());
  EXPECT_EQ(Service<RewardManager>().NumberOfUnlockedRewards(), 0);
  // The result is dropped on purpose; the call empties the error log so that nothing logged here
  // is left for a later reader.
  engine::log::TakeErrors();
}

TEST_F(FortuneWheelTest, NoSpinLeftPaysNothingAndShowsTheAdvertFace) {
  StartWheel(0);
  EXPECT_TRUE(Showing("Advert"));
  EXPECT_FALSE(Showing("Play"));
  // With a balance of 0 the call must neither start the wheel nor take the balance below zero.
  controller->SpinWheel(false);
  EXPECT_FALSE(controller->Running());
  EXPECT_EQ(save().userData.GetSpins(), 0);
  engine::FindObjectOfType<SpinnerAdButtonHandler>()->AddSpins();
  EXPECT_EQ(save().userData.GetSpins(), 3);
  EXPECT_TRUE(Showing("Play"));
}

// Let go, the lever springs back to its rest orientation; held at its goal, it stays down.
TEST_F(FortuneWheelTest, TheLeverSpringsBackToItsRestUnlessItsGoalIsReached) {
  // The rest is 15 degrees, not 0, so a lever that merely returned to an unrotated state would
  // fail.
  const glm::quat rest = glm::angleAxis(glm::radians(15.0f), glm::vec3{0.0f, 0.0f, 1.0f});
  HandleDrageRotate* lever = nullptr;
  build = [&](engine::Scene& s) {
    lever = &s.Create("Lever").Add<HandleDrageRotate>(
        HandleDrageRotate::Settings{.rotationLimit = -60.0f, .initialRotationQuaternion = rest});
  };
  Start();
  ASSERT_NE(lever, nullptr);
  // The dot product of two unit quaternions is the cosine of half the angle between them, and its
  // absolute value is used because q and -q are the same rotation. The limit allows about half a
  // degree; -20 against 15 gives cos 17.5, about 0.954, and is clearly told apart.
  auto turnedTo = [&](glm::quat q) { return std::abs(glm::dot(lever->transform().localRotation(), q)) > 1.0f - 1e-5f; };
  auto atRest = [&] { return turnedTo(rest); };
  EXPECT_TRUE(atRest()) << "it starts at rest";
  lever->transform().SetLocalAngle(-20.0f);
  Run(0.05);
  EXPECT_TRUE(atRest()) << "back at rest";
  // The state is set before the lever is moved, as otherwise the next frame would already spring
  // it back.
  lever->SetState();
  lever->transform().SetLocalAngle(-20.0f);
  Run(0.05);
  EXPECT_TRUE(turnedTo(glm::angleAxis(glm::radians(-20.0f), glm::vec3{0.0f, 0.0f, 1.0f}))) << "held down while the wheel is busy";
  lever->ResetState();
  Run(0.05);
  EXPECT_TRUE(atRest()) << "released by the end of the spin";
}

}  // namespace
}  // namespace economy
