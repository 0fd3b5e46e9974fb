#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "characters/views/character_animator_events.h"
#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/scene/scene_pieces.h"
#include "minigames/farm/farmer.h"
#include "minigames/farm/field/defending.h"
#include "minigames/farm/field/plants.h"
#include "minigames/farm/field/tractor.h"
#include "minigames/farm/scene/farm_scene.h"

namespace farm {

using characters::CharacterBlueprint;
using engine::Object;
using engine::Ref;
using foundation::Child;
using foundation::Picture;

namespace {

constexpr const char* kLayer = "Characters";
constexpr const char* kController = "farm";
// The field is seen nearer than the street: the cast stands at 0.85 of its drawn size.
constexpr float kCastScale = 0.85f;
constexpr glm::vec2 kBodySize{1.5f, 2.6f};

std::string RigCharacter(foundation::CharactersName name) {
  std::string id(foundation::Name(name));
  for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

struct Facing {
  CharacterBlueprint* view = nullptr;
  engine::Rig* rig = nullptr;
  engine::Animator* animator = nullptr;
  characters::CharacterAnimatorEvents* events = nullptr;
};

Facing AddFacing(Object& root, foundation::CharactersName name, bool left) {
  Object& o = Child(root, left ? "Left" : "Right", {0.0f, 0.0f}, kCastScale);
  auto& rig = o.Add<engine::Rig>(
      engine::Rig::Settings{.rig = "cast", .character = RigCharacter(name), .facingLeft = left, .sortingLayer = kLayer, .order = 1});
  auto& animator = o.Add<engine::Animator>(engine::Animator::Settings{.controller = kController});
  auto& events = o.Add<characters::CharacterAnimatorEvents>();
  auto& view = o.Add<CharacterBlueprint>(CharacterBlueprint::Settings{
      .animator = animator,
      .skeleton = rig,
      .characterOreintation = left ? CharacterBlueprint::Orientation::Left : CharacterBlueprint::Orientation::Right,
      .characterName = name,
      .controller = kController});
  return {&view, &rig, &animator, &events};
}

// A tool the farmer carries: the object the holes and rocks know it by, shown while it is out. Its
// picture is in the front paw of each facing (see HeldTools).
template <class T>
T& Tool(Object& root, const char* name) {
  Object& o = Child(root, name, {0.0f, 0.0f});
  o.SetActive(false);
  return o.Add<T>();
}

// A held tool draws just behind the front paw, so the paw closes over its handle; until the paw is
// drawn, in front of the whole body.
constexpr int kInFrontOfBody = 30;
// The paw's middle, along its bone.
constexpr glm::vec2 kPaw{0.0f, -0.12f};

struct Grip {
  const char* sprite;
  glm::vec2 grip;  // where the paw holds the picture, from its pivot, in the picture's units
  float turn;     // degrees, counter-clockwise, from the arm hanging down
  float scale;
  bool upright = false;    // stays standing however the arm swings
  bool behindPaw = true;   // else in front of the whole body, as a thing held up before it
};

// Each tool's picture in both facings' paws: it swings with the arm through every stroke.
class HeldTools : public engine::Component {
 public:
  struct Held {
    std::function<bool()> out;
    bool upright = false;
    bool behindPaw = true;
    std::array<Ref<Object>, 2> inPaw{};
    std::array<Ref<engine::SpriteRenderer>, 2> picture{};
  };

  explicit HeldTools(std::array<engine::Ref<engine::Rig>, 2> rigs) : rigs(rigs) {}

  void Hold(std::function<bool()> out, const Grip& grip) {
    Held held{.out = std::move(out), .upright = grip.upright, .behindPaw = grip.behindPaw};
    for (int i = 0; i < 2; ++i) {
      engine::Rig* rig = rigs[static_cast<size_t>(i)].get();
      Object* paw = rig ? rig->Bone("hand_r") : nullptr;
      if (!paw) continue;
      Object& o = Child(*paw, std::string("Held ") + grip.sprite, kPaw, grip.scale);
      o.transform().SetLocalAngle(grip.turn);
      auto& picture = Picture(Child(o, "Picture", -grip.grip), std::string("farm/") + grip.sprite, kLayer, kInFrontOfBody);
      o.SetActive(false);
      held.inPaw[static_cast<size_t>(i)] = o;
      held.picture[static_cast<size_t>(i)] = picture;
    }
    tools.push_back(std::move(held));
  }

 private:
  void LateTick() override {
    for (Held& h : tools) {
      bool out = h.out && h.out();
      for (size_t i = 0; i < 2; ++i) {
        Object* o = h.inPaw[i].get();
        if (!o) continue;
        bool seen = out && Seen(i);
        if (o->activeSelf() != seen) o->SetActive(seen);
        if (!seen) continue;
        if (h.upright) Upright(*o);
        if (auto* picture = h.picture[i].get(); picture && h.behindPaw) BehindPaw(i, *picture);
      }
    }
  }

  // Turned so its up is the world's up, whichever way the paw is turned or mirrored.
  static void Upright(Object& o) {
    Object* paw = o.parent();
    if (!paw) return;
    glm::vec3 up = paw->transform().InverseTransformVector({0.0f, 1.0f, 0.0f});
    o.transform().SetLocalAngle(glm::degrees(std::atan2(-up.x, up.y)));
  }

  void BehindPaw(size_t facing, engine::SpriteRenderer& picture) {
    engine::Rig* rig = rigs[facing].get();
    engine::Slot* paw = rig ? rig->FindSlot("hand_r") : nullptr;
    auto* drawn = paw ? paw->object().Get<engine::SpriteRenderer>() : nullptr;
    if (drawn && picture.sortingOrder() != drawn->sortingOrder() - 1) picture.SetSortingOrder(drawn->sortingOrder() - 1);
  }

  bool Seen(size_t facing) {
    engine::Rig* rig = rigs[facing].get();
    engine::Slot* torso = rig ? rig->FindSlot("torso") : nullptr;
    return torso && torso->visible();
  }

  std::array<engine::Ref<engine::Rig>, 2> rigs;
  std::vector<Held> tools;
};

// Shown while its marker object is out.
std::function<bool()> WhileOut(engine::Component& tool) {
  engine::Ref<Object> o(tool.object());
  return [o] { return o && o->activeSelf(); };
}

}  // namespace

engine::Template FarmerView(foundation::CharactersName name) {
  return [name](Object& root) {
    root.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = kLayer, .sortingOrder = 10});
    Picture(Child(root, "Shadow", {0.0f, 0.02f}, 1.1f), "cast/shadow_soft", kLayer, 0);
    Facing right = AddFacing(root, name, false);
    Facing left = AddFacing(root, name, true);
    Object& pivot = Child(root, "Pivot", {0.0f, 1.2f});

