/*
 * Checks the need bubble, the reward bubble and the availability sign inside a running engine that
 * plays to no sound device. The fixture starts a scene holding one bare friend object; each test
 * hangs a bubble or sign on an object there and drives it by direct calls. Run lets time pass, so
 * a check right after a call sees its immediate effect, while one after Run sees animations and
 * delayed callbacks. Task runs, payments and sounds are counted, because many of the rules are
 * about how often something may happen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../../foundation/support/foundation_fixture.h"
#include "characters/bubbles/character_bubble.h"
#include "characters/bubbles/character_reward_bubble.h"
#include "characters/bubbles/interaction_availability_sign.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"
#include "engine/render/asset_store.h"
#include "engine/render/sprite_renderer.h"

namespace characters {
namespace {

using enum foundation::CharactersName;
using enum foundation::CharacterNeedType;
using foundation::ProductType;

// The macro must expand to a string literal, since it is joined to "/assets" at compile time.
constexpr const char* kAssets = PUDDLEWICK_BUILD_DIR "/assets";

/// A task that counts its runs.
struct CountingTask : TaskInfo {
  CountingTask(CharacterNeedType need, std::string icon) : TaskInfo(Torvik, need, std::move(icon)) {}
  void Execute() override { ++runs; }
  int runs = 0;
};

// The asset store and both systems are set up before Start, so they are there when the scene is
// built. `view` is filled in by the scene's builder and is null until then.
struct Bubbles : foundation::testing::FoundationTest {
  Bubbles() {
    engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(kAssets));
    engine->AddSystem<engine::AnimationSystem>(std::string(kAssets) + "/rigs");
    sounds = &engine->AddSystem<engine::AudioSystem>(engine::AudioSystem::Settings{.assetsDir = kAssets, .device = false});
    Scene("TownScene", [this](engine::Scene& s) { view = &s.Create("Torvik"); });
    Start("TownScene");
  }
  // The default store is global, so it is cleared here to keep it from reaching the next test.
  ~Bubbles() override { engine::AssetStore::SetDefault(nullptr); }

  // Size in world units: the local bounds times the object's full scale. The scale is taken
  // without its sign, so a mirrored picture still has a positive size: bounds of 2 by 4 at scale
  // (-0.5, 0.5) give 1 by 2.
  static glm::vec2 WorldSize(const engine::SpriteRenderer& r) {
    glm::vec2 min, max;
    r.LocalBounds(min, max);
    return (max - min) * glm::vec2(glm::abs(r.transform().lossyScale()));
  }

  engine::Object* view = nullptr;
  engine::AudioSystem* sounds = nullptr;
};

TEST_F(Bubbles, ATasksPictureFillsTheBubbleOnItsLongerSideAndIsTinted) {
  CharacterBubble& bubble = AddCharacterBubble(*view);
  EXPECT_FALSE(bubble.shown());
  EXPECT_FALSE(bubble.object().activeSelf());
  // Measured before the first SetBubble, because fitting a picture rescales this same renderer.
  glm::vec2 box = WorldSize(*bubble.bubbleContent);

  struct Case {
    const char* icon;
    CharacterNeedType need;
    bool tall;
    engine::Color tint;
  };
  // One bubble takes all the cases in turn, so each picture must be fitted to the original box and
  // not to the size the one before it left. The tint follows the need, not the icon: Energy and
  // Bathroom share the red.
  for (const Case& c : {Case{"town/prop_street_lamp", Joy, true, engine::Color::Hex(0x0081af)},
                        Case{"ui/loading_bar_frame", Energy, false, {1, 0, 0, 1}},
                        Case{"ui/task_sleep", Bathroom, true, {1, 0, 0, 1}}}) {
    SCOPED_TRACE(c.icon);
    bubble.SetBubble(std::make_shared<CountingTask>(c.need, c.icon));
    EXPECT_TRUE(bubble.shown());
    glm::vec2 size = WorldSize(*bubble.bubbleContent);
    // The longer side must match the box exactly, up to rounding; the other side only has to stay
    // within it.
    EXPECT_NEAR(c.tall ? size.y : size.x, c.tall ? box.y : box.x, 1e-4);
    EXPECT_LE(c.tall ? size.x : size.y, (c.tall ? box.x : box.y) + 1e-4);
    EXPECT_EQ(bubble.bubbleContent->color(), c.tint);
  }
}

TEST_F(Bubbles, TheNeedBubbleRunsItsTaskOnlyWhileShownAndComesBackWithIt) {
  CharacterBubble& bubble = AddCharacterBubble(*view);
  // A click before any task was given must simply do nothing.
  bubble.Click();
  auto sleep = std::make_shared<CountingTask>(Energy, "ui/task_sleep");
  bubble.SetBubble(sleep);
  bubble.Click();
  EXPECT_EQ(sleep->runs, 1);

  // A null task hides the bubble but does not forget the last one, which is why the plain Show
  // below can bring back both picture and task.
  bubble.SetBubble(nullptr);
  EXPECT_FALSE(bubble.shown());
  bubble.Click();
  EXPECT_EQ(sleep->runs, 1) << "a hidden bubble does nothing";
  bubble.Show();
  EXPECT_TRUE(bubble.shown());
  EXPECT_EQ(bubble.bubbleContent->spriteName(), "ui/task_sleep");
  bubble.Click();
  EXPECT_EQ(sleep->runs, 2) << "shown again, it runs the task it had";
  bubble.Hide();
  bubble.Click();
  EXPECT_EQ(sleep->runs, 2);
}

// Without an icon there is no picture to fit, so the content keeps the scale it had.
TEST_F(Bubbles, AnIconlessTaskShowsAnEmptyBubbleAtTheOldScale) {
  CharacterBubble& bubble = AddCharacterBubble(*view);
  glm::vec3 scale = bubble.bubbleContent->transform().localScale();
  bubble.SetBubble(std::make_shared<CountingTask>(Joy, ""));
  EXPECT_TRUE(bubble.shown());
  EXPECT_EQ(bubble.bubbleContent->transform().localScale(), scale);
}

TEST_F(Bubbles, TheRewardBubbleShowsThePictureOfWhatTheFriendCarries) {
  CharacterRewardBubble& bubble = AddCharacterRewardBubble(*view);
  struct Case {
    std::vector<ProductType> prizes;
    const char* shown;  // the object of the picture shown; none: the bubble stays hidden
  };
  // Equal prizes count once, and a Decoration has no picture: beside a Spin it is ignored, alone
  // it leaves the bubble hidden just as an empty list does.
  for (const Case& c : {Case{{ProductType::Coins, ProductType::Spin}, "CoinsAndSpins"},
                        Case{{ProductType::Coins, ProductType::Coins}, "Coins"},
                        Case{{ProductType::Decoration, ProductType::Spin}, "Spins"},
                        Case{{ProductType::Decoration}, nullptr},
                        Case{{}, nullptr}}) {
    // The bubble is shared by the cases, so the one before must be put away first.
    bubble.HideBubble();
    std::vector<foundation::PrizeModel> prizes;
    for (ProductType type : c.prizes) prizes.push_back({.productType = type, .amount = type == ProductType::Coins ? 50 : 2});
    bubble.Show(prizes);
    EXPECT_EQ(bubble.IsShown, c.shown != nullptr);
    EXPECT_EQ(bubble.object().activeSelf(), c.shown != nullptr);
    int showing = 0;
    // Adds up the active flags of the three pictures; a total of 1 proves that the other two were
    // switched off.
    for (const char* name : {"Coins", "Spins", "CoinsAndSpins"}) showing += bubble.object().Find(name)->activeSelf();
    EXPECT_EQ(showing, c.shown ? 1 : 0);
    if (c.shown) {
      EXPECT_EQ(bubble.ShownRenderer().object().name(), c.shown);
      bubble.HidePrize();
      EXPECT_FALSE(bubble.object().Find(c.shown)->activeSelf());
      EXPECT_TRUE(bubble.object().activeSelf()) << "the empty bubble stays";
    }
  }
}

TEST_F(Bubbles, APoppedBubblePaysOnceUntilItIsHidden) {
  CharacterRewardBubble& bubble = AddCharacterRewardBubble(*view);
  int paid = 0;
  bubble.OnBubblePopped.Add([&] { ++paid; });
  bubble.Pop();
  Run(1.0);
  EXPECT_EQ(paid, 0) << "nothing to pop while hidden";

  bubble.Show({{.productType = ProductType::Coins, .amount = 50}});
  // Taking the sounds also empties the record, so the next reading holds only what Pop played.
  sounds->TakePlayedSounds();
  bubble.Pop();
  EXPECT_EQ(sounds->TakePlayedSounds(), (std::vector<std::string>{"pop"}));
  EXPECT_EQ(paid, 0) << "the prizes are collected when the pop has played";
  Run(0.5);
  EXPECT_EQ(paid, 1);
  bubble.Pop();
  // Calls the end-of-pop step directly as well, so that neither a second tap nor a repeated end of
  // the animation can pay twice.
  bubble.BubblePopped();
  Run(1.5);
  EXPECT_EQ(paid, 1) << "taps during the collection pay nothing more";
  EXPECT_TRUE(sounds->TakePlayedSounds().empty());

  // Hiding is what arms the bubble for another payment.
  bubble.HideBubble();
  bubble.Show({{.productType = ProductType::Spin, .amount = 1}});
  bubble.Pop();
  Run(0.5);
  EXPECT_EQ(paid, 2) << "new prizes pop again";
}

TEST_F(Bubbles, TheSignGrowsWithABounceAndShrinksAway) {
  engine::Object& bed = view->scene().Create("Bed");
  InteractionAvailabilitySign& sign = AddInteractionAvailabilitySign(bed, {0, 2, 0});
  auto& picture = *bed.Find("AvailabilitySign")->Get<engine::SpriteRenderer>();
  EXPECT_EQ(sign.transform().localScale(), glm::vec3(0.0f));

  sign.Show(false);
  EXPECT_EQ(picture.spriteName(), "ui/icon_lock");
  float most = 0.0f;
  // Sampled after each tick, because the overshoot lies between the start and the end and a single
  // long Run would miss it.
  for (int i = 0; i < 24; ++i) {
    Run(engine::kTickSeconds);
    most = std::max(most, sign.transform().localScale().x);
  }
  EXPECT_GT(most, 1.0f) << "it overshoots a little";
  EXPECT_EQ(sign.transform().localScale(), glm::vec3(1.0f));

  sign.Hide();
  // Stops partway through the shrink, so the next Show has to cancel a running animation as well
  // as start its own.
  Run(0.1);
  sign.Show(true);
  EXPECT_EQ(picture.spriteName(), "ui/icon_check");
  EXPECT_EQ(sign.transform().localScale(), glm::vec3(0.0f)) << "a new drag grows it from nothing";
  Run(0.5);
  EXPECT_EQ(sign.transform().localScale(), glm::vec3(1.0f)) << "the shrink of the last drop does not undo it";
  sign.Hide();
  Run(0.3);
  EXPECT_EQ(sign.transform().localScale(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace characters
