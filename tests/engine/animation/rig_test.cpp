/*
 * Checks that a rig turns drawn character data into bone objects with slots, dresses and poses
 * them, and logs bad data without breaking the rest. Tests build objects through the fixture,
 * change them through the rig or an armature, then read transforms, slot looks and the error log.
 * Errors() hands over what was logged since its last call, so a second read in one test sees only
 * new messages. HoldAt poses a rig with no tick run, while tests that use Play go on to advance
 * the engine.
 */
#include <gtest/gtest.h>

#include <map>

#include "animation_fixture.h"
#include "engine/animation/bone_follower.h"
#include "engine/render/sorting_group.h"

namespace engine {
namespace {

using testing::AnimationTest;

class RigTest : public AnimationTest {};

// Compares world x and y only; z is left out, and a failure prints the object's path.
void ExpectAt(const Object& o, float x, float y) {
  glm::vec3 p = o.transform().position();
  EXPECT_NEAR(p.x, x, 1e-4f) << o.path();
  EXPECT_NEAR(p.y, y, 1e-4f) << o.path();
}

TEST_F(RigTest, BonesAreObjectsPlacedAsDrawnAndSlotsAreTheirChildren) {
  Object& bob = Make("Bob");
  bob.transform().SetLocalPosition({5, 0, 0});
  Rig& rig = MakeRig(bob);

  // Drawing pixels (y down) at 100 to the unit, y up in the world.
  ExpectAt(*rig.Bone("body"), 5.0f, 1.0f);
  // The arm sits 20 px right of the body's joint and 40 px above it, so 5 + 0.2 and 1 + 0.4. The
  // hand is 30 px below the arm: 1.4 - 0.3 = 1.1.
  ExpectAt(*rig.Bone("arm"), 5.2f, 1.4f);
  ExpectAt(*rig.Bone("hand"), 5.2f, 1.1f);
  EXPECT_NEAR(rig.AnchorPosition("palm").y, 1.0f, 1e-5f);

  Slot* arm = rig.FindSlot("arm");
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->object().parent(), rig.Bone("arm"));
  // A slot carries what the game hangs on it, and a tint.
  Object& badge = arm->object().CreateChild("badge");
  arm->SetTint({1, 0, 0, 1});
  EXPECT_EQ(arm->look().colour, glm::vec4(1, 0, 0, 1));
  ExpectAt(badge, 5.2f, 1.4f);
  // Hiding the picture leaves the slot's own children alone.
  arm->SetVisible(false);
  // Visibility belongs to the slot's look, not to the object's active state, which is why the
  // badge stays active.
  EXPECT_FALSE(arm->look().visible);
  EXPECT_TRUE(badge.activeInHierarchy());
}

TEST_F(RigTest, ASkinIsTheCharactersPartsWithGarmentsLaidOver) {
  struct Case {
    const char* character;
    std::vector<std::string> garments;
    // Slot name to expected attachment, with "" for a bare slot. Slots left out of the map are not
    // checked.
    std::map<std::string, std::string> shown;
  };
  std::vector<Case> cases = {
      {"bob", {}, {{"tail", ""}, {"body", "bob_body"}, {"arm", "bob_arm"}, {"eyes", "face_eyes_open"}, {"hat", ""}}},
      {"tess", {"hat_cap"}, {{"tail", "tess_tail"}, {"body", "tess_body"}, {"hat", "hat_cap"}}},
      {"bob", {"coat", "hat_cap"}, {{"body", "coat_body"}, {"arm", "coat_arm"}, {"hat", "hat_cap"}}},
      // Tess takes only hats from the dressing room.
      {"tess", {"coat"}, {{"body", "tess_body"}, {"arm", "tess_arm"}}},
  };
  for (auto& c : cases) {
    Object& o = Make(c.character);
    Rig& rig = MakeRig(o, c.character, c.garments);
    for (auto& [slot, attachment] : c.shown) {
      EXPECT_EQ(rig.FindSlot(slot)->attachment(), attachment) << c.character << " " << slot;
      // The look's sprite carries the "toy/" prefix that the attachment name lacks; an empty
      // attachment gives an empty sprite, not a bare prefix.
      EXPECT_EQ(rig.FindSlot(slot)->look().sprite, attachment.empty() ? "" : "toy/" + attachment);
    }
  }

  // Changing clothes on a live rig, one hat at a time.
  Rig& rig = MakeRig(Make(), "bob");
  rig.Wear("coat");
  rig.Wear("hat_cap");
  EXPECT_EQ(rig.FindSlot("body")->attachment(), "coat_body");
  // Taking off the coat must bring back the character's own body and leave the hat, so garments
  // come off by name, whatever was put on after them.
  rig.TakeOff("coat");
  EXPECT_EQ(rig.FindSlot("body")->attachment(), "bob_body");
  EXPECT_EQ(rig.FindSlot("hat")->attachment(), "hat_cap");

  // Sprites by category and label.
  EXPECT_EQ(rig.Sprite("eyes", "closed"), "face_eyes_closed");
  // The category is "hats" although the slot is "hat": lookups here go by category name, not slot
  // name.
  EXPECT_EQ(rig.Sprite("hats", "hat_cap"), "hat_cap");
  EXPECT_EQ(rig.Sprite("body", "bob"), "bob_body");
  // A label without a sprite gives nullopt, which is distinct from an empty name.
  EXPECT_EQ(rig.Sprite("tail", "bob"), std::nullopt);
  // A shown sprite overrides the skin's choice until it is cleared, and then the skin's open eyes
  // return.
  rig.ShowSprite("eyes", "closed");
  EXPECT_EQ(rig.FindSlot("eyes")->attachment(), "face_eyes_closed");
  rig.ClearSprite("eyes");
  EXPECT_EQ(rig.FindSlot("eyes")->attachment(), "face_eyes_open");
}

TEST_F(RigTest, MissingPartsAreLoggedOnceByNameAndTheRestShows) {
  Rig& rig = MakeRig(Make(), "bob", {"cape", "hat_cap"});
  // The cape was already asked for when the rig was made, so this second request must add no
  // message. With the two "wing" lookups that leaves two errors, in the order of the first misses.
  rig.Wear("cape");
  EXPECT_EQ(rig.Bone("wing"), nullptr);
  EXPECT_EQ(rig.Bone("wing"), nullptr);
  EXPECT_EQ(rig.FindSlot("hat")->attachment(), "hat_cap");
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("\"cape\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("\"wing\""), std::string::npos) << errors[1];

