/*
 * Builds a classroom friend as one root object with three rigged facings, a shadow and a carried
 * picture. ClassroomCast returns a row for each cast member, whose template calls ClassroomFriend
 * on the seat it is given. ClassroomFriend makes the facings through AddFacing, then wires them
 * into two components on the root: CharacterHangingPicture holds the carried picture and the
 * hands, and MultiViewCharacterBlueprint holds the facings. The parts must exist before that
 * wiring, because both components take references to them.
 */
#include "minigames/artschool/scene/friend_view.h"

#include <cctype>
#include <string>

#include "characters/views/multi_view_character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/animation/bone_follower.h"
#include "engine/animation/rig.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/scene/scene_pieces.h"
#include "minigames/artschool/wall/character_hanging_picture.h"

namespace artschool {

namespace {

using characters::CharacterBlueprint;
using engine::Object;
using foundation::Child;
using foundation::Picture;
using Orientation = CharacterBlueprint::Orientation;

constexpr const char* kLayer = "Characters";
constexpr const char* kController = "friend";
// The friends stand at half their street size between easel and stool.
constexpr float kCastScale = 0.5f;
// Where the lifted picture is in each facing's hanging pose, in the rig's world units at size 1,
// and how big it is there against the carried one.
constexpr glm::vec2 kHandBack{0.0f, 3.1f};
constexpr glm::vec2 kHandFront{0.0f, 3.1f};
// Hand points are local to a facing, which AddFacing scales by kCastScale, so 0.35, 3.0 here lies
// at 0.175, 1.5 from the friend's root.
constexpr glm::vec2 kHandSide{0.35f, 3.0f};
// Relative to the friend's root, not to a facing, so kCastScale does not shrink it further.
constexpr float kCarriedScale = 0.22f;
// Above the shadow at 0 and the rig at 1, so the pictures draw over the body inside the friend's
// sorting group.
constexpr int kHandOrder = 40;

const foundation::CharactersName kCast[] = {
    foundation::CharactersName::Torvik, foundation::CharactersName::Tibbet,  foundation::CharactersName::Dunmo,
    foundation::CharactersName::Jelvy,  foundation::CharactersName::Grizzet, foundation::CharactersName::Scowlox,
    foundation::CharactersName::Dabbit, foundation::CharactersName::Lunabel, foundation::CharactersName::Fennaby};

std::string RigCharacter(foundation::CharactersName name) {
  std::string id(foundation::Name(name));
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, and a plain char can hold those.
  for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

struct Facing {
  CharacterBlueprint* view = nullptr;
  engine::Rig* rig = nullptr;
  Object* hand = nullptr;
};

Facing AddFacing(Object& root, foundation::CharactersName who, Orientation facing, const char* name, glm::vec2 hand) {
  Object& o = Child(root, name, {0.0f, 0.0f}, kCastScale);
  auto& rig = o.Add<engine::Rig>(engine::Rig::Settings{
      .rig = "cast", .character = RigCharacter(who), .facingLeft = facing == Orientation::Left, .sortingLayer = kLayer, .order = 1});
  auto& animator = o.Add<engine::Animator>(engine::Animator::Settings{.controller = kController});
  // Each facing keeps its own way round for good; the view only chooses which one shows.
  animator.SetInt("direction", static_cast<int>(facing));
  Object& held = Child(o, "Hand", hand);
  // The hand starts with its renderer off and its object inactive;
  // CharacterHangingPicture::SetPictureSprite switches both on when it hands out a picture.
  Picture(held, "", kLayer, kHandOrder).SetEnabled(false);
  held.SetActive(false);
  auto& view = o.Add<CharacterBlueprint>(CharacterBlueprint::Settings{.animator = animator,
                                                                      .skeleton = rig,
                                                                      .characterOreintation = facing,
                                                                      .handTransform = held,
                                                                      .characterName = who,
                                                                      .controller = kController});
  return {&view, &rig, &held};
}

}  // namespace

Object& ClassroomFriend(Object& seat, foundation::CharactersName who) {
  Object& root = seat.CreateChild(std::string("Friend ") + std::string(foundation::Name(who)));
  // Sorts the friend's parts as one unit, so their orders of 0, 1 and 40 count only among
  // themselves. AfterColoringGameplay changes this group's order for the walk to the wall.
  root.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = kLayer, .sortingOrder = 1});
  Picture(Child(root, "Shadow", {0.0f, 0.02f}, 0.6f), "cast/shadow_soft", kLayer, 0);
  Facing back = AddFacing(root, who, Orientation::Back, "Back", kHandBack);
  Facing front = AddFacing(root, who, Orientation::Front, "Front", kHandFront);
  Facing side = AddFacing(root, who, Orientation::Left, "Left", kHandSide);

  // The picture rides on the front hand's bone on the way; the hands are outside it, so putting
  // it away leaves the lifted one to fly.
  Object& carried = Child(root, "Carried Picture", {0.0f, 0.0f}, kCarriedScale);
  auto& carriedPicture = Picture(carried, "", kLayer, kHandOrder);
  auto& follower = carried.Add<engine::BoneFollower>(engine::BoneFollower::Settings{.rig = *front.rig, .target = "hand_r"});
  root.Add<CharacterHangingPicture>(CharacterHangingPicture::Settings{
      .boneFollower = follower, .spriteRenderer = carriedPicture, .handTransforms = {*back.hand, *front.hand, *side.hand}});
  root.Add<characters::MultiViewCharacterBlueprint>(characters::MultiViewCharacterBlueprint::Settings{
      .view = CharacterBlueprint::Settings{.characterOreintation = Orientation::Back, .characterName = who, .controller = kController},
      .bluePrints = {*back.view, *front.view, *side.view}});
  return root;
}

std::vector<minigames::AnimalData> ClassroomCast() {
  std::vector<minigames::AnimalData> rows;
  for (foundation::CharactersName who : kCast) {
    // The name is captured by value because the template is called after this loop has ended, when
    // the loop variable is gone.
    rows.push_back({.animalCharacter = who, .animalTemplate = [who](Object& seat) -> Object& { return ClassroomFriend(seat, who); }});
  }
  return rows;
}

}  // namespace artschool
