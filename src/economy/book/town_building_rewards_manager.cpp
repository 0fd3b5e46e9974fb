/*
 * Links the saved reward states to the decorations in the street and plays the deliveries between
 * book and town. At scene start InitRewards indexes the decorations by building and id, and shows
 * those already taken. ActiviateReward then runs one delivery as a chain of tweens and delayed
 * calls: the cell flies to its decoration, and a group's gift may follow through DeliverGift and
 * CarryGift. Each link starts the next from its completion callback, so the objects involved are
 * held as references and checked again at later steps. Construct must supply the save system
 * before the scene starts.
 */
#include "economy/book/town_building_rewards_manager.h"

#include <memory>

#include "economy/book/reward_book_controller.h"
#include "economy/gift/gift_box_animation_control.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "town/buildings/game_building.h"
#include "characters/camera/camera_controller.h"

namespace economy {
namespace {

using foundation::BuildingName;

// The instance that Instance() hands out, set in OnCreated and cleared in OnDestroyed.
engine::Ref<TownBuildingRewardsManager> current;

/// The anchored position that puts an interface element on a point of the screen, in its parent.
glm::vec2 AnchoredAt(engine::RectTransform& rect, glm::vec2 screen) {
  engine::Object* parent = rect.object().parent();
  auto* parentRect = parent ? parent->Get<engine::RectTransform>() : nullptr;
  // With no parent rect there is nothing to convert into, so the screen point is used as it is.
  if (!parentRect) return screen;
  // An overlay canvas stands in logical screen pixels.
  glm::vec3 local = parent->transform().InverseTransformPoint({screen, 0.0f});
  // Measured from the centre of the parent's rect, so the result is right only for an element
  // anchored at (0.5, 0.5); callers set those anchors first. A local point of (300, 100) in a
  // parent centred on (50, 0) gives (250, 100).
  return glm::vec2(local) - parentRect->rect().centre();
}

// Without a main camera the world x and y stand in for the screen point.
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
  // Clears the slot only if it still holds this manager, so a newer one that registered before
  // this one was destroyed stays current.
  if (current.get() == this) current = engine::Ref<TownBuildingRewardsManager>();
}

void TownBuildingRewardsManager::OnSceneStart() {
  // Has to come before the book can open, because deliveries look their decorations up in the
  // index built here.
  InitRewards();
  BuildingName last = saveSystem->userData.gameData.gameBuilding;
  for (const auto& building : settings.gameBuildings) {
    if (building && building->buildName() == last && settings.cameraController) {
      // Zero seconds puts the camera at the last played building at once, with no visible scroll.
      // The first match wins.
      settings.cameraController->ScrollTo(building->transform().position().x, 0.0f);
      break;
    }
  }
  if (saveSystem->rewardsData.numberOfUnlocked > 0 && settings.rewardBook) {
    engine::tween::DelayedCall(kOpenBookDelay, [this] {
      // The book is checked again because it may have gone during the half second's wait.
      if (settings.rewardBook) settings.rewardBook->SetActive(true, RewardBookController::kFadeSeconds, false);
    });
  }
}

void TownBuildingRewardsManager::InitRewards() {
  // Starting from an empty index lets this run again without keeping old entries.
  rewards.clear();
  for (const auto& building : settings.gameBuildings) {
    if (!building) continue;
    BuildingName name = building->buildName();
    // Creates the entry even for a building with no decorations, so ActiviateReward can tell an
    // unknown building from an unknown id.
    auto& byId = rewards[name];
    for (TownReward* reward : building->object().GetAllInChildren<TownReward>(true)) {
      // If two decorations in a building share an id, the later one replaces the earlier in the
      // index, and Find returns that one.
      byId[reward->Id()] = *reward;
      // An unlocked reward that hasn't been taken stays hidden in the street until its delivery
      // shows it.
      bool taken = saveSystem->rewardsData.GetRewardState(name, reward->Id()) == foundation::RewardState::TAKEN;
      reward->SetActive(taken);
    }
  }
}

// Uses find rather than the index operator, so a lookup never adds an empty entry that would pass
// for a known building.
TownReward* TownBuildingRewardsManager::Find(BuildingName building, const std::string& id) const {
  auto b = rewards.find(building);
  if (b == rewards.end()) return nullptr;
  auto r = b->second.find(id);
  return r == b->second.end() ? nullptr : r->second.get();
}

void TownBuildingRewardsManager::ActiviateReward(BuildingName building, const std::string& id, engine::Object& rewardBookReward,
                                                 std::function<void()> onComplete, engine::Object* giftboxReward,
                                                 GameReward* groupReward) {
  // The callback is held in shared storage because finish is copied into several of the steps
  // below; all the copies call the same one.
  auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
  auto finish = [done] {
    if (*done) (*done)();
  };
  if (rewards.find(building) == rewards.end()) {
    engine::log::Error("no town rewards found for building {}", foundation::Name(building));
    // A failed lookup still reports completion, so the caller isn't left waiting for a delivery
    // that won't happen.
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
    // With no interface rect to fly or no camera to scroll, the decoration pops up where it
    // stands.
    target->Show(kPopSeconds, finish);
    return;
  }

  engine::Ref<TownReward> reward = *target;
  engine::Ref<engine::Object> gift = giftboxReward ? engine::Ref<engine::Object>(*giftboxReward) : engine::Ref<engine::Object>{};
  // Copied by value because the gift is needed seconds after this call returns, when the caller's
  // object may be gone.
  GameReward giftCopy = groupReward ? *groupReward : GameReward{};
  bool withGift = giftboxReward && groupReward && !groupReward->RewardSprite().empty();

  // The cell comes to the middle of the screen, growing, while the street waits a moment.
  engine::Camera* camera = engine::Camera::main();
  // The camera's own position projects to the middle of its view.
  glm::vec2 middle = camera ? ScreenPoint(camera->transform().position()) : glm::vec2(0.0f);
  engine::Ref<engine::RectTransform> cellRef = *cell;
  MoveOnScreen(*cell, middle, kCellToMiddleSeconds).OnComplete([cellRef] {
    if (cellRef) cellRef->object().SetActive(true);
  });
  engine::tween::ScaleTo(cell->transform(), glm::vec3(kCellGrowScale, kCellGrowScale, 1.0f), kCellToMiddleSeconds);

  // Runs when the flight ends, or at once if the cell or the decoration has gone. The cell is
  // hidden before its scale returns to 1, so it doesn't flash at full size over the decoration.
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
    // The shrink takes 0.74 seconds and the flight 0.75, so it is over before landed resets the
    // scale. A longer shrink would go on changing the scale after that reset.
    engine::tween::ScaleTo(cellRef->transform(), glm::vec3(0.0f, 0.0f, 1.0f), kCellShrinkSeconds);
    // The decoration's screen point is worked out here, after the scroll, because moving the
    // camera changes it.
    MoveOnScreen(*cellRef, ScreenPoint(reward->SpriteTransform().transform().position()), kCellFlySeconds).OnComplete(landed);
  };
  // The cell reaches the middle at 0.5 seconds and waits there until the camera starts at 1.0.
  // With the scroll ending at 1.75, the cell lands at 2.5, the pop ends at 3.5 and a gift sets off
  // at 4.0.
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
  auto finish = [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  };
  TownReward* target = Find(building, gift.Id());
  if (!target) {
    engine::log::Error("No town reward found inside building {}that has the id {}", foundation::Name(building), gift.Id());
    // The gift box is hidden on this path too, so it doesn't stay on the screen.
    giftboxReward.SetActive(false);
    finish();
    return;
  }
  GiftBoxAnimationControl* box = settings.giftBoxAnimationControl.get();
  auto* rect = giftboxReward.Get<engine::RectTransform>();
  RewardBookController* book = settings.rewardBook.get();
  if (!box || !rect || !book || !book->parts().giftCurvePositionWhenGoingToBox) {
    // No box to open here: the gift goes straight to its place.
    giftboxReward.SetActive(false);
    target->Show(kPopSeconds, finish);
    return;
  }

