#include "economy/book/town_building_rewards_manager.h"

#include <memory>

#include "economy/book/reward_book_controller.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "town/buildings/game_building.h"
#include "town/camera/camera_controller.h"

namespace economy {
namespace {

using foundation::BuildingName;

engine::Ref<TownBuildingRewardsManager> current;

/// The anchored position that puts an interface element on a point of the screen, in its parent.
glm::vec2 AnchoredAt(engine::RectTransform& rect, glm::vec2 screen) {
  engine::Object* parent = rect.object().parent();
  auto* parentRect = parent ? parent->Get<engine::RectTransform>() : nullptr;
  if (!parentRect) return screen;
  // An overlay canvas stands in logical screen pixels.
  glm::vec3 local = parent->transform().InverseTransformPoint({screen, 0.0f});
  return glm::vec2(local) - parentRect->rect().centre();
}

glm::vec2 ScreenPoint(glm::vec3 world) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

/// Moves an interface element to a point of the screen; x and y may take their own time and ease.
engine::Tween MoveOnScreen(engine::RectTransform& rect, glm::vec2 screen, float seconds) {
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  glm::vec2 to = AnchoredAt(rect, screen);
  engine::RectTransform* r = &rect;
  return engine::tween::To(
      rect, [r] { return r->anchoredPosition(); }, [r](glm::vec2 p) { r->SetAnchoredPosition(p); }, to, seconds);
}

}  // namespace

void TownBuildingRewardsManager::Construct(foundation::SaveSystem& save) { saveSystem = save; }

TownBuildingRewardsManager* TownBuildingRewardsManager::Instance() {
  if (!current) {
    engine::log::Error("TownBuildingRewardsManager instance is null!!");
    return nullptr;
  }
  return current.get();
}

void TownBuildingRewardsManager::OnCreated() { current = *this; }

void TownBuildingRewardsManager::OnDestroyed() {
  if (current.get() == this) current = engine::Ref<TownBuildingRewardsManager>();
}

void TownBuildingRewardsManager::OnSceneStart() {
  InitRewards();
  BuildingName last = saveSystem->userData.gameData.gameBuilding;
  for (const auto& building : settings.gameBuildings) {
    if (building && building->buildName() == last && settings.cameraController) {
      settings.cameraController->ScrollTo(building->transform().position().x, 0.0f);
      break;
    }
  }
  if (saveSystem->rewardsData.numberOfUnlocked > 0 && settings.rewardBook) {
    engine::tween::DelayedCall(kOpenBookDelay, [this] {
      if (settings.rewardBook) settings.rewardBook->SetActive(true, RewardBookController::kFadeSeconds, false);
    });
  }
}

void TownBuildingRewardsManager::InitRewards() {
  rewards.clear();
  for (const auto& building : settings.gameBuildings) {
    if (!building) continue;
    BuildingName name = building->buildName();
    auto& byId = rewards[name];
    for (TownReward* reward : building->object().GetAllInChildren<TownReward>(true)) {
      byId[reward->Id()] = *reward;
      bool taken = saveSystem->rewardsData.GetRewardState(name, reward->Id()) == foundation::RewardState::TAKEN;
      reward->SetActive(taken);
    }
  }
}

TownReward* TownBuildingRewardsManager::Find(BuildingName building, const std::string& id) const {
  auto b = rewards.find(building);
  if (b == rewards.end()) return nullptr;
  auto r = b->second.find(id);
  return r == b->second.end() ? nullptr : r->second.get();
}

void TownBuildingRewardsManager::ActiviateReward(BuildingName building, const std::string& id, engine::Object& rewardBookReward,
                                                 std::function<void()> onComplete, engine::Object* giftboxReward,
                                                 GameReward* groupReward) {
  auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
  auto finish = [done] {
    if (*done) (*done)();
  };
  if (rewards.find(building) == rewards.end()) {
    engine::log::Error("no town rewards found for building {}", foundation::Name(building));
    finish();
    return;
  }
  TownReward* target = Find(building, id);
  if (!target) {
    engine::log::Error("No town reward found inside building {}that has the id {}", foundation::Name(building), id);
    finish();
    return;
  }
  auto* cell = rewardBookReward.Get<engine::RectTransform>();
  if (!cell || !settings.cameraController) {
    target->Show(kPopSeconds, finish);
    return;
  }

  engine::Ref<TownReward> reward = *target;
  engine::Ref<engine::Object> gift = giftboxReward ? engine::Ref<engine::Object>(*giftboxReward) : engine::Ref<engine::Object>{};
  GameReward giftCopy = groupReward ? *groupReward : GameReward{};
  bool withGift = giftboxReward && groupReward && !groupReward->RewardSprite().empty();

  // The cell comes to the middle of the screen, growing, while the street waits a moment.
  engine::Camera* camera = engine::Camera::main();
  glm::vec2 middle = camera ? ScreenPoint(camera->transform().position()) : glm::vec2(0.0f);
  engine::Ref<engine::RectTransform> cellRef = *cell;
  MoveOnScreen(*cell, middle, kCellToMiddleSeconds).OnComplete([cellRef] {
    if (cellRef) cellRef->object().SetActive(true);
  });
  engine::tween::ScaleTo(cell->transform(), glm::vec3(kCellGrowScale, kCellGrowScale, 1.0f), kCellToMiddleSeconds);

  auto landed = [this, building, cellRef, reward, gift, giftCopy, withGift, finish] {
    if (cellRef) {
      cellRef->object().SetActive(false);
      cellRef->transform().SetLocalScale(1.0f);
    }
    if (!reward) {
      finish();
      return;
    }
    reward->Show(kPopSeconds, [this, building, reward, gift, giftCopy, withGift, finish] {
      if (!withGift || !gift || !reward) {
        finish();
        return;
      }
      engine::tween::DelayedCall(kGiftDelay, [this, building, gift, giftCopy, finish] {
        if (!gift) {
          finish();
          return;
        }
        DeliverGift(building, *gift, giftCopy, finish);
      });
    });
  };
  auto flyIn = [cellRef, reward, landed] {
    if (!cellRef || !reward) {
      landed();
      return;
    }
    engine::tween::ScaleTo(cellRef->transform(), glm::vec3(0.0f, 0.0f, 1.0f), kCellShrinkSeconds);
    MoveOnScreen(*cellRef, ScreenPoint(reward->SpriteTransform().transform().position()), kCellFlySeconds).OnComplete(landed);
  };
  engine::tween::DelayedCall(kCameraStartDelay, [this, reward, flyIn] {
    if (!reward || !settings.cameraController) {
      flyIn();
      return;
    }
    settings.cameraController->ScrollTo(reward->transform().position().x, kCameraSeconds, flyIn, true);
  });
}

void TownBuildingRewardsManager::DeliverGift(BuildingName building, engine::Object& giftboxReward, GameReward gift,
                                             std::function<void()> onComplete) {
  giftboxReward.SetActive(false);
  TownReward* target = Find(building, gift.Id());
  if (!target) {
    engine::log::Error("No town reward found inside building {}that has the id {}", foundation::Name(building), gift.Id());
    if (onComplete) onComplete();
    return;
  }
  target->Show(kPopSeconds, std::move(onComplete));
}

}  // namespace economy
