/*
 * Takes one trapped friend from the first call for help to running away. An accepted press starts
 * a chain in which each step begins when the one before has ended: the truck drives up, freezes,
 * prepares for the friend's level, and the friend comes down, lands and runs off. The truck stays
 * frozen from its arrival until the run is over, and ExtintionTrigger turns down presses on other
 * friends during that time. Init must come before the descent, as it supplies the truck and the
 * animation trigger.
 */
#include "minigames/firestation/fires/trapped_character.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/render/sorting_group.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/firestation/truck/fire_car.h"

namespace firestation {

void NotSaveCharacterInFire::InitCharacter(const engine::Template& lookTemplate, const std::string& name) {
  engine::Object& o = scene().Instantiate(lookTemplate, name, &object());
  o.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  character = o;
  // A look without an animator is allowed: the reference stays empty and the later triggers are
  // skipped.
  if (auto* a = o.GetInChildren<engine::Animator>(true)) {
    animator = *a;
    animator->SetTrigger("SaveMe");
  }
}

void NotSaveCharacterInFire::Init(FireCar& car, std::string downTrigger) {
  getDownTrigger = std::move(downTrigger);
  fireCar = car;
  PlaySound();
}

void NotSaveCharacterInFire::SetActive(bool value) {
  active = value;
  // The hint is scheduled on the first activation only; switching the friend off and on again does
  // not repeat it.
  if (!value || hinted) return;
  hinted = true;
  engine::Ref<NotSaveCharacterInFire> self = *this;
  engine::tween::DelayedCall(kHintSeconds, [self] {
    self.IfAlive([](NotSaveCharacterInFire& c) { c.OnHint(c.transform().position()); });
  });
}

void NotSaveCharacterInFire::PlaySound() {
  engine::Ref<NotSaveCharacterInFire> self = *this;
  // Each friend draws its own delay, so friends reached together do not have to call in unison.
  engine::tween::DelayedCall(engine::Rand().Range(0.0f, kFirstCallMaxSeconds), [self] {
    self.IfAlive([](NotSaveCharacterInFire& c) { c.StartRoutine(c.HelpMe()); });
  });
}

engine::Routine NotSaveCharacterInFire::HelpMe() {
  // The flag is set as soon as a press is accepted, but it is read only between calls, so the
  // routine ends after the current gap.
  while (!saved) {
    FirestationRunner::PlaySound("HelpMe", 0.0f, false);
    co_await engine::Seconds(engine::Rand().Range(kCallGapMin, kCallGapMax + 1));
  }
}

void NotSaveCharacterInFire::MousePressed() {
  if (!active || engine::Input::IsPointerOverInterface()) return;
  OnHideHint();
  OnPressed();
}

void NotSaveCharacterInFire::MoveDownByLadder() {
  if (!fireCar) return;
  if (dynamic_cast<JelvyFireCar*>(fireCar.get())) settings.ladderOffsetPosX *= 2.0f;
  engine::Ref<NotSaveCharacterInFire> self = *this;
  fireCar->MoveToX(transform().position().x + settings.ladderOffsetPosX, [self] {
    self.IfAlive([](NotSaveCharacterInFire& c) { c.TruckArrived(); });
  });
}

void NotSaveCharacterInFire::TruckArrived() {
  if (!fireCar) return;
  // Freezing comes before the preparation, so a press on another friend is already refused while
  // it runs.
  fireCar->FreezeCar();
  engine::Ref<NotSaveCharacterInFire> self = *this;
  fireCar->HandlePrepareCarToCharacter(settings.level, [self] {
    self.IfAlive([](NotSaveCharacterInFire& c) { c.StartRoutine(c.ComeDown()); });
  });
}

engine::Routine NotSaveCharacterInFire::ComeDown() {
  engine::log::Info("Ready to move");
  // The time grows with the level: level 2 waits two kStepSeconds and then takes two more to come
  // down.
  const float step = kStepSeconds * static_cast<float>(settings.level);
  co_await engine::Seconds(step);
  if (auto* group = Get<engine::SortingGroup>()) group->SetSortingOrder(kDownOrder);
  if (object().childCount() > 0) {
    // The look is the first child and may have a sorting group of its own, so both groups are
    // moved to the same order.
    if (auto* group = object().child(0).Get<engine::SortingGroup>()) group->SetSortingOrder(kDownOrder);
  }
  if (animator) animator->SetTrigger(getDownTrigger);
  if (getDownTrigger == "GetDown") FirestationRunner::PlaySound("CharacterGoDownOfLadder", 0.0f, false);
  engine::tween::LocalMoveY(transform(), settings.savePosY, step);
  // The wait lasts as long as the move above, so Land runs when the friend has reached savePosY.
  co_await engine::Seconds(step);
  Land();
}

void NotSaveCharacterInFire::Land() {
  if (fireCar) fireCar->CloseLadders();
  // A ladder descent had its sound at the start; any other descent gets its sound here, on
  // landing.
  if (getDownTrigger != "GetDown") FirestationRunner::PlaySound("CharacterLandOnMattress", 0.0f, false);
  OnHideHint();
  if (character) {
    glm::vec3 s = character->transform().localScale();
    // Negating x mirrors the look, so the friend turns round before running.
    character->transform().SetLocalScale({-s.x, s.y, s.z});
  }
  if (animator) animator->SetTrigger("Run");
  FirestationRunner::PlaySound("CharacterSaved", 0.0f, false);
  float to = transform().localPosition().x + kRunDistance;
  engine::tween::LocalMoveX(transform(), to, kRunSeconds).OnComplete([this] { RanOff(); });
}

void NotSaveCharacterInFire::RanOff() {
  // The order matters: the truck is released first because SaveCharacter may send it on to the
  // fires, and the friend is destroyed last because its listeners still look it up.
  if (fireCar) fireCar->UnFreezeCar();
  SaveCharacter();
  object().Destroy();
}

}  // namespace firestation
