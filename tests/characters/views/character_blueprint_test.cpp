/*
 * Checks how a CharacterBlueprint passes facing, parameters and clips on to its state machine,
 * skeleton or armature, and how MultiViewCharacterBlueprint chooses among child views, one per
 * facing. Single friends are built from the FriendView template and bring a state machine; the
 * plain puppet has only an armature and plays clips by name. Changes to a state machine show in
 * its state only after ticks, so Settled runs the clock first, while parameters and the active
 * facing are read straight after the call.
 */
#include "characters/views/character_blueprint.h"

#include <gtest/gtest.h>

#include "characters/views/blueprint_spawner.h"
#include "characters/views/friend_view.h"
#include "characters/views/multi_view_character_blueprint.h"
#include "engine/animation/armature.h"
#include "views_fixture.h"

namespace characters {
namespace {

using foundation::BuildingName;
using foundation::CharactersName;
using Orientation = CharacterBlueprint::Orientation;

class CharacterBlueprintTest : public testing::ViewsTest {
 protected:
  // The result of Get is used without a check, so the template has to add a CharacterBlueprint.
  // The scene owns the object, and the reference is good only until that object is destroyed.
  CharacterBlueprint& Friend(CharactersName name = CharactersName::Torvik) {
    engine::Object& o = scene().Instantiate(FriendView(BuildingName::TownScene, name), "Friend");
    return *o.Get<CharacterBlueprint>();
  }
  /// A multi view with a child for each of the given facings, the children scaled as a designer would.
  MultiViewCharacterBlueprint& Multi(std::vector<Orientation> facings) {
    engine::Object& root = scene().Create("Multi");
    std::vector<engine::Ref<CharacterBlueprint>> children;
    for (Orientation f : facings) {
      engine::Object& child = scene().Create("Facing " + std::to_string(static_cast<int>(f)), &root);
      // The three axes differ so that mirroring can be told from a reset of the scale: a mirrored
      // child must read (-0.8, 0.9, 1).
      child.transform().SetLocalScale(glm::vec3(0.8f, 0.9f, 1.0f));
      child.CreateChild("Hand");
      children.emplace_back(child.Add<CharacterBlueprint>(
          CharacterBlueprint::Settings{.characterOreintation = f, .handTransform = engine::Ref<engine::Object>(child.Find("Hand"))}));
    }
    return root.Add<MultiViewCharacterBlueprint>(MultiViewCharacterBlueprint::Settings{.bluePrints = std::move(children)});
  }
  /// The state the friend's state machine is in once it has settled.
  std::string Settled(CharacterBlueprint& view) {
    // One second gives the state machine time to finish its transitions, so the name read is the
    // state it rests in.
    Run(1.0);
    return view.Animator()->state();
  }
};

TEST_F(CharacterBlueprintTest, TheStateMachineFollowsWhatTheFriendDoesFeelsAndFaces) {
  struct Case {
    const char* what;
    std::function<void(CharacterBlueprint&)> set;
    const char* state;
  };
  // The cases also show what wins. A friend that is held shows "held" even with
  // Street_Interactive_ID 12, which alone gives "tire_swing". Tiredness needs a strong enough
  // value: 0.9 changes the state and 0.2 leaves it at "idle". Walking left uses the state for the
  // side, not one of its own.
  const Case cases[] = {
      {"standing", [](CharacterBlueprint&) {}, "idle"},
      {"walking away", [](CharacterBlueprint& v) { v.Turn(Orientation::Back); v.SetAnimatorParameter("walking", true); }, "walk_back"},
      {"walking left", [](CharacterBlueprint& v) { v.Turn(Orientation::Left); v.SetAnimatorParameter("walking", true); }, "walk_side"},
      {"standing right", [](CharacterBlueprint& v) { v.Turn(Orientation::Right); }, "idle_side"},
      {"very tired",
       [](CharacterBlueprint& v) { v.SetAnimatorParameter("EmotionID", 2); v.SetAnimatorParameter("Emotion_Value", 0.9f); }, "idle_tired"},
      {"a little tired",
       [](CharacterBlueprint& v) { v.SetAnimatorParameter("EmotionID", 2); v.SetAnimatorParameter("Emotion_Value", 0.2f); }, "idle"},
      {"needs the toilet",
       [](CharacterBlueprint& v) { v.SetAnimatorParameter("EmotionID", 3); v.SetAnimatorParameter("Emotion_Value", 0.99f); }, "idle_toilet"},
      {"carried", [](CharacterBlueprint& v) { v.SetAnimatorParameter("held", true); v.SetAnimatorParameter("Street_Interactive_ID", 12); }, "held"},
      {"on the tyre swing", [](CharacterBlueprint& v) { v.SetAnimatorParameter("Street_Interactive_ID", 12); }, "tire_swing"},
      {"asleep in a seat", [](CharacterBlueprint& v) { v.SetAnimatorParameter("Street_Interactive_ID", 4); }, "sitting_sleeping"},
      {"jumping", [](CharacterBlueprint& v) { v.SetAnimatorParameter("jumping", true); }, "jumping"},
  };
  for (const Case& c : cases) {
    // Parameters stay set on a state machine, so each case gets a new friend and destroys it
    // afterwards. Otherwise "walking" from one case would still hold in the next.
    CharacterBlueprint& view = Friend();
    Run(0.1);
    c.set(view);
    EXPECT_EQ(Settled(view), c.state) << c.what;
    view.object().DestroyImmediate();
  }
}

TEST_F(CharacterBlueprintTest, ParametersTriggersAndClipsReachTheRightBackEnd) {
  CharacterBlueprint& view = Friend();
  Run(0.1);
  view.SetAnimatorParameter("walking", true);
  EXPECT_TRUE(view.Animator()->GetBool("walking"));
  // Parameter names are matched without regard to case.
  EXPECT_TRUE(view.Animator()->GetBool("Walking"));
  // The second argument decides what Play does on a state machine: true sets a bool of that name,
  // which Stop clears, and false sets a trigger.
  view.Play("jumping", true);
  EXPECT_TRUE(view.Animator()->GetBool("jumping"));
  view.Stop("jumping");
  EXPECT_FALSE(view.Animator()->GetBool("jumping"));
  view.Play("touched", false);
  EXPECT_TRUE(view.Animator()->GetTrigger("touched"));
  // No tick passes between the two triggers, so it is this call, and not the state machine, that
  // clears "touched".
  view.SetAnimatorTrigger("cheer", true);
  EXPECT_FALSE(view.Animator()->GetTrigger("touched"));
  EXPECT_TRUE(view.Animator()->GetTrigger("cheer"));
  view.Turn(Orientation::Left);
  // One Turn has to reach three places: the direction parameter, where Left is 2, the skeleton's
  // mirroring and the view's own record of its facing.
  EXPECT_EQ(view.Animator()->GetInt("direction"), 2);
  EXPECT_TRUE(view.Skeleton()->facingLeft());
  EXPECT_EQ(view.CharacterOrientation(), Orientation::Left);

  // Without a state machine a clip plays by name: once, or for ever.
  engine::Object& puppet = scene().Create("Puppet");
  puppet.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "dunmo"});
  auto& armature = puppet.Add<engine::Armature>();
  auto& plain = puppet.Add<CharacterBlueprint>();
  plain.Play("squash", false);
  // One second outlasts the clip when it plays once. The looping walk is still playing after three
  // seconds and ends only with Stop.
  Run(1.0);
  EXPECT_FALSE(armature.isPlaying());
  plain.Play("walk", true);
  Run(3.0);
  EXPECT_TRUE(armature.isPlaying());
  plain.Stop("walk");
  EXPECT_FALSE(armature.isPlaying());
}

