/*
 * Moves the trucks and runs their hoses, ladders and dialog. Two things change a truck's place:
 * `Tick` rolls it right while `isMoving` is set, and `MoveToX` slides it to a given x, with
 * `tween` marking the slide as under way. At a stop the usual path is `Stop`, `MoveToX`,
 * `ActiveHose`, then `FoldHoses`, which ends in `HandleFoldHose`; both derived trucks drive on
 * from there. The base class keeps the shared state and calls virtual hooks, and the derived
 * trucks fill these with their own ladder, pump and clips.
 */
#include "minigames/firestation/truck/fire_car.h"

#include "characters/views/character_sprite_resolver.h"
#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "foundation/animation/animator_utility.h"
#include "minigames/framework/animation/animation_controller.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/firestation/fires/fire_pump.h"
#include "minigames/firestation/fires/hose.h"
#include "minigames/firestation/fires/trapped_character.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/firestation/runner/runner_camera.h"
#include "minigames/framework/helper.h"

namespace firestation {

void FireCar::OnSceneStart() {
  if (settings.hose) {
    // The shown place is read before a fold can move the hose, as `FoldHoses` keeps its x and z
    // and changes just the height. A hose at (0.33, 1.08) with `hoseHidePos` 0.08 folds to (0.33,
    // 0.08).
    hoseShowPos = settings.hose->transform().localPosition();
    settings.hose->HoseActive.Add(*this, [this](bool on) { HoseActive(on); });
  }
  DressDriver();
}

void FireCar::DressDriver() {
  engine::Ref<FireCar> self = *this;
  // The seat is looked at when the delay is over, not now, so a driver seated in the meantime is
  // dressed too. A truck destroyed before then is skipped through `self`.
  engine::tween::DelayedCall(kDressDelay, [self] {
    self.IfAlive([](FireCar& car) {
      if (car.settings.characterPositioner && car.settings.characterPositioner->childCount() > 0) {
        car.SetCharacterClothes(car.settings.characterPositioner->child(0).transform(), "Firestation");
      }
    });
  });
}

void FireCar::Tick() {
  if (!isMoving) return;
  glm::vec3 at = transform().position();
  // Scaling by the frame time keeps the pace the same at every frame rate: at speed 5, a frame of
  // 0.02 seconds moves the truck 0.1 units.
  at.x += settings.speed * engine::Time::delta();
  transform().SetPosition(at);
}

void FireCar::PlayCar(const std::string& clip, int times) {
  if (settings.carArmature) settings.carArmature->Play(clip, times);
}

void FireCar::StartMove() {
  object().SetActive(true);
  isMoving = true;
}

// A request made while a slide is running or the truck is frozen is dropped, and its callback is
// never called. `isMoving` isn't cleared here, so call `Stop` first; otherwise `Tick` and the
// slide both write the truck's x.
void FireCar::MoveToX(float x, std::function<void()> callback) {
  if (tween != 0 || freezeCar) return;
  FirestationRunner::PlaySound("FireTruckDriving", 0.0f, false);
  engine::log::Info("Move x");
  PlayCar("drive", -1);
  if (settings.carAnimator) settings.carAnimator->SetFloat("Speed", 1.0f);
  // Asked from others' callbacks (a friend who then goes): the move belongs to the truck.
  tween = engine::tween::MoveX(transform(), x, kMoveSeconds)
              .Owner(object())
              .OnComplete([this, callback = std::move(callback)] {
                // This must come before the callback: the derived trucks set `tween` back to 0 in
                // it, and until then a further `MoveToX` asked for by the callback would be
                // refused.
                HandleCharacterCompleteMove();
                if (callback) callback();
              })
              .id();
}

void FireCar::Stop() {
  isMoving = false;
  // The camera lets go of the truck before `HandleStop`, which on Jelvy's truck moves the camera
  // to the pump.
  if (runnerCamera) runnerCamera->SetTarget(nullptr, kCameraSpeed);
  HandleStop();
  PlayCar("default", 1);
  if (settings.carAnimator) settings.carAnimator->SetFloat("Speed", 0.0f);
}

void FireCar::ActiveHose(engine::Transform* firePos) {
  if (settings.hose) settings.hose->Show(firePos);
}

void FireCar::FoldHoses() {
  // Raising the event with false first tells listeners that the water is off, and `ExtinctionFire`
  // stops the hose sound on it. The drive goes on only after the fold, or at once when there is no
  // hose.
  HoseActive(false);
  Hose* hose = settings.hose.get();
  if (!hose) {
    HandleFoldHose();
    return;
  }
  hose->CompleteFire();
  engine::tween::LocalMoveTo(hose->transform(), {hoseShowPos.x, settings.hoseHidePos, hoseShowPos.z}, kFoldSeconds).Owner(object()).OnComplete([this] {
    if (settings.hose) settings.hose->Hide();
    HandleFoldHose();
  });
}

void FireCar::HandlePrepareCarToCharacter(int /*level*/, std::function<void()> callback) {
  if (callback) callback();
}

void FireCar::ShowDialogView() {
  if (!settings.dialogView) return;
  // Stopping the earlier countdown gives each call its full time. Called at 0 and again at 1.5
  // seconds, the bubble goes at 3.5, where the first countdown would have hidden it at 2.
  if (enumerator) StopRoutine(enumerator);
  settings.dialogView->SetActive(true);
  enumerator = StartRoutine(HideDialog());
}

engine::Routine FireCar::HideDialog() {
  co_await engine::Seconds(kDialogSeconds);
  if (settings.dialogView) settings.dialogView->SetActive(false);
}

// This lifts the freeze flag and drops the waiting ladder callbacks, but a slide still running
// keeps `IsFreezeCar` true until it ends.
void FireCar::UnFreezeCar() {
  UnSubscribeToLadderAction();
  freezeCar = false;
}

void FireCar::ActionAfterLadderSetup(std::function<void()> callback) {
  // Without a controller on the truck the callback is dropped, not called at once.
  if (auto* controller = Get<minigames::AnimationController>()) controller->onComplete.Add(std::move(callback));
}

void FireCar::UnSubscribeToLadderAction() {
  if (auto* controller = Get<minigames::AnimationController>()) {
    controller->UnFreeze();
    controller->onComplete.Clear();
  }
}

// An animator folds its ladder when `Open_Ladder` returns to 0. For the clips the last two letters
// are cut and "down" is put on, so "default_1up" becomes "default_1down". Clearing the name
// afterwards keeps a second call from playing the fold again.
void FireCar::CloseLadders() {
  if (settings.carAnimator) settings.carAnimator->SetInt("Open_Ladder", 0);
  // A ladder raised by the truck's clips folds back down the way it went up.
  if (!raisedLadder.empty() && settings.carArmature) settings.carArmature->Play(raisedLadder.substr(0, raisedLadder.size() - 2) + "down", 1);
  raisedLadder.clear();
}

void FireCar::InitCharacterSortingLayer() {
  if (!settings.characterPositioner || settings.characterPositioner->childCount() == 0) return;
  for (auto* sprite : settings.characterPositioner->child(0).GetAllInChildren<engine::SpriteRenderer>(true)) {
    // Adding the same amount to each sprite keeps their order among themselves: 0 and 3 become 50
    // and 53. Each further call adds another 50, so call it once for a friend.
    sprite->SetSortingOrder(sprite->sortingOrder() + 50);
    sprite->SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
  }
}

void FireCar::SetCharacterClothes(engine::Transform& characterTransform, const std::string& label) {
  if (auto* resolver = characterTransform.object().GetInChildren<characters::CharacterSpriteResolver>(true)) resolver->SetAll(label);
}

void FireCar::SetRunnerCamera(RunnerCamera& camera) { runnerCamera = camera; }

void FireCar::SetPointerHelper(minigames::Helper& pointer) {
  if (settings.hose) settings.hose->SetPointerHelper(&pointer);
}

void FireCar::PlayAnimation(engine::Armature& armature, const std::string& name, int playTimes, std::function<void(std::string)> callback) {
  engine::log::Info("Play animation {}", name);
  PlayThen(armature, name, playTimes, std::move(callback));
}

void FireCar::PlayAnimation(engine::Animator& animator, const std::string& name, const std::string& paraName, int value,
                            std::function<void(std::string)> callback) {
  engine::log::Info("Play animation {}", name);
  animator.SetInt(paraName, value);
  engine::Ref<FireCar> self = *this;
  engine::Ref<engine::Animator> held = animator;
  // The pause lets the animator leave its old state before the check for the end of `name` begins.
  // Truck and animator are held as references because either may be destroyed during the wait; if
  // the truck is gone, the callback isn't called.
  engine::tween::DelayedCall(kAnimatorSettle, [self, held, name, callback] {
    self.IfAlive([&](FireCar& car) {
      car.StartRoutine(foundation::AnimatorUtility::CheckAnimationCompleted(name, held, [callback, name] {
        if (callback) callback(name);
      }));
    });
  });
}

void FireCar::DriveOn() {
  object().SetActive(true);
  isMoving = true;
  // This takes up the following that `Stop` ended.
  if (runnerCamera) runnerCamera->SetTarget(&transform(), kCameraSpeed);
  PlayCar("drive", -1);
  if (settings.carAnimator) settings.carAnimator->SetFloat("Speed", 1.0f);
}

void TorvikFireCar::ActiveHose(engine::Transform* firePos) {
  engine::log::Info("Active hose");
  // The fire is kept as a reference, not a bare pointer, since it may be gone by the time the
  // mounting's clip ends; the hose is then shown without a target.
  engine::Ref<engine::Object> fire = firePos ? &firePos->object() : nullptr;
  if (!hoseArmature) {
    FireCar::ActiveHose(firePos);
    return;
  }
  PlayAnimation(*hoseArmature, "animtion0", 1, [this, fire](const std::string& name) {
    if (name == "animtion0" && settings.hose) settings.hose->Show(fire ? &fire->transform() : nullptr);
  });
}

// Level 1 plays "default_1up" and level 2 "default_2up". A truck with just an animator gets the
// level as its `Open_Ladder` number instead, and one with neither calls back at once. Only the
// clip path fills `raisedLadder`, which `CloseLadders` needs to fold the ladder.
void TorvikFireCar::HandlePrepareCarToCharacter(int level, std::function<void()> callback) {
  std::string clip = level == 1 ? "default_1up" : level == 2 ? "default_2up" : "";
  if (!settings.carArmature && settings.carAnimator) {
    std::string state = level == 1 ? "Firetruck-Open1Ladder" : level == 2 ? "Firetruck-Open2Ladder" : "Open_Ladder";
    PlayAnimation(*settings.carAnimator, state, "Open_Ladder", level, [callback](const std::string&) {
      if (callback) callback();
    });
    return;
  }
  if (!settings.carArmature) {
    if (callback) callback();
    return;
  }
  raisedLadder = clip;
  PlayAnimation(*settings.carArmature, clip, 1, [clip, callback](const std::string& name) {
    if (name == clip && callback) callback();
  });
}

void TorvikFireCar::HandleCharacterCompleteMove() {
  // Zero marks the slide as over; without it `IsFreezeCar` would stay true and later moves would
  // be refused.
  tween = 0;
  PlayCar("default", -1);
  if (settings.carAnimator) settings.carAnimator->SetFloat("Speed", 0.0f);
}

void TorvikFireCar::HandleFoldHose() {
  if (!hoseArmature) {
    DriveOn();
    return;
  }
  // The mounting turns back down before the truck leaves, so the drive waits for the clip's end.
  PlayAnimation(*hoseArmature, "rev", 1, [this](const std::string& name) {
    if (name == "rev") DriveOn();
  });
}

void JelvyCarTrigger::OnTriggerEnter(engine::Collider& other) {
  // The collider may sit on a child of the friend, so the search goes up through the parents;
  // other things touching the bag are ignored.
  if (!other.object().GetInParent<NotSaveCharacterInFire>()) return;
  engine::log::Info("Enter character to air bag");
  JumpToAirBag();
}

void JelvyFireCar::OnSceneStart() {
  if (jelvyCarTrigger) {
    jelvyCarTrigger->JumpToAirBag.Add(*this, [this] {
      PlayCar("airbag", 1);
      if (settings.carAnimator) settings.carAnimator->SetTrigger("Landing_On_Mattress");
    });
  }
  if (firePump) {
    firePump->OnConnected.Add(*this, [this] {
      // Once this is set, `HandleStop` no longer zooms in, so later stops keep the normal view.
      isConnect = true;
      if (runnerCamera) runnerCamera->UnZoom();
      if (settings.hose) {
        settings.hose->UnlockHose();
        settings.hose->Show(nullptr);
      }
    });
  }
  // The hose's shown place is kept too, so it folds back into the truck rather than to its origin.
  FireCar::OnSceneStart();
}

void JelvyFireCar::HandleCharacterCompleteMove() {
  tween = 0;
  PlayCar("default", -1);
  if (settings.carAnimator) settings.carAnimator->SetFloat("Speed", 0.0f);
}

void JelvyFireCar::HandleStop() {
  if (isConnect || !runnerCamera) return;
  // The close view is taken on the pump wherever the truck stopped in the view, so its pipe and
  // valve stand whole on a narrow screen as on a wide one.
  glm::vec3 offset{0.0f, -1.0f, 0.0f};
  // The offset runs from the camera to a point beside the pump. With the pump at (10, -3) and the
  // camera at (8, 0), the focus is (10.45, -2.2) and the offset (2.45, -2.2). Depth is zeroed so
  // the camera's distance from the street isn't counted in.
  if (firePump) {
    glm::vec3 focus = firePump->transform().position() + glm::vec3(kPumpCloseFocus, 0.0f);
    offset = focus - runnerCamera->transform().position();
    offset.z = 0.0f;
  }
  runnerCamera->ZoomTo(kPumpCloseSize, offset);
}

// This truck has no hose mounting to turn down, so it leaves as soon as the hose is in.
void JelvyFireCar::HandleFoldHose() { DriveOn(); }

}  // namespace firestation
