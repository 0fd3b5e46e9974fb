// The gift box: what it shows, how a picture is fitted, its sounds, and that one opening gives one
// gift, also after a reset.
#include <cfloat>
#include <string>
#include <vector>

#include "../economy_fixture.h"
#include "economy/gift/gift_box_animation_control.h"
#include "economy/gift/gift_reward_animation_control.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

namespace economy {
namespace {

class GiftBoxTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine->AddSystem<engine::AnimationSystem>(std::string(PUDDLEWICK_SOURCE_DIR) + "/assets/rigs");
    build = [this](engine::Scene& s) {
      box = &MakeGiftBox(s, nullptr);
      box->transform().SetPosition({1.0f, -2.0f, 0.0f});
      box->onRewardGiven.Add([this] { given.push_back(engine::Time::time()); });
      box->onGiftOpened.Add([this] { ++opened; });
    };
    Start();
  }

  engine::SpriteRenderer& picture() { return *box->rewardSpriteRenderer(); }
  /// Seconds since the test started when the reward reached its show place.
  void WatchReached() {
    box->rewardAnimationControl()->OnRewardReached.Add([this] { reached.push_back(engine::Time::time()); });
  }

  GiftBoxAnimationControl* box = nullptr;
  std::vector<double> given, reached;
  int opened = 0;
};

TEST_F(GiftBoxTest, APictureRisesOutOfTheBoxAndIsGivenOnceThreeAndAHalfSecondsAfterItIsShown) {
  WatchReached();
  double start = engine::Time::time();
  box->OpenGiftBox("garage/item_spray_can");
  EXPECT_TRUE(picture().object().activeSelf());
  EXPECT_FALSE(box->coins()->activeSelf());
  Run(0.45);
  EXPECT_TRUE(audio->TakePlayedSounds().empty());
  Run(0.1);
  EXPECT_EQ(audio->TakePlayedSounds(), std::vector<std::string>{"prize"}) << "the default sound, half a second on";
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(box->rewardAnimationControl()->object().activeInHierarchy()) << "the clip shows the reward";
  Run(2.0);
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_TRUE(given.empty());
  Run(reached[0] + GiftBoxAnimationControl::kPictureGivenDelay - engine::Time::time() + 0.05);
  ASSERT_EQ(given.size(), 1u);
  EXPECT_NEAR(given[0] - reached[0], GiftBoxAnimationControl::kPictureGivenDelay, 0.02);
  // The reward leaves the box, which fades; nothing is given again however long it stays.
  Run(6.0);
  EXPECT_EQ(box->animator()->state(), "faded");
  EXPECT_EQ(given.size(), 1u);
  EXPECT_GT(given[0] - start, 3.5);
}

TEST_F(GiftBoxTest, APictureIsFittedToTheBoxAndItsCentreStaysPutOverOpenings) {
  // The reference picture is square: a tall narrow one is fitted by its height; a small one is
  // enlarged unless the box says no.
  GiftBoxAnimationControl& modest =
      MakeGiftBox(engine->activeScene(), nullptr, GiftBoxPlacement{.maxRewardScale = 1.0f}, "ModestBox");
  struct Case {
    GiftBoxAnimationControl* box;
    const char* sprite;
    float expected;
  };
  const float reference = 155.0f;  // the friend slot every box measures against
  for (Case c : {Case{box, "garage/item_spray_can", reference / 266.0f}, Case{box, "ui/sparkle_star", reference / 64.0f},
                 Case{&modest, "ui/sparkle_star", 1.0f}, Case{&modest, "garage/item_spray_can", reference / 266.0f}}) {
    c.box->ResetGiftBox();
    c.box->OpenGiftBox(c.sprite);
    engine::Transform& holder = c.box->rewardSpriteRenderer()->object().parent()->transform();
    EXPECT_NEAR(holder.localScale().x, c.expected, 0.02f) << c.sprite;
    EXPECT_EQ(holder.localScale().x, holder.localScale().z);
  }

  // The can stands on its foot; its middle is put where the holder is, at every opening.
  for (int opening = 0; opening < 3; ++opening) {
    box->ResetGiftBox();
    box->OpenGiftBox("garage/item_spray_can");
    Run(opening * 1.3);
    glm::vec2 min, max;
    ASSERT_TRUE(picture().LocalBounds(min, max));
    glm::vec3 middle = picture().transform().localPosition() + glm::vec3((min + max) * 0.5f, 0.0f);
    EXPECT_NEAR(middle.x, 0.0f, 1e-4f) << "opening " << opening;
    EXPECT_NEAR(middle.y, 0.0f, 1e-4f) << "opening " << opening;
  }
}

TEST_F(GiftBoxTest, ResettingTakesTheOpeningBackSoTheNextOpeningGivesOnce) {
  box->OpenGiftBox("garage/item_spray_can");
  Run(1.5);  // the reward has been shown; its gift is on its way
  box->ResetGiftBox();
  EXPECT_FALSE(box->rewardAnimationControl()->object().activeSelf());
  EXPECT_FALSE(picture().object().activeSelf());
  Run(5.0);
  EXPECT_TRUE(given.empty()) << "a gift undone by a reset is not given later";
  EXPECT_EQ(box->animator()->state(), "closed");

  box->OpenGiftBox("garage/item_spray_can");
  Run(8.0);
  EXPECT_EQ(given.size(), 1u);
  EXPECT_EQ(opened, 2);

  // A caller that opens the box again before the gift came still gets one gift.
  given.clear();
  box->ResetGiftBox();
  box->OpenGiftBox("garage/item_spray_can");
  Run(0.6);
  box->OpenGiftBox("ui/sparkle_star");
  Run(8.0);
  EXPECT_EQ(given.size(), 1u);
  EXPECT_EQ(picture().spriteName(), "ui/sparkle_star");
}

TEST_F(GiftBoxTest, ACallersClipPlaysAloneAndCoinsWithNowhereToGoAreOnlyShown) {
  engine::ClipRef own = audio->Clip("coin");
  ASSERT_NE(own, nullptr);
  box->OpenGiftBox("", own);
  EXPECT_TRUE(box->coins()->activeSelf());
  EXPECT_FALSE(picture().object().activeSelf());
  Run(0.55);
  EXPECT_EQ(audio->TakePlayedSounds(), std::vector<std::string>{"coin"});
  Run(8.0);
  EXPECT_TRUE(given.empty()) << "a pile without a counter or a popup never finishes";
  EXPECT_TRUE(audio->TakePlayedSounds().empty());

  box->ResetGiftBox();
  box->OpenGiftBox("");
  Run(0.55);
  EXPECT_EQ(audio->TakePlayedSounds(), std::vector<std::string>{"coins_paying"});
}

}  // namespace
}  // namespace economy