    // The tractor under the farmer's seat, shown while ploughing; it turns with the farmer.
    Object& tractor = Child(root, "Tractor Body", {0.0f, 0.0f});
    Object& body = Child(tractor, "Body", {0.99f, 0.0f}, kCastScale);
    Picture(Child(body, "Plough", {-2.0f, 1.1f}), "farm/tractor_plough", kLayer, -3);
    Picture(body, "farm/tractor_body", kLayer, -2);
    Picture(Child(body, "Wheel Back", {-1.1f, 0.92f}), "farm/tractor_wheel_back", kLayer, -1);
    Picture(Child(body, "Front", {0.0f, 0.0f}), "farm/tractor_front", kLayer, 5);
    Picture(Child(body, "Wheel Front", {1.68f, 0.56f}), "farm/tractor_wheel_front", kLayer, 6);
    tractor.SetActive(false);

    auto& held = root.Add<HeldTools>(std::array<engine::Ref<engine::Rig>, 2>{*right.rig, *left.rig});
    auto& shovel = Tool<PlantingTool>(root, "Shovel");
    held.Hold(WhileOut(shovel), Grip{.sprite = "shovel", .grip = {0.0f, 0.0f}, .turn = 0.0f, .scale = 0.8f});
    auto& can = Tool<WateringCan>(root, "Watering Can");
    held.Hold(WhileOut(can), Grip{.sprite = "watering_can", .grip = {0.0f, 0.0f}, .turn = 0.0f, .scale = 0.9f});
    Object& barrowRoot = Child(root, "Wheelbarrow", {1.25f, 0.0f}, 0.8f);
    Picture(barrowRoot, "farm/wheelbarrow", kLayer, 6);
    std::vector<engine::Ref<Object>> slots;
    const glm::vec2 slotAt[] = {{-0.9f, 1.5f}, {-0.3f, 1.6f}, {0.3f, 1.6f}, {0.9f, 1.5f}};
    for (int i = 0; i < 4; ++i) slots.emplace_back(Child(barrowRoot, "Slot " + std::to_string(i + 1), slotAt[i], 0.7f));
    Picture(Child(barrowRoot, "Front", {0.0f, 0.0f}), "farm/wheelbarrow_front", kLayer, 8);
    engine::Template picked = [](Object& o) { Picture(o, "farm/carrot_picked", kLayer, 7); };
    auto& barrow = barrowRoot.Add<GardenWheelbarrow>(GardenWheelbarrow::Settings{.points = std::move(slots), .plantTemplate = picked});
    barrowRoot.SetActive(false);