TEST_F(CharacterBlueprintTest, AnimationIdsOfTheCast) {
  // The value 101 is also the fallback: None and the number 40, which is cast to the enum here,
  // both get it.
  const std::pair<CharactersName, int> cases[] = {
      {CharactersName::Torvik, 1},  {CharactersName::Tibbet, 101},  {CharactersName::Dunmo, 2},     {CharactersName::Jelvy, 3},
      {CharactersName::Grizzet, 102}, {CharactersName::Scowlox, 103}, {CharactersName::Tumbet, 101}, {CharactersName::Dabbit, 4},
      {CharactersName::ToChange, 101}, {CharactersName::Lunabel, 105}, {CharactersName::Gorbin, 101}, {CharactersName::Fennaby, 104},
      {CharactersName::Zindle, 5},  {CharactersName::None, 101},    {static_cast<CharactersName>(40), 101},
  };
  for (auto [name, id] : cases) EXPECT_EQ(CharacterBlueprint::AnimationCharacterId(name), id) << static_cast<int>(name);
}

TEST_F(CharacterBlueprintTest, AMissingSideBorrowsTheOtherMirroredAndGivesItBackFacingItsOwnWay) {
  MultiViewCharacterBlueprint& multi = Multi({Orientation::Front, Orientation::Right});
  CharacterBlueprint* front = multi.GetCharacterBluePrint(Orientation::Front);
  CharacterBlueprint* right = multi.GetCharacterBluePrint(Orientation::Right);
  ASSERT_TRUE(front && right);

  // There is no Left child, so the Right one is shown with its x scale turned from 0.8 to -0.8.
  // The second argument shows the hand, and the next turn passes false to hide it.
  multi.Turn(Orientation::Left, true);
  EXPECT_EQ(multi.ActiveCharacterBlueprint(), right);
  EXPECT_EQ(right->transform().localScale(), glm::vec3(-0.8f, 0.9f, 1.0f));
  EXPECT_TRUE(right->object().activeSelf());
  EXPECT_FALSE(front->object().activeSelf());
  EXPECT_TRUE(right->HandTransform()->activeSelf());

  // Walking right again it must not walk backwards.
  multi.Turn(Orientation::Right, false);
  // The child was left mirrored by the turn before, so the sign of its x scale has to be restored
  // and its size kept.
  EXPECT_EQ(right->transform().localScale(), glm::vec3(0.8f, 0.9f, 1.0f));
  EXPECT_FALSE(right->HandTransform()->activeSelf());
  EXPECT_EQ(multi.CharacterOrientation(), Orientation::Right);

  // Away from the viewer there is no view: nothing shows and the last one stays the active one.
  multi.Turn(Orientation::Back);
  EXPECT_EQ(multi.ActiveCharacterBlueprint(), right);
  EXPECT_FALSE(right->object().activeSelf());
  EXPECT_FALSE(front->object().activeSelf());
  EXPECT_EQ(multi.GetCharacterBluePrint(Orientation::All), nullptr);

  // With neither side present there is nothing to borrow, so Left finds no view. The child for All
  // does not stand in for it and is found only when All itself is asked for.
  MultiViewCharacterBlueprint& frontOnly = Multi({Orientation::Front, Orientation::All});
  EXPECT_EQ(frontOnly.GetCharacterBluePrint(Orientation::Left), nullptr);
  frontOnly.Turn(Orientation::All);
  EXPECT_EQ(frontOnly.ActiveCharacterBlueprint()->CharacterOrientation(), Orientation::All);
}