  Rig& stranger = MakeRig(Make(), "nobody");
  errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"nobody\""), std::string::npos);
  // An unknown character leaves the body bare, but the eyes still show because they don't depend
  // on the character's own parts.
  EXPECT_EQ(stranger.FindSlot("body")->attachment(), "");
  EXPECT_EQ(stranger.FindSlot("eyes")->attachment(), "face_eyes_open");
}

TEST_F(RigTest, CharactersBringTheirOwnBonePositionsAndSize) {
  Rig& tess = MakeRig(Make(), "tess");
  // Halved for her size this is (0.3, 1.4), against (0.2, 1.4) for Bob's arm, so both her own bone
  // position and her scale are at work.
  ExpectAt(*tess.Bone("arm"), 0.6f, 2.8f);
  // Her size is at the root; the hand hangs 30 px below the arm, doubled.
  ExpectAt(*tess.Bone("hand"), 0.6f, 2.2f);
}

TEST_F(RigTest, FacingLeftMirrorsThePoseAboutTheFeet) {
  Object& right = Make("right");
  Object& left = Make("left");
  Rig& r = MakeRig(right);
  Rig& l = MakeRig(left);
  // Facing is set before the pose here and undone after it below, so mirroring has to hold in
  // either order.
  l.SetFacingLeft(true);
  // Leaning on the whole body, stepped aside, the arm turned.
  right.Add<Armature>().HoldAt("lean", 0.0f);
  left.Add<Armature>().HoldAt("lean", 0.0f);
  for (const char* bone : {"body", "arm", "hand"}) {
    glm::vec3 a = r.Bone(bone)->transform().position();
    glm::vec3 b = l.Bone(bone)->transform().position();
    // Negating x is a mirror about the feet only because both objects stand at x = 0.
    EXPECT_NEAR(a.x, -b.x, 1e-5f) << bone;
    EXPECT_NEAR(a.y, b.y, 1e-5f) << bone;
  }
  // Leaning clockwise puts the body right of the feet; facing left, to their left.
  EXPECT_GT(r.Bone("body")->transform().position().x, 0.15f);
  l.SetFacingLeft(false);
  EXPECT_NEAR(l.Bone("hand")->transform().position().x, r.Bone("hand")->transform().position().x, 1e-5f);
}

