// The small helpers around animators and armatures, on a toy rig whose clips are written here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/animation/animation_fixture.h"
#include "engine/animation/animation_system.h"
#include "engine/core/tween.h"
#include "engine/input/input_system.h"
#include "engine/render/asset_store.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_builders.h"
#include "engine/ui/ui_system.h"
#include "foundation/animation/animated_object_controller.h"
#include "foundation/animation/animator_utility.h"
#include "foundation/animation/armature_animator.h"
#include "foundation/animation/armature_meshes_manager.h"
#include "foundation/animation/custom_armature_component.h"
#include "foundation/animation/dialogue_cloud.h"
#include "foundation/animation/rotate_dabbit.h"

namespace foundation {
namespace {

using engine::Animator;
using engine::Object;

// blip is so short that a pass takes 0.3 of a tick: its fraction goes 0.3, 0.6, 0.9, 0.2, ...
constexpr const char* kClips = R"({"clips": {
  "down": {"duration": 1, "times": 0, "bones": {"arm": {"rotate": [[0, 0]]}}},
  "spin": {"duration": 1, "times": 0, "bones": {"arm": {"rotate": [[0, 0], [1, 360]]}}},
  "long": {"duration": 2, "times": 0, "bones": {"arm": {"rotate": [[0, 0], [2, 90]]}}},
  "hop": {"duration": 0.75, "times": 1, "bones": {"arm": {"rotate": [[0, 0], [0.75, 45]]}}},
  "blip": {"duration": 0.05555555555555555, "times": 0, "bones": {"arm": {"rotate": [[0, 0]]}}}
}})";

// States and clips are named apart on purpose: rest and turn both play the clip down, so the tests
// can tell a state from its clip. The transition off carries a name and lasts 0.25 s, about 15
// ticks, long enough to be caught in progress. The one to turn starts from any state, so a trigger
// is all it needs.
constexpr const char* kController = R"({
  "clips": "helpers",
  "parameters": {"go": "trigger", "turn": "trigger"},
  "start": "rest",
  "states": {
    "rest": {"clip": "down"}, "spin": {"clip": "spin"}, "long": {"clip": "long"}, "blip": {"clip": "blip"},
    "turn": {"clip": "down"}
  },
  "transitions": [
    {"name": "off", "from": "rest", "to": "spin", "when": ["go"], "duration": 0.25},
    {"from": "any", "to": "turn", "when": ["turn"]}
  ]
})";