  // The book's gift box flies in an arc into the town's box: up to the arc's top, then down.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // The mark is on the interface canvas, so its position is already in screen pixels; the town's
  // box is in the world and goes through the camera.
  glm::vec2 top = AnchoredAt(*rect, glm::vec2(book->parts().giftCurvePositionWhenGoingToBox->transform().position()));
  glm::vec2 into = AnchoredAt(*rect, ScreenPoint(box->transform().position()));
  engine::RectTransform* r = rect;
  auto getY = [r] { return r->anchoredPosition().y; };
  // Each setter writes one axis and reads the other back, which lets the y and x tweens run
  // together without undoing each other.
  auto setY = [r](float y) { r->SetAnchoredPosition({r->anchoredPosition().x, y}); };
  auto getX = [r] { return r->anchoredPosition().x; };
  auto setX = [r](float x) { r->SetAnchoredPosition({x, r->anchoredPosition().y}); };
  engine::tween::Sequence()
      .Append(engine::tween::To(*rect, getY, setY, top.y, kArcHalfSeconds).Ease(engine::Ease::OutSine))
      .Append(engine::tween::To(*rect, getY, setY, into.y, kArcHalfSeconds).Ease(engine::Ease::InSine));

  engine::Ref<engine::Object> flying = giftboxReward;
  engine::Ref<GiftBoxAnimationControl> townBox = *box;
  engine::Ref<TownReward> place = *target;
  // The sideways move lasts 1.01 seconds against 1.0 for the rise and fall together, so its
  // completion marks the end of the whole arc.
  engine::tween::To(*rect, getX, setX, into.x, kArcSideSeconds).OnComplete([this, flying, townBox, place, gift, finish] {
    if (flying) flying->SetActive(false);
    if (!townBox || !place) {
      finish();
      return;
    }
    townBox->object().SetActive(true);
    engine::tween::DelayedCall(kBoxOpenDelay, [this, townBox, place, gift, finish] {
      if (!townBox || !place) {
        finish();
        return;
      }
      // Heard once for this gift: a later gift adds its own.
      auto heard = std::make_shared<engine::ListenerId>(0);
      *heard = townBox->onRewardGiven.Add(*this, [this, townBox, place, gift, finish, heard] {
        if (townBox) townBox->onRewardGiven.Remove(*heard);
        CarryGift(townBox, place, gift, finish);
      });
      // Opened only after the listener is in place, so the event can't be missed.
      townBox->OpenGiftBox(gift.RewardSprite());
    });
  });
}

