/*
 * Moves the rider along the road and ties the ride together. StartGame prepares a level and sets
 * two flags: `_isMove` lets Tick advance the rider and `driving` lets the clock run, so a crash
 * halts the one but not the other. Lane changes are a tween on one axis laid over Tick's forward
 * motion, and `tween` holds its id so that a crash can pause it and DelayMove resume it. Corners
 * and obstacles call in through RotateTo and CollideWithObstacle, and the door ends the ride with
 * OnGameFinished.
 */
#include "minigames/pizzeria/delivery/runner_delivery.h"

#include <cmath>
#include <cstdio>

#include "characters/views/skins_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics3d.h"
#include "engine/render/billboard.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_service.h"
#include "characters/needs/characters_needs_controller.h"
#include "engine/core/engine.h"
#include "foundation/names.h"
#include "foundation/scene/scene_names.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/result_view.h"
#include "foundation/services/ads_service.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/pizzeria/delivery/camera_movement.h"
#include "minigames/pizzeria/delivery/route.h"

namespace pizzeria {

using foundation::CharactersName;

namespace {

// Compares squared distance, so vectors within about 0.00001 of each other count as equal;
// directions that went through a rotation are rarely exact.
bool Same(glm::vec3 a, glm::vec3 b) {
  glm::vec3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

// fmod keeps the sign of its input, hence the second pass: -30 becomes 330, and 725 becomes 5.
float Wrap360(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

// How opaque the rider's view is: its rig and the scooter's meshes blink together.
void SetOpacity(engine::Object& view, float alpha) {
  // Rig slots get plain white with the new alpha, which replaces any tint they had; billboards and
  // meshes below keep their own colour.
  for (auto* rig : view.GetAllInChildren<engine::Rig>(true)) {
    for (engine::Slot* slot : rig->slots()) slot->SetTint({1.0f, 1.0f, 1.0f, alpha});
  }
  for (auto* picture : view.GetAllInChildren<engine::Billboard>(true)) {
    engine::Color c = picture->color();
    c.a = alpha;
    picture->SetColor(c);
  }
  for (auto* mesh : view.GetAllInChildren<engine::MeshRenderer>(true)) {
    engine::Color c = mesh->color();
    c.a = alpha;
    mesh->SetColor(c);
  }
}

}  // namespace

void RunnerDelivery::Construct(characters::SkinsManager& skins, foundation::AdsService& ads, foundation::AudioService& audio,
                               characters::CharactersNeedsController& needs) {
  skinsManager = skins;
  adsService = ads;
  // A sound controller given in the settings wins over the injected one.
  if (!settings.SoundController) settings.SoundController = audio;
  needsController = needs;
}

void LeaveDelivery(bool completed, characters::CharactersNeedsController* needs) {
  foundation::AnalyticsLogger::LogEvent(completed ? "game_completed" : "game_incomplete", foundation::Name(foundation::BuildingName::Pizza),
                                        foundation::Name(CharactersName::Grizzet));
  // Lifts the pause on the needs before the town loads; both ways out of the game, finished or
  // abandoned, pass through here.
  if (needs) needs->PauseTimeDecrease(false);
  engine::LoadScene(foundation::kTownScene);
}

void RunnerDelivery::OnSceneStart() {
  engine::Ref<minigames::Helper> hint = settings.pointer;
  auto hide = [hint] {
    if (hint && hint->object().activeSelf()) hint->Show(false);
  };
  if (settings.left) settings.left->OnClick.Add(*this, [this, hide] {
      MoveSide(kWorldLeft);
      hide();
    });
  if (settings.right) settings.right->OnClick.Add(*this, [this, hide] {
      MoveSide(kWorldRight);
      hide();
    });
  if (settings.exitPopup) settings.exitPopup->ExitGame.Add(*this, [this] {
      if (settings.SoundController) {
        settings.SoundController->StopSound();
        settings.SoundController->StopMusic();
      }
      LeaveDelivery(false, needsController.get());
    });
  // Nothing the kitchen set moving carries on into the ride.
  engine::tween::CancelAll();
  if (skinsManager) skinsManager->SetSkinsRuntimeFromClotherData(CharactersName::Grizzet, settings.skeleton.get());
  if (settings.progressBar) {
    settings.progressBar->GenerateStagesAndSkipStages(CharactersName::Grizzet, foundation::BuildingName::Pizza,
                                                      kStagesBeforeDelivery);
    settings.progressBar->object().SetActive(false);
  }
}

void RunnerDelivery::StartGame(Level& level) {
  engine::Ref<RunnerDelivery> self(*this);
  engine::tween::DelayedCall(kHintDelay, [self] {
    if (self) self->ShowHint();
  });
  if (settings.SoundController) {
    settings.SoundController->StopMusic();
    settings.SoundController->PlayMusic(settings.townBG);
  }
  if (settings.view) {
    glm::vec3 e = settings.view->transform().localEuler();
    // Kept as the base that PlayAnimation leans from, so it has to be read before the first lane
    // change.
    currentRotation = {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
  }
  _isMove = true;
  if (settings.progressBar) settings.progressBar->object().SetActive(true);
  driving = true;
  // Cleared first, so a level without a spawner does not leave the rider holding the previous
  // level's one.
  obstacleSpawner = engine::Ref<ObstacleSpawner>();
  if (ObstacleSpawner* spawner = level.obstacles()) {
    obstacleSpawner = *spawner;
    spawner->GenerateObstacles();
  }
  timeToFinish = level.timeToFinish();
  if (FinnishDelivery* finish = level.finish()) {
    // Stops the clock alone; the door halts the movement itself through StopMoving.
    finish->OnFinish.Add(*this, [this] { driving = false; });
    if (settings.package) finish->SetRiderPackage(*settings.package);
  }
  for (auto* button : {settings.left.get(), settings.right.get()}) {
    if (button) button->object().SetActive(true);
  }
}

void RunnerDelivery::ShowHint() {
  if (!settings.pointer || !settings.left) return;
  minigames::Helper& hint = *settings.pointer;
  // The helper's position is put back after SetHint, so the hint plays where it was placed in the
  // scene whatever SetHint does to it.
  glm::vec3 before = hint.transform().position();
  hint.SetHint(settings.left->object(), minigames::Helper::HelperType::Scale, settings.left->transform().position(),
               "DeliveryMovementButtons", true, false);
  hint.transform().SetPosition(before);
}

void RunnerDelivery::Tick() {
  const float dt = engine::Time::delta();
  if (_isMove) transform().SetPosition(transform().position() + _directionMovement * settings.speed * dt);
  // Runs on through crashes and corners, so time lost there counts. At 125 s the texts are "02"
  // and "05".
  if (driving) timer += dt;
  // The timer is worked out for whoever wants to show it; nothing on the ride's screen reads it.
  char text[16];
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(timer / 60.0f));
  minutes = text;
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(std::fmod(timer, 60.0f)));
  seconds = text;
}

void RunnerDelivery::MoveSide(glm::vec3 d) {
  // One lane change at a time: a tap during a slide, a crash or a corner is dropped, not queued.
  if (!_isMove || tween != 0) return;
  bool right = Same(d, kWorldRight);
  bool left = Same(d, kWorldLeft);
  if ((right && line == RoadLine::Right) || (left && line == RoadLine::Left)) return;
  // The lane is recorded when the slide starts, not when it ends.
  line = CalculateRoadLine(d);
  PlayAnimation(right ? 1 : -1);
  // The sideways vector is turned with the rider, so after a quarter turn the offset lies along z
  // instead of x.
  glm::vec3 offset = (transform().localRotation() * d) * settings.sideValue;
  MoveToX(offset);
}

RoadLine RunnerDelivery::CalculateRoadLine(glm::vec3 d) const {
  // One lane per step: from Right the rider goes to Middle, and from Middle to Left. Left stays
  // Left.
  if (Same(d, kWorldLeft)) return line == RoadLine::Right ? RoadLine::Middle : RoadLine::Left;
  if (Same(d, kWorldRight)) return line == RoadLine::Left ? RoadLine::Middle : RoadLine::Right;
  return line;
}

void RunnerDelivery::PlayAnimation(int direction) {
  if (settings.character) settings.character->SetTrigger(direction < 0 ? settings.leftTurnAnimation : settings.rightTurnAnimation);
  if (!settings.view) return;
  engine::Transform& view = settings.view->transform();
  glm::vec3 lean = currentRotation;
  lean.z += direction < 0 ? settings.rotateFor : -settings.rotateFor;
  view.SetLocalEuler(lean);
  engine::Ref<engine::Object> v = settings.view;
  engine::tween::DelayedCall(settings.animationDuration, [v] {
    if (v) v->transform().SetLocalEuler({0.0f, 0.0f, 0.0f});
  });
}

void RunnerDelivery::MoveToX(glm::vec3 delta) {
  if (!_isMove) return;
  if (tween != 0) engine::tween::Pause(tween);
  engine::Transform& t = transform();
  glm::vec3 at = t.localPosition();
  // Tweens just the axis across the road, so Tick can go on advancing the other one during the
  // slide. A forward of +z means the lanes lie along x; with another heading the slide goes along
  // z.
  engine::Tween move = Same(t.forward(), {0.0f, 0.0f, 1.0f}) ? engine::tween::LocalMoveX(t, at.x + delta.x, kLaneSeconds)
                                                             : engine::tween::LocalMoveZ(t, at.z + delta.z, kLaneSeconds);
  move.OnComplete([this] { ResetTween(); });
  tween = move.id();
}

void RunnerDelivery::CancelTween() {
  // Paused, not dropped: the id stays set, so MoveSide keeps refusing and DelayMove can pick the
  // slide up again.
  if (tween != 0) engine::tween::Pause(tween);
}

void RunnerDelivery::RotateTo(float angle, glm::vec3 direction, RoadLine newLine) {
  // Stopped before the new direction is stored, so the rider does not slide off along the new road
  // while still turning.
  _isMove = false;
  _directionMovement = direction;
  line = newLine;
  // The camera hangs on the rider for the length of the turn; StartMove in the callback lets it
  // follow freely again.
  if (settings.cameraMovement) settings.cameraMovement->Rotate(object(), direction);
  engine::tween::RotateTo(transform(), {0.0f, angle, 0.0f}, kTurnSeconds).OnComplete([this] {
    if (settings.cameraMovement) settings.cameraMovement->StartMove();
    _isMove = true;
  });
}

void RunnerDelivery::CollideWithObstacle(glm::vec3) {
  _isMove = false;
  // Freezes a half-done lane change too; otherwise the rider would drift sideways while standing
  // at the obstacle.
  if (tween != 0) engine::tween::Pause(tween);
  // Stays off until some time after the restart, so the rider cannot hit anything else while it
  // blinks and gets going.
  if (settings.collider) settings.collider->SetEnabled(false);
  if (settings.SoundController) settings.SoundController->PlaySound(settings.carCrash);
  Shake();
}

void RunnerDelivery::Shake() {
  if (settings.view) {
    engine::Ref<engine::Object> v = settings.view;
    // Five fades from full to half opacity, each starting again at full, take 5 x 0.3 = 1.5 s
    // after the 0.2 s delay; a last 0.3 s fade brings the view back to full.
    engine::tween::Value<float>(1.0f, 0.5f, 0.3f, [v](float a) {
      if (v) SetOpacity(*v, a);
    })
        .Delay(0.2f)
        .Loops(5, engine::Loop::Restart)
        .OnComplete([v] {
          engine::tween::Value<float>(0.5f, 1.0f, 0.3f, [v](float a) {
            if (v) SetOpacity(*v, a);
          });
        });
  }
  // The ride restarts from here, so each path below has to reach it: at once without a camera,
  // otherwise when the camera shake ends.
  auto done = [this] { DelayMove(kStopAfterShake); };
  if (!settings.cameraMovement) {
    done();
    return;
  }
  engine::Transform& cam = settings.cameraMovement->transform();
  // Sideways to the way the camera looks: along x while it looks along z, else along z.
  float yaw = std::nearbyint(cam.localEuler().y);
  // Rounding lets 0.2 count as 0 and 359.8 as 360, the two readings of a camera looking along z.
  bool alongX = yaw == 0.0f || yaw == 360.0f;
  glm::vec3 strength = alongX ? glm::vec3(0.1f, 0.0f, 0.0f) : glm::vec3(0.0f, 0.0f, 0.1f);
  engine::tween::ShakePosition(cam, 0.5f, strength).OnComplete(done);
}

void RunnerDelivery::DelayMove(float backDistance) {
  engine::Ref<RunnerDelivery> self(*this);
  // The argument is used as a delay in seconds, in spite of its name.
  engine::tween::DelayedCall(backDistance, [self] {
    if (!self) return;
    RunnerDelivery& r = *self;
    // An interrupted lane change goes on from where it was paused, so the rider ends in the lane
    // that `line` already names.
    if (r.tween != 0) engine::tween::Resume(r.tween);
    r._isMove = true;
    if (r.settings.cameraMovement) r.settings.cameraMovement->StartMove();
    engine::tween::DelayedCall(kColliderBackAfter, [self] {
      if (self && self->settings.collider) self->settings.collider->SetEnabled(true);
    });
  });
}

void RunnerDelivery::OnGameFinished() {
  // Runs after the tilt to the sky, or at once when there is no camera. Listeners of OnDelivered
  // are told before the progress bar moves on.
  auto last = [this] {
    foundation::AnalyticsLogger::LogEvent("pizza_flows", foundation::Name(CharactersName::Grizzet), "delivery_finished");
    OnDelivered();
    // The lane buttons have nothing left to steer; the gift has the screen.
    for (auto* button : {settings.left.get(), settings.right.get()}) {
      if (button) button->object().SetActive(false);
    }
    if (settings.progressBar && settings.progressBar->elements().empty()) {
      // Without a stage list there is no gift to end the game: it ends here, as an empty gift does.
      if (auto* result = object().scene().FindObjectOfType<minigames::ResultView>(true)) result->Hide();
      return;
    }
    if (settings.progressBar) settings.progressBar->MoveToNextItem();
  };
  if (settings.cameraMovement) {
    settings.cameraMovement->PointAtSky(kSkyPitch, last);
  } else {
    last();
  }
}

void RunnerDelivery::SetupGiftBox(glm::vec3 position) {
  // Takes x and y from the caller but the rider's own z, so the box appears level with the rider
  // along that axis.
  if (settings.meshGiftBox) settings.meshGiftBox->transform().SetPosition({position.x, position.y, transform().position().z});
}

void RunnerDelivery::OnDestroyed() {
  if (adsService) adsService->HideBanner();
}

}  // namespace pizzeria