// Sets up an engine with drawing off screen, input, tweens, animation and interface, plus a toy
// rig and the clips and controller written above. Make creates a bare object, MakeAnimated gives
// it a rig driven by the controller, and MakeArmature gives it a rig that plays clips directly,
// without states. The tests then add the helper under test and step the engine by hand.
class AnimationHelpersTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine = std::make_unique<engine::Engine>(engine::testing::ManualSettings());
    store = std::make_shared<engine::AssetStore>(std::string(PUDDLEWICK_BUILD_DIR) + "/assets");
    engine->AddSystem<engine::RenderSystem>(engine::RenderSettings{
        .output = engine::RenderSettings::Output::Offscreen, .size = {960, 540}, .assets = store});
    input = &engine->AddSystem<engine::InputSystem>();
    // Half the logical screen in each direction, which is why Tap converts its point to window
    // pixels before feeding it.
    input->SetWindowSize(960, 540);
    engine->AddSystem<engine::TweenSystem>();
    auto& animation = engine->AddSystem<engine::AnimationSystem>(PUDDLEWICK_SOURCE_DIR "/assets/rigs");
    engine->AddSystem<engine::UiSystem>();
    animation.library().AddRig("toy", engine::testing::kToyRig);
    // Clips and controller are filed under the same name, helpers. The controller's text refers to
    // the clips by it, and so do the settings in MakeAnimated and MakeArmature, so a new name has
    // to be changed in all of them.
    animation.library().AddClips("helpers", kClips);
    animation.library().AddController("helpers", kController);
    engine->RegisterScene("Test", [](engine::Scene&) {});
    engine->Start("Test");
  }
  void TearDown() override {
    // The engine goes first, while the store it draws from is still held by the fixture. The
    // default store and the sound player are global and are reset so that nothing carries over to
    // the next test.
    engine.reset();
    engine::AssetStore::SetDefault(nullptr);
    engine::SetInterfaceSoundPlayer(nullptr);
    EngineTest::TearDown();
  }

  Object& Make(const std::string& name = "thing") { return engine->activeScene().Create(name); }
  Animator& MakeAnimated(Object& o) {
    // The rig is added before the animator that moves it.
    o.Add<engine::Rig>(engine::Rig::Settings{.rig = "toy", .character = "bob", .sortingLayer = "Characters"});
    return o.Add<Animator>(Animator::Settings{.controller = "helpers"});
  }
  engine::Armature& MakeArmature(Object& o) {
    o.Add<engine::Rig>(engine::Rig::Settings{.rig = "toy", .character = "bob"});
    return o.Add<engine::Armature>(engine::Armature::Settings{.clips = "helpers"});
  }
  void Tap(glm::vec2 screen) {
    glm::vec2 w = input->screen().ScreenToWindow(screen);
    // Press and release are both queued before the one tick, so the whole tap is handled within
    // it.
    input->Feed(0, engine::PointerPhase::Down, w);
    input->Feed(0, engine::PointerPhase::Up, w);
    engine->Tick();
  }

  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<engine::AssetStore> store;
  engine::InputSystem* input = nullptr;
};

// The playing test compares seconds with passes, as its callers have always had it.
TEST_F(AnimationHelpersTest, APlayingStateIsOneWhoseLengthIsAboveItsNormalisedTime) {
  Object& o = Make();
  Animator& animator = MakeAnimated(o);
  engine->Tick();
  // The clip lasts 2 seconds and stands at 1.5 passes. Since 2 is above 1.5 it counts as playing,
  // though 1.5 passes are really 3 seconds. At 2.5 passes, 2 is no longer above, and the answer is
  // no even though the clip repeats without end.
  animator.Play("long", 1.5f);
  EXPECT_TRUE(AnimatorUtility::AnimatorIsPlaying(animator));
  EXPECT_TRUE(AnimatorUtility::CheckIfANimationPlaying("long", animator));
  EXPECT_FALSE(AnimatorUtility::CheckIfANimationPlaying("spin", animator));
  animator.Play("long", 2.5f);
  EXPECT_FALSE(AnimatorUtility::AnimatorIsPlaying(animator));
  EXPECT_FALSE(AnimatorUtility::CheckIfANimationPlaying("long", animator));
}

TEST_F(AnimationHelpersTest, ATransitionIsSeenByNameWhileItLasts) {
  Object& o = Make();
  Animator& animator = MakeAnimated(o);
  engine->Tick();
  EXPECT_FALSE(AnimatorUtility::IsInTransition(animator));
  // Setting the trigger only asks for the change; the transition begins in the tick that follows.
  animator.SetTrigger("go");
  engine->Tick();
  EXPECT_TRUE(AnimatorUtility::IsInTransition(animator));
  EXPECT_TRUE(AnimatorUtility::IsInTransition(animator, "off"));
  EXPECT_FALSE(AnimatorUtility::IsInTransition(animator, "on"));
  // Twice the length of the transition, so it is certainly over, and asking for it by name must
  // then give no as well.
  engine->RunSeconds(0.5);
  EXPECT_FALSE(AnimatorUtility::IsInTransition(animator));
  EXPECT_FALSE(AnimatorUtility::IsInTransition(animator, "off"));
}

