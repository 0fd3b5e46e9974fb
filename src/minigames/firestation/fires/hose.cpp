/*
 * Show lifts the hose out of the truck, a drag turns the jet on, and letting go turns it off and
 * sends the hose gliding back. CompleteFire ends the work at a building, even in the middle of a
 * drag, and Hide puts the hose away for the drive. HoseActive tells listeners when a drag begins
 * and ends. A locked hose ignores Show until UnlockHose is called.
 */
#include "minigames/firestation/fires/hose.h"

#include "engine/animation/armature.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "minigames/framework/helper.h"

namespace firestation {

void Hose::Show(engine::Transform* firePos) {
  if (parts.lockHose) return;
  // Undoes what CompleteFire left behind at the last building: the flag and the disabled collider.
  isComplete = false;
  if (auto* box = Get<engine::BoxCollider2D>()) box->SetEnabled(true);
  object().SetActive(true);
  glm::vec3 at = transform().localPosition();
  // The height is read before the hose is lowered, as it is the goal of the rise: with y = 0.5 and
  // the default hiding height it climbs from -1 to 0.5.
  float shown = at.y;
  transform().SetLocalPosition({at.x, parts.hoseHidePos, at.z});
  engine::Ref<engine::Object> fire = firePos ? &firePos->object() : nullptr;
  bool aimed = firePos != nullptr;
  tween = engine::tween::LocalMoveY(transform(), shown, kRiseSeconds)
              .Owner(object())
              .OnComplete([this, fire, aimed] {
                tween = 0;
                // The fire may have gone out or been removed during the rise, so it is checked
                // again before the hint points at it.
                if (!aimed || !fire || !pointerHelper) return;
                pointerHelper->SetHint(object(), minigames::Helper::HelperType::DragNDrop, fire->transform().position(), "fire_extinguish", true,
                                       false);
              })
              .id();
}

void Hose::Hide() {
  tween = 0;
  // Back where the last drag began, in the truck: the truck drives on, and the hose with it.
  if (dragged) {
    transform().SetLocalPosition(restingPlace);
  } else {
    // A hose that was never dragged has no resting place yet, so the world start position is used.
    transform().SetPosition(_startPosition);
  }
  object().SetActive(false);
  HideWater();
}

void Hose::SetPointerHelper(minigames::Helper* helper) { pointerHelper = helper; }

void Hose::HideWater() {
  if (parts.water) parts.water->SetActive(false);
}

void Hose::SetActive(bool active) {
  SetEnabled(active);
  if (!active) HideWater();
}

void Hose::CompleteFire() {
  engine::log::Info("Hide hose");
  HideWater();
  canMove = false;
  // OnEndDrag reads this flag if the child is still holding the hose.
  isComplete = true;
  if (auto* box = Get<engine::BoxCollider2D>()) box->SetEnabled(false);
}

bool Hose::spraying() const { return parts.water && parts.water->activeSelf(); }

void Hose::HandleBeginDrag() {
  engine::Object* truck = object().parent();
  // Kept relative to the truck because the truck moves: a start at x = 12 on an unscaled,
  // unrotated truck at x = 10 is stored as 2, and with the truck at x = 30 it means 32.
  restingPlace = truck ? truck->transform().InverseTransformPoint(_startPosition) : _startPosition;
  dragged = true;
  // Taken again on its way back: it follows the finger at once.
  if (gliding()) engine::tween::Cancel(tween);
  tween = 0;
  if (pointerHelper) pointerHelper->Show(false);
  canMove = true;
  HoseActive(true);
  if (parts.hoseArmature) PlayAnimation(*parts.hoseArmature, "w", -1, nullptr);
  if (parts.water) parts.water->SetActive(true);
}

void Hose::OnEndDrag(engine::PointerEventData& /*e*/) {
  HoseActive(false);
  HideWater();
  if (parts.hoseArmature) parts.hoseArmature->Stop();
  // After the last fire the hose does not glide back; it stays where it was let go until Hide
  // places it.
  if (isComplete) {
    isComplete = false;
    return;
  }
  HandleSloothMoveToStartPosition();
}

void Hose::PlayAnimation(engine::Armature& armature, const std::string& name, int playTimes, std::function<void(std::string)> callback) {
  PlayThen(armature, name, playTimes, std::move(callback));
}

void PlayThen(engine::Armature& armature, const std::string& name, int playTimes, std::function<void(std::string)> callback) {
  if (!armature.Play(name, playTimes)) return;
  // An endless play reports at once; a counted one when its passes are over.
  float seconds = playTimes > 0 ? armature.Duration(name) * static_cast<float>(playTimes) : 0.0f;
  if (!callback) return;
  // If the armature is destroyed during the wait, the callback is dropped. Two passes of a 1.5
  // second clip wait 3 seconds.
  engine::Ref<engine::Armature> held = armature;
  engine::tween::DelayedCall(seconds, [held, callback, name] {
    if (held) callback(name);
  });
}

}  // namespace firestation
