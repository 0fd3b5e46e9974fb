/*
 * Flies the rescue as a chain of tweens, each starting the next step when it completes. Friends
 * are fetched one at a time by ladder; then one unbroken run goes to the shore, up again, to the
 * water and on to the fires. helicopterState guards the taps: a new target is accepted only in
 * Avariable, and a tap on the helicopter counts only in ReadyToTap. CharacterHelper starts the run
 * to the shore and the flight out, and hears of progress through the events.
 */
#include "minigames/firestation/helicopter/helicopter.h"

#include "engine/animation/armature.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/firestation/helicopter/not_saving_character_helicopter.h"
#include "minigames/firestation/helicopter/rescue_pieces.h"
#include "minigames/firestation/runner/runner_camera.h"

namespace firestation {

namespace tween = engine::tween;

void Helicopter::OnSceneStart() {
  InitCharacterSortingLayer();
  // Older sounds are stopped before the rotor and the background start, or these would be cut off
  // as well.
  FirestationRunner::StopAllSounds();
  FirestationRunner::PlaySound("Helicopter", 0.0f, true);
  FirestationRunner::PlayAmbientMusic("HelicopterBGNoises");
  tween::DelayedCall(kDressAfter, [this] {
    if (engine::Object* pilot = Pilot()) SetCharacterClothes(*pilot, "Firestation");
  });
}

engine::Object* Helicopter::Pilot() const {
  if (!settings.characterPositioner || settings.characterPositioner->childCount() == 0) return nullptr;
  return &settings.characterPositioner->child(0);
}

void Helicopter::InitCharacterSortingLayer() {
  engine::Object* pilot = Pilot();
  if (!pilot) return;
  for (auto* sprite : pilot->GetAllInChildren<engine::SpriteRenderer>(true)) {
    // Every sprite gets the same lift, so the pilot's parts keep their order among themselves. A
    // second call would lift them another 50.
    sprite->SetSortingOrder(sprite->sortingOrder() + kPilotOrderLift);
    sprite->SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
  }
}

void Helicopter::SetCharacterClothes(engine::Object& character, const std::string& label) { WearLabel(character, label); }

void Helicopter::MoveToCharacter(NotSavingCharacterHelicopter& character, float x) {
  if (helicopterState != HelicopterState::Avariable) return;
  characterHelicopter = character;
  helicopterState = HelicopterState::NotAvariable;
  // With an offset of 0.3 and a friend at x -1.2, the helicopter stops at -0.9, and a ladder
  // hanging 0.3 to its left is then right over the friend.
  tween::MoveX(transform(), x + settings.XHelicopterOffset, kFlySeconds).OnComplete([this] { MoveLadderDown(); });
}

void Helicopter::MoveLadderDown() {
  tween::LocalMoveY(settings.ladder->transform(), kLadderDownY, kLadderSeconds).OnComplete([this] {
    if (auto* character = characterHelicopter.get()) {
      character->SetActive(false);
      // As a child of the ladder, the friend rides up with it.
      character->object().SetParent(settings.ladder.get());
    }
    MoveLadderUp();
  });
}

void Helicopter::MoveLadderUp() {
  tween::LocalMoveY(settings.ladder->transform(), kLadderUpY, kLadderSeconds).OnComplete([this] {
    if (auto* character = characterHelicopter.get()) {
      // For the last friend this event already starts the flight to the shore, before the friend
      // is added to the list below. That works because DropOff reads the list only after the
      // flight and the landing, about six seconds later.
      SaveCharacter(*character);
      // Moved from the ladder to the helicopter, so that switching the ladder off later does not
      // affect the friend.
      character->object().SetParent(&object());
      characters.emplace_back(*character);
      character->object().SetActive(false);
    }
    helicopterState = HelicopterState::Avariable;
  });
}

// The flight uses the local x of the point, so the point and the helicopter must share a parent.
// The same holds for the water, fire and out points.
void Helicopter::MoveToSafetyPoint() {
  tween::LocalMoveX(transform(), settings.safetyPoint->transform().localPosition().x, kToShoreSeconds).OnComplete([this] {
    // The height is noted just before landing, in world space, because MoveToSky climbs back with
    // a world move.
    ySkyPosition = transform().position().y;
    tween::LocalMoveY(transform(), settings.islandYPosition, kLandSeconds).OnComplete([this] { StartRoutine(DropOff()); });
  });
  if (runnerCamera) runnerCamera->SetTarget(&transform(), kCameraSpeed);
}

// Friend number i in rescue order goes to seat number i, one each second. A friend without a seat
// is passed over but still takes a second.
engine::Routine Helicopter::DropOff() {
  for (size_t i = 0; i < characters.size(); ++i) {
    co_await engine::Seconds(kDropOffGap);
    if (i < settings.points.size() && settings.points[i] && characters[i]) characters[i]->GoToSafetyPoint(*settings.points[i]);
  }
  MoveToSky();
}

void Helicopter::MoveToSky() {
  tween::MoveY(transform(), ySkyPosition, kLandSeconds).OnComplete([this] {
    if (settings.ladder) settings.ladder->SetActive(false);
    // FlipHelicopter ends by negating the offset, so -0.8 set here becomes 0.8. From then on the
    // helicopter stops to the right of its target.
    settings.XHelicopterOffset = -kFlippedOffset;
    FlipHelicopter();
    MoveToWater();
  });
}

void Helicopter::FlipHelicopter() {
  if (settings.crewPositioner && settings.crewOtherPositioner) {
    // The crew is moved separately because mirroring the body does not reach it.
    settings.crewPositioner->transform().SetPosition(settings.crewOtherPositioner->transform().position());
    settings.crewPositioner->transform().SetLocalScale(settings.crewOtherPositioner->transform().localScale());
  }
  if (settings.armatureComponent) {
    engine::Transform& body = settings.armatureComponent->transform();
    glm::vec3 s = body.localScale();
    body.SetLocalScale({-s.x, s.y, s.z});
  }
  if (runnerCamera) runnerCamera->ChangeOffsetX(-1);
  settings.XHelicopterOffset = -settings.XHelicopterOffset;
}

void Helicopter::MoveToWater() {
  tween::LocalMoveX(transform(), settings.waterPoint->transform().localPosition().x, kToWaterSeconds).OnComplete([this] {
    if (settings.armatureComponent) settings.armatureComponent->Play("start_water", 1);
    tween::LocalMoveY(transform(), transform().localPosition().y - kDipDepth, kScoopSeconds).OnComplete([this] {
      FirestationRunner::PlaySound("WaterSplash", 0.0f, false);
      if (settings.armatureComponent) settings.armatureComponent->Play("start_water_1", -1);
      StartRoutine(WaitWater());
    });
  });
}

engine::Routine Helicopter::WaitWater() {
  // Stays down for a second, then climbs to the water point's height, which undoes the dip.
  co_await engine::Seconds(kScoopSeconds);
  tween::LocalMoveY(transform(), settings.waterPoint->transform().localPosition().y, kScoopSeconds).OnComplete([this] {
    tween::LocalMoveX(transform(), settings.firePoint->transform().localPosition().x, kToFiresSeconds).OnComplete([this] {
      if (settings.boxCollider2D) settings.boxCollider2D->SetEnabled(true);
      StartExtinguishingFire();
      if (runnerCamera) runnerCamera->SetTarget(nullptr, kCameraSpeed);
    });
  });
}

void Helicopter::MoveToFire(float x) {
  if (helicopterState != HelicopterState::Avariable) return;
  engine::log::Info("Move to fire");
  helicopterState = HelicopterState::NotAvariable;
  tween::MoveX(transform(), x + settings.XHelicopterOffset, kFlySeconds).OnComplete([this] {
    if (settings.hand) settings.hand->SetActive(true);
    // Not Avariable: taps on other fires are ignored until this one is out.
    helicopterState = HelicopterState::ReadyToTap;
  });
}

void Helicopter::OnPointerClick(engine::PointerEventData&) {
  if (helicopterState != HelicopterState::ReadyToTap) return;
  if (settings.water) settings.water->SetActive(true);
  if (settings.hand) settings.hand->SetActive(false);
  // Leaving ReadyToTap makes further taps do nothing while the water falls; HandleFireExtinguished
  // makes the helicopter available again.
  helicopterState = HelicopterState::NotAvariable;
}

void Helicopter::HandleFireExtinguished() {
  helicopterState = HelicopterState::Avariable;
  if (settings.water) settings.water->SetActive(false);
}

void Helicopter::MoveOut() {
  tween::LocalMoveTo(transform(), settings.outPoint->transform().localPosition(), kOutSeconds).OnComplete([this] { OnMoveOut(); });
}

}  // namespace firestation