TEST_F(AnimationHelpersTest, CompletionComesAtNinetyNinePercentOrWhenThePassIsOverOrAtOnceForAnotherState) {
  struct Case {
    const char* playing;
    const char* waitedFor;
    int ticksToCallback;
  };
  // spin: the pass reaches 0.99 on its 60th tick. blip, started at the top of a pass, goes 0.3, 0.6,
  // 0.9 and 1.2: it steps over 0.99 and is done when its first pass ends, on the fourth tick. A state
  // that is not playing calls back inside the start.
  for (const Case& c : {Case{"spin", "spin", 60}, Case{"blip", "blip", 4}, Case{"rest", "spin", 0}}) {
    Object& o = Make(c.playing);
    Animator& animator = MakeAnimated(o);
    engine->Tick();
    animator.Play(c.playing);
    // Lets Play take hold first, so that counting starts from the top of a pass. From there spin
    // needs 0.99 of 60 ticks, 59.4, and gets there on the 60th.
    engine->Tick();
    int calls = 0;
    auto& host = o.Add<engine::testing::Journaled>(journal);
    // The component is there only to host the routine. A routine runs up to its first wait inside
    // StartRoutine, which is how the case of another state can call back with 0 ticks counted.
    host.StartRoutine(AnimatorUtility::CheckAnimationCompleted(c.waitedFor, engine::Ref<Animator>(animator), [&] { ++calls; }));
    int ticks = 0;
    // The limit of 200 ends the wait if the callback never comes, and the count of calls then
    // fails the test.
    while (calls == 0 && ticks < 200) {
      engine->Tick();
      ++ticks;
    }
    EXPECT_EQ(calls, 1) << c.playing;
    EXPECT_EQ(ticks, c.ticksToCallback) << c.playing;
    // Two more passes of spin, each crossing 0.99 again, would raise the count if the routine were
    // still alive.
    engine->RunTicks(120);
    EXPECT_EQ(calls, 1) << c.playing << ": the routine ends with its callback";
    // Destroy is followed by a tick so that the object is gone before the next case makes its own.
    o.Destroy();
    engine->Tick();
  }
}

TEST_F(AnimationHelpersTest, ACompletionWithoutCallbackJustEnds) {
  Object& o = Make();
  Animator& animator = MakeAnimated(o);
  engine->Tick();
  auto& host = o.Add<engine::testing::Journaled>(journal);
  // The callback is empty, and the animator is in rest, not spin, so the routine comes to its end
  // at once. It has to skip the call there and finish normally.
  auto handle = host.StartRoutine(AnimatorUtility::CheckAnimationCompleted("spin", engine::Ref<Animator>(animator), {}));
  engine->Tick();
  EXPECT_FALSE(handle.running());
}

TEST_F(AnimationHelpersTest, TheCloudDrawsItsIconAtItsOwnSizeOrTheDefault) {
  struct Case {
    glm::vec2 iconSize;
    glm::vec2 drawn;
  };
  // A size of 0 by 0 stands for no size of its own and gives the default, 1.5 by 1.25, while 2 by
  // 3 is used as it is.
  for (const Case& c : {Case{{0, 0}, {1.5f, 1.25f}}, Case{{2, 3}, {2, 3}}}) {
    Object& cloud = Make("Cloud");
    Object& iconObject = cloud.CreateChild("Icon");
    auto& icon = iconObject.Add<engine::SpriteRenderer>();
    auto& bubble = cloud.Add<DialogueCloud>(DialogueCloud::Settings{
        .icon = engine::Ref<engine::SpriteRenderer>(icon), .iconSize = c.iconSize, .defaultSize = {1.5f, 1.25f}});
    bubble.SetActive(true, "ui/icon_coin");
    EXPECT_EQ(icon.spriteName(), "ui/icon_coin");
    EXPECT_EQ(icon.size(), c.drawn);
    EXPECT_TRUE(cloud.activeSelf());
    bubble.SetActive(false);
    EXPECT_FALSE(cloud.activeSelf());
    // The cloud is switched off by now, and the new size must reach the icon all the same.
    bubble.SetIconSize({0.5f, 0.5f});
    EXPECT_EQ(icon.size(), glm::vec2(0.5f, 0.5f));
  }
}