TEST_F(RigTest, StretchLengthensTheBoneAndMovesItsChildrenOut) {
  Object& o = Make();
  Rig& rig = MakeRig(o);
  o.Add<Armature>().HoldAt("reach", 0.0f);
  // The arm turned a quarter clockwise (pointing left) and doubled: the hand is 60 px left.
  ExpectAt(*rig.Bone("hand"), 0.2f + 0.1f - 0.6f, 1.4f);
  // The stretch scales the arm's slot, not its bone. A scaled bone would pass the factor on to the
  // hand, which must keep scale 1 while its joint moves out.
  EXPECT_EQ(rig.FindSlot("arm")->transform().localScale().y, 2.0f);
  EXPECT_EQ(rig.FindSlot("hand")->transform().localScale().y, 1.0f);
  EXPECT_NEAR(rig.Bone("hand")->transform().lossyScale().y, 1.0f, 1e-6f);
}

TEST_F(RigTest, AnUnreadableRigIsLoggedAndItsObjectStaysStill) {
  // The leg names a parent, "knee", that is not among the bones, and the error comes when the rig
  // is added to the library, before any object uses it.
  animation->library().AddRig("broken", R"({"bones": [{"name": "root"}, {"name": "leg", "parent": "knee"}]})");
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"broken\""), std::string::npos) << errors[0];

  Object& o = Make();
  Rig& rig = o.Add<Rig>(Rig::Settings{.rig = "broken"});
  Armature& armature = o.Add<Armature>(Armature::Settings{.clips = "toy"});
  EXPECT_FALSE(rig.ready());
  // Play still succeeds without a usable rig; the ticks that follow must create no bones and log
  // nothing more.
  EXPECT_TRUE(armature.Play("wave"));
  engine->RunTicks(10);
  EXPECT_EQ(o.childCount(), 0u);
  EXPECT_TRUE(Errors().empty());

  // A rig nobody wrote.
  Object& ghost = Make();
  ghost.Add<Rig>(Rig::Settings{.rig = "ghost"});
  errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"ghost\""), std::string::npos);
}

