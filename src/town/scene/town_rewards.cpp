#include "town/scene/town_rewards.h"

#include <array>
#include <string>
#include <vector>

#include "foundation/scene/scene_pieces.h"
#include "town/scene/street_backdrop.h"
#include "economy/book/reward_book_view.h"
#include "economy/book/town_building_rewards_manager.h"
#include "economy/book/town_reward.h"
#include "economy/gift/gift_box_animation_control.h"
#include "economy/rewards/building_rewards.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "town/buildings/game_building.h"
#include "characters/camera/camera_controller.h"

namespace town {

using foundation::AddSprite;

namespace {

using engine::Object;
using engine::Ref;

/// Where a decoration of a building's book stands, from the building's foot, and how large.
struct Place {
  glm::vec2 at;
  float scale;
  const char* layer;
  int order;
};
// Each group's rewards stand along the kerb on one side of the door; its gift, larger, at the
// building's corner.
constexpr std::array<Place, 3> kRewardPlaces = {{
    {{-1.85f, kPropLine - kBackWalkTop}, 0.5f, "Props", 2},
    {{-1.35f, kPropLine - kBackWalkTop}, 0.5f, "Props", 3},
    {{-0.85f, kPropLine - kBackWalkTop}, 0.5f, "Props", 4},
}};
constexpr Place kGiftPlace{{-2.6f, -0.1f}, 0.4f, "Buildings", 3};
constexpr const char* kTapSound = "pop";
// The town's gift box opens in the middle of the screen, wherever the street is.
constexpr glm::vec3 kGiftBoxOnScreen{0.0f, -1.6f, 10.0f};
constexpr float kGiftBoxScale = 1.4f;

Place Mirrored(Place p, bool right) {
  if (right) p.at.x = -p.at.x;
  return p;
}

void AddDecoration(engine::Scene& s, Object& building, economy::GameReward& reward, Place place) {
  Object& o = AddSprite(s, &building, "Reward " + reward.Id(), reward.RewardSprite(), place.layer, place.order, place.at);
  o.transform().SetLocalScale(place.scale);
  glm::vec2 min, max;
  engine::BoxCollider2D::Settings box{.isTrigger = true};
  if (o.Get<engine::SpriteRenderer>()->LocalBounds(min, max)) {
    box.size = max - min;
    box.offset = (min + max) * 0.5f;
  }
  auto& collider = o.Add<engine::BoxCollider2D>(box);
  o.Add<economy::TownReward>(
      economy::TownReward::Settings{.id = reward.Id(), .boxCollider2D = collider, .clip = kTapSound});
}

/// Every reward of the building's book and every gift with a picture, in its place.
void AddDecorations(engine::Scene& s, town::GameBuilding& building, economy::BuildingRewards& book) {
  for (size_t g = 0; g < book.groupRewards.size(); ++g) {
    economy::GroupRewards& group = book.groupRewards[g];
    // Odd groups go to the right of the door; a third group would stand in front of the first.
    bool right = g % 2 == 1;
    float back = static_cast<float>(g / 2) * 0.2f;
    for (size_t r = 0; r < group.gameRewards.size(); ++r) {
      Place p = Mirrored(kRewardPlaces[r % kRewardPlaces.size()], right);
      p.at.y -= back;
      AddDecoration(s, building.object(), group.gameRewards[r], p);
    }
    if (!group.groupReward.RewardSprite().empty()) AddDecoration(s, building.object(), group.groupReward, Mirrored(kGiftPlace, right));
  }
}

}  // namespace

Object& AddTownRewards(engine::Scene& s, Object& hudCanvas, Ref<town::GameCurrencyPanel> panel, town::CameraController& camera) {
  std::vector<Ref<town::GameBuilding>> buildings;
  auto books = economy::BuildingRewards::LoadAll();
  for (town::GameBuilding* building : s.FindObjectsOfType<town::GameBuilding>(true)) {
    buildings.emplace_back(*building);
    for (auto& book : books) {
      if (book->buildingName == building->buildName()) AddDecorations(s, *building, *book);
    }
  }
  economy::RewardBookView view = economy::MakeRewardBook(hudCanvas, panel);

  auto& box = economy::MakeGiftBox(s, &camera.object(), economy::GiftBoxPlacement{.sortingLayer = "UI", .sortingOrder = 10},
                                   "TownGiftBox");
  box.transform().SetLocalPosition(kGiftBoxOnScreen);
  box.transform().SetLocalScale(kGiftBoxScale);
  box.object().SetActive(false);
  Object& holder = AddSprite(s, nullptr, "GiftPrizePlaceHolder", "ui/gift_box_closed", "UI", 30, {0.0f, 0.0f});
  holder.SetActive(false);

  s.Create("Town Rewards")
      .Add<economy::TownBuildingRewardsManager>(economy::TownBuildingRewardsManager::Settings{.gameBuildings = buildings,
                                                                                           .rewardBook = view.book,
                                                                                           .cameraController = camera,
                                                                                           .giftBoxAnimationControl = box,
                                                                                           .giftPrizePlaceHolder = holder});
  return view.button->object();
}

}  // namespace town