TEST_F(AnimationHelpersTest, MeshLooksKeepATintTheRendererCarriesAndOrdersWaitForUpdateMeshes) {
  Object& o = Make("Car");
  auto& white = o.CreateChild("White").Add<engine::SpriteRenderer>();
  auto& tinted = o.CreateChild("Tinted").Add<engine::SpriteRenderer>();
  tinted.SetColor(engine::Color::Hex(0xFF6B5E));
  // The looks are shared pointers, so the test can see the component write into them. The decal
  // starts as 0x8CCB52 and must end as the renderer's tint, 0xFF6B5E.
  auto paint = std::make_shared<MeshMaterial>(MeshMaterial{.color = engine::Color::Hex(0x3FA9E0)});
  auto decal = std::make_shared<MeshMaterial>(MeshMaterial{.color = engine::Color::Hex(0x8CCB52)});
  auto& meshes = o.Add<ArmatureMeshesManager>(ArmatureMeshesManager::Settings{
      .meshSettingsArray = {{engine::Ref<engine::SpriteRenderer>(white), 7}, {engine::Ref<engine::SpriteRenderer>(tinted), -2}},
      .meshMaterialSettingsArray = {{engine::Ref<engine::SpriteRenderer>(white), paint},
                                    {engine::Ref<engine::SpriteRenderer>(tinted), decal}},
  });
  // Colours are settled by this first tick, but sorting orders are not: white stays at 0 until
  // UpdateMeshes gives it 7.
  engine->Tick();
  EXPECT_EQ(paint->color, engine::Color::Hex(0x3FA9E0)) << "a white renderer leaves the look's colour alone";
  EXPECT_EQ(white.color(), engine::Color::Hex(0x3FA9E0));
  EXPECT_EQ(decal->color, engine::Color::Hex(0xFF6B5E)) << "a tinted renderer passes its tint on";
  EXPECT_EQ(tinted.color(), engine::Color::Hex(0xFF6B5E));
  EXPECT_EQ(white.sortingOrder(), 0);
  meshes.UpdateMeshes();
  EXPECT_EQ(white.sortingOrder(), 7);
  EXPECT_EQ(tinted.sortingOrder(), -2);
}

TEST_F(AnimationHelpersTest, AnArmatureAnimatorReturnsToIdleOnlyAfterACountedPlay) {
  Object& o = Make("Friend");
  engine::Armature& armature = MakeArmature(o);
  auto& animator = o.Add<ArmatureAnimator>(ArmatureAnimator::Settings{.currentIdle = "down"});
  // Called before Init on purpose: it must do nothing, and the check at the end of the test also
  // expects no error in the log.
  animator.PlayAnimation("hop", 1);
  EXPECT_NE(armature.clip(), "hop") << "before Init there is nothing to play on";

  animator.Init(armature);
  engine->Tick();
  EXPECT_EQ(armature.clip(), "down");
  animator.PlayAnimation("hop", 1);
  // One pass of hop is 0.75 s, or 45 ticks. The checks stand on either side of that, at 44 and 46,
  // so the return may be a tick early or late but no more.
  engine->RunTicks(44);
  EXPECT_EQ(armature.clip(), "hop");
  engine->RunTicks(2);
  EXPECT_EQ(armature.clip(), "down") << "750 ms later the idle clip plays";

  animator.PlayAnimation("hop", 3);
  // The count passed to PlayAnimation rules here, not the single pass written in the clip: 3 x
  // 0.75 = 2.25 s, with one check at 2.2 s and the next at 2.3 s.
  engine->RunSeconds(2.2);
  EXPECT_EQ(armature.clip(), "hop") << "three passes take 2.25 s";
  engine->RunSeconds(0.1);
  EXPECT_EQ(armature.clip(), "down");

  // A count of -1 sets no return to idle. Three seconds are four full passes of hop, and it is
  // still the clip.
  animator.PlayAnimation("hop", -1);
  engine->RunSeconds(3.0);
  EXPECT_EQ(armature.clip(), "hop");
  auto errors = engine::log::TakeErrors();
  EXPECT_TRUE(errors.empty());
}

