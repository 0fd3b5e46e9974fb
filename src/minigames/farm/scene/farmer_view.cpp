#include <cctype>
#include <string>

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
  return {&view, &animator, &events};
}

// A tool hangs from the farmer's middle, its picture at the hand, so mirroring it moves it to the other hand.
template <class T>
T& Tool(Object& root, const char* name, const char* sprite, glm::vec2 hand, float scale, int order) {
  Object& o = Child(root, name, {0.0f, 0.0f});
  Picture(Child(o, "Picture", hand, scale), std::string("farm/") + sprite, kLayer, order);
  o.SetActive(false);
  return o.Add<T>();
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

    auto& shovel = Tool<PlantingTool>(root, "Shovel", "shovel", {0.5f, 0.8f}, 0.7f, 4);
    auto& can = Tool<WateringCan>(root, "Watering Can", "watering_can", {0.6f, 0.75f}, 0.8f, 4);
    Object& barrowRoot = Child(root, "Wheelbarrow", {1.25f, 0.0f}, 0.8f);
    Picture(barrowRoot, "farm/wheelbarrow", kLayer, 6);
    std::vector<engine::Ref<Object>> slots;
    const glm::vec2 slotAt[] = {{-0.9f, 1.5f}, {-0.3f, 1.6f}, {0.3f, 1.6f}, {0.9f, 1.5f}};
    for (int i = 0; i < 4; ++i) slots.emplace_back(Child(barrowRoot, "Slot " + std::to_string(i + 1), slotAt[i], 0.7f));
    Picture(Child(barrowRoot, "Front", {0.0f, 0.0f}), "farm/wheelbarrow_front", kLayer, 8);
    engine::Template picked = [](Object& o) { Picture(o, "farm/carrot_picked", kLayer, 7); };
    auto& barrow = barrowRoot.Add<GardenWheelbarrow>(GardenWheelbarrow::Settings{.points = std::move(slots), .plantTemplate = picked});
    barrowRoot.SetActive(false);

    // Scowlox carries the scarecrow; the zone under it keeps a plant beside the farmer safe.
    engine::Object* zone = nullptr;
    if (name == foundation::CharactersName::Scowlox) {
      Object& z = Child(root, "Save Zone", {0.0f, 0.0f});
      Picture(Child(z, "Ground", {0.0f, 0.05f}, 0.8f), "farm/save_zone", kLayer, -4);
      Picture(Child(z, "Scarecrow", {0.75f, 0.0f}, 0.7f), "farm/scarecrow", kLayer, 3);
      z.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {4.0f, 1.6f}, .offset = {0.0f, 0.2f}, .isTrigger = true});
      z.Add<Scarecrow>();
      z.SetActive(false);
      zone = &z;
    }
    if (name == foundation::CharactersName::Tibbet) {
      Tool<FarmTool>(root, "Hammer", "hammer", {0.6f, 0.9f}, 0.8f, 4).object().SetActive(false);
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
  };
}

}  // namespace farm