TEST_F(CharacterBlueprintTest, AMultiViewPassesItsCallsToEveryFacing) {
  // Rig facings keep running while hidden, so each has its own state machine.
  engine::Object& root = scene().Create("Multi");
  std::vector<engine::Ref<CharacterBlueprint>> children;
  for (Orientation f : {Orientation::Front, Orientation::Back}) {
    engine::Object& child = scene().Create("Facing", &root);
    // The template is a callable, so it can be run on a child that already exists instead of
    // instantiating a new object.
    FriendView(BuildingName::TownScene, CharactersName::Fennaby)(child);
    children.emplace_back(child.Get<CharacterBlueprint>());
    // The template names its facing Front; a designer sets it per child.
    child.Get<CharacterBlueprint>()->Turn(f);
  }
  // The list is copied and not moved, because the checks below still go through the children.
  auto& multi = root.Add<MultiViewCharacterBlueprint>(MultiViewCharacterBlueprint::Settings{.bluePrints = children});
  Run(0.1);
  multi.Initialize(CharactersName::Fennaby);
  multi.SetAnimatorParameter("held", true);
  multi.Turn(Orientation::Back);
  // Set after the turn, this value reaches only the facing now shown: the Back child reads 0.7 and
  // the Front child keeps 1.0. "held" ends up set on both.
  multi.SetAnimatorParameter("Anim_Speed", 0.7f);
  for (auto& child : children) {
    EXPECT_EQ(child->CharacterName(), CharactersName::Fennaby);
    EXPECT_TRUE(child->Animator()->GetBool("held"));
    // Hidden facings keep their objects and state machines running.
    EXPECT_TRUE(child->object().activeSelf());
  }
  EXPECT_FLOAT_EQ(children[1]->Animator()->GetFloat("Anim_Speed"), 0.7f);
  EXPECT_FLOAT_EQ(children[0]->Animator()->GetFloat("Anim_Speed"), 1.0f);
  // Since the hidden facing's object stays active, it is hidden through its skeleton's slots, and
  // the head slot tells which facing is drawn.
  EXPECT_FALSE(children[0]->Skeleton()->FindSlot("head")->visible());
  EXPECT_TRUE(children[1]->Skeleton()->FindSlot("head")->visible());
}

}  // namespace
}  // namespace characters