TEST_F(AnimationHelpersTest, EnteringAHookedStateMirrorsTheFriendAndEnteringAgainMirrorsBack) {
  Object& o = Make("Dabbit");
  // A scale other than 1 shows that mirroring turns the sign and keeps the size: 0.8 becomes -0.8,
  // and y is left alone.
  o.transform().SetLocalScale({0.8f, 0.8f, 1.0f});
  Animator& animator = MakeAnimated(o);
  animator.AddHook("turn", std::make_shared<RotateDabbit>());
  animator.SetTrigger("turn");
  engine->RunTicks(2);
  EXPECT_FLOAT_EQ(o.transform().localScale().x, -0.8f);
  EXPECT_FLOAT_EQ(o.transform().localScale().y, 0.8f);
  // Leaves the turned state, so that the second trigger enters it anew. The hook works from the
  // scale it finds, so -0.8 turns back to 0.8.
  animator.Play("rest");
  animator.SetTrigger("turn");
  engine->RunTicks(2);
  EXPECT_FLOAT_EQ(o.transform().localScale().x, 0.8f);
}

TEST_F(AnimationHelpersTest, AStoredFlipTakesEffectWhenTheArmatureIsNextSwitchedOn) {
  Object& o = Make("Friend");
  auto& rig = o.Add<engine::Rig>(engine::Rig::Settings{.rig = "toy", .character = "bob", .facingLeft = true});
  auto& armature = o.Add<CustomArmatureComponent>(engine::Armature::Settings{.clips = "helpers"});
  engine->Tick();
  EXPECT_TRUE(rig.facingLeft()) << "nothing stored: the rig keeps its own way";
  // Stores false, and the two calls without a value each reverse what is stored: true, then false
  // again. The rig began facing left, so it can still be seen that none of this has reached it.
  armature.FlipX(false);
  armature.FlipX();
  armature.FlipX();
  EXPECT_FALSE(armature.flipX());
  EXPECT_TRUE(rig.facingLeft()) << "storing does not turn the live rig";
  // Switching the object off and on is what applies the stored value, and the rig turns from left
  // to right.
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_FALSE(rig.facingLeft());
}

TEST_F(AnimationHelpersTest, AnAnimatedThingStopsAtItsMarkUnlessItWasTappedFirst) {
  engine::Canvas& hud = engine::MakeCanvas(engine->activeScene(), "HUD");
  // Makes a box of 200 by 200 with its corner at the given point, so one placed at 100, 100 has
  // its middle at 200, 200, where the test taps. The animator and its controller sit on the same
  // object as the picture that receives the press.
  auto build = [&](const char* name, glm::vec2 at) -> Object& {
    engine::Image& picture = engine::MakeBox(hud.object(), engine::Color::White(), {200, 200}, name);
    picture.rect().Place(engine::Anchor::BottomLeft, at);
    MakeAnimated(picture.object());
    picture.object().Add<AnimatedObjectController>();
    return picture.object();
  };
  Object& tapped = build("Tapped", {100, 100});
  Object& left = build("Left", {600, 100});
  engine->RunTicks(2);
  Tap({200, 200});
  EXPECT_TRUE(tapped.Get<AnimatedObjectController>()->clicked());
  EXPECT_FALSE(left.Get<AnimatedObjectController>()->clicked());
  // Calls the mark by hand on both. The tapped one remembers its click and goes on, while the
  // other has its animator switched off.
  for (Object* o : {&tapped, &left}) o->Get<AnimatedObjectController>()->CheckClickEvent();
  EXPECT_TRUE(tapped.Get<Animator>()->enabled());
  EXPECT_FALSE(left.Get<Animator>()->enabled());
  // The middle of the second box. The tap has to reach the controller even though its animator is
  // off.
  Tap({700, 200});
  EXPECT_TRUE(left.Get<Animator>()->enabled()) << "a later tap wakes it again";
}

}  // namespace
}  // namespace foundation