TEST_F(RigTest, AFollowerStaysOnItsBoneAsItMoves) {
  Object& o = Make("Bob");
  Rig& rig = MakeRig(o);
  Armature& armature = o.Add<Armature>();
  Object& balloon = Make("Balloon");
  // The follower moves its object in x and y only, so this depth has to survive every tick below.
  balloon.transform().SetLocalPosition({0, 0, -1});
  balloon.Add<BoneFollower>(BoneFollower::Settings{.rig = rig, .target = "palm", .followRotation = true});
  Object& badge = Make("Badge");
  // The offset is in drawing pixels, y down: 15 px is 0.15 units down the arm, the point
  // TransformPoint computes below.
  badge.Add<BoneFollower>(BoneFollower::Settings{.rig = rig, .target = "arm", .offset = {0, 15}});
  armature.Play("wave");
  for (int tick = 0; tick < 40; ++tick) {
    engine->Tick();
    // Checked after each tick, so the follower must use the pose of that same tick; one tick of
    // lag would fail here.
    EXPECT_NEAR(glm::distance(glm::vec2(balloon.transform().position()), glm::vec2(rig.AnchorPosition("palm"))), 0.0f, 1e-5f);
    EXPECT_EQ(balloon.transform().position().z, -1.0f);
  }
  // Half way down the arm, which has turned by two thirds of a right angle.
  glm::vec3 mid = rig.Bone("arm")->transform().TransformPoint({0, -0.15f, 0});
  EXPECT_NEAR(glm::distance(badge.transform().position(), mid), 0.0f, 1e-5f);
  // Clockwise turns are negative and euler() reports this one as 300, so -300 + 360 = 60 degrees.
  EXPECT_NEAR(-balloon.transform().euler().z + 360.0f, 60.0f, 1e-2f);
  rig.SetFacingLeft(true);
  engine->Tick();
  EXPECT_GT(balloon.transform().position().x, 0.1f);
}

TEST_F(RigTest, ACloneIsARigOfItsOwn) {
  Object& bob = Make("Bob");
  Rig& rig = MakeRig(bob, "bob", {"hat_cap"});
  bob.Add<Armature>();
  Object& twin = engine->activeScene().Clone(bob);
  Rig& copy = *twin.Get<Rig>();
  // Only the clone is posed and undressed; the original's arm angle and hat show whether the two
  // share any state.
  twin.Get<Armature>()->HoldAt("wave", 1.0f);
  copy.TakeOff("hat_cap");
  EXPECT_NEAR(ClockwiseAngle(copy, "arm"), 90.0f, 1e-3f);
  EXPECT_EQ(ClockwiseAngle(rig, "arm"), 0.0f);
  EXPECT_TRUE(copy.Bone("arm")->IsChildOf(twin));
  EXPECT_EQ(copy.FindSlot("hat")->attachment(), "");
  EXPECT_EQ(rig.FindSlot("hat")->attachment(), "hat_cap");
}

TEST_F(RigTest, WhatDrawsTheSlotsHearsOfEachChangeOnce) {
  std::vector<std::string> painted;
  // Set before the rig is added, so the first look of every slot is recorded too.
  animation->SetPainter([&](Object& slot, const SlotLook& look) {
    painted.push_back(slot.name() + "=" + look.sprite + (look.visible ? "" : " hidden") + " " + std::to_string(look.order));
  });
  Object& o = Make();
  Rig& rig = o.Add<Rig>(Rig::Settings{.rig = "toy", .character = "bob", .order = 10});
  // The numbers are the slots' own draw order, from 0. The rig's order of 10 is not added to them;
  // it goes to the sorting group.
  EXPECT_EQ(painted, (std::vector<std::string>{"tail= 0", "body=toy/bob_body 1", "arm=toy/bob_arm 2", "hand= 3",
                                               "eyes=toy/face_eyes_open 4", "hat= 5"}));
  // The rig sorts as one among other pictures.
  ASSERT_NE(o.Get<SortingGroup>(), nullptr);
  EXPECT_EQ(o.Get<SortingGroup>()->sortingOrder(), 10);
  painted.clear();
  o.Add<Armature>().Play("blink");
  engine->RunTicks(50);
  // The eyes closed half way; the hat's colour was keyed once; nothing else changed.
  EXPECT_EQ(painted, (std::vector<std::string>{"hat= 5", "eyes=toy/face_eyes_closed 4"}));
  painted.clear();
  rig.FindSlot("arm")->SetVisible(false);
  // Repeating a value changes nothing, so the painter must not be called again.
  rig.FindSlot("arm")->SetVisible(false);
  EXPECT_EQ(painted, (std::vector<std::string>{"arm=toy/bob_arm hidden 2"}));
}

}  // namespace
}  // namespace engine