    // Scowlox holds the scarecrow up; the zone round its feet keeps a plant beside the farmer safe.
    engine::Object* zone = nullptr;
    if (name == foundation::CharactersName::Scowlox) {
      Object& z = Child(root, "Save Zone", {0.0f, 0.0f});
      Picture(Child(z, "Ground", {0.0f, 0.05f}, 0.8f), "farm/save_zone", kLayer, -4);
      z.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {4.0f, 1.6f}, .offset = {0.0f, 0.2f}, .isTrigger = true});
      z.Add<Scarecrow>();
      z.SetActive(false);
      held.Hold([zoneOut = Ref<Object>(z)] { return zoneOut && zoneOut->activeSelf(); },
                Grip{.sprite = "scarecrow", .grip = {0.0f, 0.6f}, .turn = 0.0f, .scale = 0.5f, .upright = true, .behindPaw = false});
      zone = &z;
    }
    // Tibbet's guard is the hammer: it is out for as long as the plants are defended.
    if (name == foundation::CharactersName::Tibbet) {
      auto& hammer = Tool<FarmTool>(root, "Hammer");
      held.Hold(WhileOut(hammer), Grip{.sprite = "hammer", .grip = {0.0f, 0.0f}, .turn = -70.0f, .scale = 0.85f});
      zone = &hammer.object();
    }

    auto& control = root.Add<FarmersAnimationController>(
        FarmersAnimationController::Settings{.leftAnimator = *left.animator, .rightAnimator = *right.animator});
    Object& clips = Child(root, "Clips", {0.0f, 0.0f});
    auto& clock = clips.Add<engine::Armature>(engine::Armature::Settings{.clips = kController});
    root.Add<FarmerAnimator>(minigames::CharacterAnimator::Settings{
        .animations = {{minigames::FarmAnimation::Idle, "idle"},
                       {minigames::FarmAnimation::Walking, "walk"},
                       {minigames::FarmAnimation::ShovelCleanHole, "dig"},
                       {minigames::FarmAnimation::WaterPlants, "water"},
                       {minigames::FarmAnimation::PullVegetables, "pick"},
                       {minigames::FarmAnimation::RidingTractor, "tractor_ride"}},
        .animationType = minigames::AnimationType::Armature,
        .armature = clock});
    root.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = kBodySize, .offset = {0.0f, kBodySize.y * 0.5f}, .isTrigger = true});
    root.Add<FarmerPippadooMultiViewCharacterBlueprint>(
        characters::MultiViewCharacterBlueprint::Settings{
            .view = CharacterBlueprint::Settings{.characterOreintation = CharacterBlueprint::Orientation::Right, .characterName = name,
                                                 .controller = kController},
            .bluePrints = {*right.view, *left.view}},
        control);
    root.Add<FarmerMovement>();
    root.Add<Tractor>();
    root.Add<Farmer>(Farmer::Settings{
        .characterBlueprint = *root.Get<FarmerPippadooMultiViewCharacterBlueprint>(),
        .animationController = control,
        .seedTemplate = [](Object& o) { o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sortingLayer = kLayer}); },
        .seedPosition = {0.0f, 0.6f, 0.0f},
        .saveZone = zone ? engine::Ref<Object>(*zone) : engine::Ref<Object>(),
        .wateringCan = can,
        .plantingTool = shovel,
        .pivot = pivot,
        .gardenWheelbarrow = barrow,
        .leftEvents = *left.events,
        .rightEvents = *right.events});
    // The seed bag is in the paw for the whole sowing.
    held.Hold([f = Ref<Farmer>(*root.Get<Farmer>())] { return f && f->farmStageValue() == FarmStage::Plant; },
              Grip{.sprite = "seed_bag", .grip = {0.0f, 0.45f}, .turn = 0.0f, .scale = 0.8f});
  };
}

}  // namespace farm