void TownBuildingRewardsManager::CarryGift(engine::Ref<GiftBoxAnimationControl> box, engine::Ref<TownReward> target,
                                           const GameReward& gift, std::function<void()> onComplete) {
  engine::Object* holder = settings.giftPrizePlaceHolder.get();
  engine::SpriteRenderer* revealed = box ? box->rewardSpriteRenderer() : nullptr;
  // If a part of the carrying act is missing, the box is hidden and the decoration, if there is
  // one, pops up directly.
  if (!box || !target || !holder || !revealed) {
    if (box) box->object().SetActive(false);
    if (target) target->Show(kPopSeconds, onComplete);
    else if (onComplete) onComplete();
    return;
  }
  if (auto* picture = holder->Get<engine::SpriteRenderer>()) picture->SetSprite(gift.RewardSprite());
  // The holder takes over the revealed picture's sprite, place and size before the box is hidden,
  // so the swap doesn't show. A world scale is written as a local one, which matches when the
  // holder's parent is unscaled.
  holder->transform().SetPosition(revealed->transform().position());
  holder->transform().SetLocalScale(revealed->transform().lossyScale());
  holder->SetActive(true);
  box->object().SetActive(false);

  engine::Object& aim = target->SpriteTransform();
  if (settings.cameraController) settings.cameraController->ScrollTo(aim.transform().position().x, kCameraSeconds);
  // Read before Show, which sets the decoration's scale to zero.
  glm::vec3 full = aim.transform().lossyScale();
  engine::tween::MoveTo(holder->transform(), aim.transform().position(), kPlaceholderFlySeconds);
  engine::Ref<engine::Object> carried = *holder;
  // At 0.76 seconds the shrink just outlasts the 0.75 second flight, so the growth starts on the
  // spot. A decoration of scale 0.8 has the picture shrink to 0.4, then grow back to 0.8.
  engine::tween::ScaleTo(holder->transform(), full * 0.5f, kPlaceholderHalfSeconds).OnComplete([carried, full, box, target, onComplete] {
    if (!carried) return;
    engine::tween::ScaleTo(carried->transform(), full, kPlaceholderFullSeconds)
        .Ease(engine::Ease::InOutBack)
        .OnComplete([carried, box, target, onComplete] {
          if (carried) carried->SetActive(false);
          if (!target) {
            if (box) box->ResetGiftBox();
            if (onComplete) onComplete();
            return;
          }
          // The carried picture has already grown to full size, so the decoration replaces it with
          // no pop of its own. The box is reset once the decoration stands.
          target->Show(0.0f, [box, onComplete] {
            if (box) box->ResetGiftBox();
            if (onComplete) onComplete();
          });
        });
  });
}

}  // namespace economy
