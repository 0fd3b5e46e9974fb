/*
 * Moves a claw in from its starting place, lets it be steered, and takes it out again after a
 * catch, a meeting with the teacher or a burned-out timer. Init sets the limits and starts the way
 * in; when that ends the claw is prepared and OnCatcherInited fires. Tick applies the steering
 * until something is caught. All ways out go through PullOutCatcher, which fires OnCatcherReset
 * and, for a finished round, OnCatcherFinalReset. Vertical tweens share the one id in twean, so a
 * new one has to cancel the last.
 */
#include "minigames/artschool/claw/catcher.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/named_sound.h"
#include "foundation/audio/sound_manager.h"
#include "minigames/artschool/claw/real_time_progress_bar.h"
#include "minigames/artschool/teacher/art_teacher.h"
#include "minigames/framework/animation/animation_controller.h"
#include "minigames/framework/burn_timer.h"
#include "minigames/framework/scale_pulse.h"

namespace artschool {

namespace {

constexpr float kComeInTime = 1.0f;
constexpr float kPullTime = 1.0f;
constexpr float kLetGoTime = 0.1f;
constexpr float kGrabPause = 0.5f;
constexpr float kOpenSpeed = 4.0f;
constexpr int kTimerSeconds = 10;
constexpr int kPulses = 4;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.2f;

}  // namespace

RealTimeProgressBar* Catcher::progressBar() const { return settings.realTimeProgressBar.get(); }

void Catcher::HideControlsOn(engine::Event<>& leaving) { leaving.Add(*this, [this] { DisableCatcherUI(); }); }

void Catcher::OnSceneStart() {
  // The call is virtual, so a derived claw that keeps this start-up can answer the teacher in its
  // own way.
  OnBeenCought.Add(*this, [this](engine::Collider& teacher) { BeenCoughtByTeacher(teacher); });
  Init();
}

void Catcher::Init() {
  engine::Object* controls = settings.uiControls.get();
  if (controls) controls->SetActive(false);
  float s = settings.height;
  // A height that isn't above zero means none was given, and the main camera's orthographic size
  // is used if there is a camera.
  if (!(s > 0.0f))
    if (engine::Camera* camera = engine::Camera::main()) s = camera->settings.orthographicSize;
  // A height of 5 gives x from -10 to 10 and y from 0 to 5; the way out to 2 * maxY then ends at
  // 10.
  minX = -2.0f * s;
  maxX = 2.0f * s;
  lowest = 0.0f;
  maxY = s;
  glm::vec2 lo, hi;
  // Takes the vertical middle of the picture's bounds, scaled down by 100: bounds from -50 to 150
  // give 0.5. Without a picture or bounds the pivot keeps its value. Tick adds it to the lowest
  // point the claw may reach.
  if (engine::SpriteRenderer* picture = settings.clawPicture.get(); picture && picture->LocalBounds(lo, hi))
    pivot = (lo.y + hi.y) * 0.5f / 100.0f;
  if (controls) controls->SetActive(true);

  CancelVertical();
  twean = engine::tween::LocalMoveY(transform(), maxY, kComeInTime)
              .OnComplete([this] {
                // The drop is measured from here down to the bottom of the box.
                totalYOffset = transform().localPosition().y - lowest;
                if (RealTimeProgressBar* bar = progressBar()) bar->SetPrepared(true);
                // Set only now, because Tick clamps a prepared claw to its limits and would make
                // one that starts outside them jump. It also comes before OnCatcherInited, so
                // listeners find the claw ready.
                isPrepared = true;
                if (minigames::BurnTimer* timer = settings.timer.get()) {
                  timer->object().SetActive(true);
                  timer->AddTime(kTimerSeconds);
                  timer->StartTimer();
                  // Running out of time ends the round like a catch does, with the claw leaving to
                  // twice maxY.
                  timer->Burned.Add(*this, [this] { PullOutCatcher(settings.table.tableObject.get(), 2.0f * maxY, true); });
                }
                OnCatcherInited();
              })
              .id();
}

void Catcher::CancelVertical() {
  engine::tween::Cancel(twean);
  twean = 0;
}

void Catcher::StopSound() { foundation::SoundManager::Instance().StopSound(); }

void Catcher::PlaySound(const std::string& clip, bool multiChannel) {
  foundation::SoundManager::Instance().PlaySound2(foundation::LoadClip(clip), multiChannel, false);
}

// Raises the claw to y. With finish set, the round is over: the controls go at once and the final
// reset follows the ordinary one. Without it the claw stays prepared for another try.
void Catcher::PullOutCatcher(engine::Object* tableObject, float y, bool finish) {
  CancelVertical();
  StopSound();
  PlaySound(settings.goingUp, false);
  isMovingY = true;
  if (finish) {
    DisableCatcherUI();
    // A claw that is still prepared would be clamped to maxY by Tick and couldn't leave to twice
    // that height.
    isPrepared = false;
  }
  twean = engine::tween::LocalMoveY(transform(), y, kPullTime)
              .OnComplete([this, finish] {
                StopSound();
                // Cleared before the events fire, so a listener can already start the next move.
                isMovingY = false;
                OnCatcherReset();
                if (finish) OnCatcherFinalReset();
              })
              .id();
  // The pulse runs while the claw is rising and doesn't delay it; a null object means no pulse.
  if (tableObject) ObjectScalingAnimation(tableObject, kPulseTime);
}

void Catcher::OnTriggerEnter(engine::Collider& other) { TriggerEntered(other); }

void Catcher::TriggerEntered(engine::Collider& other) {
  if (other.name() == settings.table.name) {
    // The swap is done before the catch is announced, so listeners see both objects in their new
    // places. The null tells them that no particular object is reported.
    CatchAndReplaceObject();
    OnCatch(nullptr);
  } else if (other.name() == ArtTeacher::kColliderName) {
    OnBeenCought(other);
  }
}

void Catcher::BeenCoughtByTeacher(engine::Collider& teacher) {
  TeacherConfused(teacher);
  if (RealTimeProgressBar* bar = progressBar()) bar->DisableProgressBar();
  DisableCatcherUI();
  // Stops Tick, so steering can't work against the pull-out.
  caught = true;
  PullOutCatcher(settings.table.tableObject.get(), 2.0f * maxY, true);
}

void Catcher::TeacherConfused(engine::Collider& teacher) {
  if (ArtTeacher* art = teacher.object().Get<ArtTeacher>()) art->PlayConfusedAnimation();
}

// Applies the held direction once per tick. Sideways movement wins when both flags are set, so the
// claw never takes a sideways and a vertical step in one tick.
void Catcher::Tick() {
  if (caught) return;
  glm::vec3 p = transform().localPosition();
  if (movingX) {
    p.x += settings.speed;
  } else if (isMovingY) {
    p.y += settings.speed;
  }
  if (isPrepared) {
    p.x = std::clamp(p.x, minX, maxX);
    p.y = std::clamp(p.y, lowest + pivot, maxY);
  }
  // The transform is written only if the position really changed.
  if (p != transform().localPosition()) transform().SetLocalPosition(p);
  if (isPrepared) CalculateProgress();
}

// Progress is the share of the drop already covered. With a totalYOffset of 5, a claw at y 5 gives
// 0 and one at y 1 gives 0.8. A zero offset returns early, which avoids dividing by it.
void Catcher::CalculateProgress() {
  if (totalYOffset == 0.0f) return;
  descended = (totalYOffset - transform().localPosition().y) / totalYOffset;
  if (RealTimeProgressBar* bar = progressBar()) bar->SetProgressBarFillAmount(std::abs(descended));
}

void Catcher::OpenClaw() {
  if (auto* controller = object().Get<minigames::AnimationController>()) controller->dontFreeze = true;
  if (engine::Animator* animator = settings.animator.get()) {
    animator->SetSpeed(kOpenSpeed);
    animator->Play(kOpenState, 1.0f);
  }
}

void Catcher::MoveXAxis(float value) {
  movingX = true;
  // Both axes share this one speed, so the latest call sets it for either; the sign gives the
  // direction.
  settings.speed = value;
}

void Catcher::MoveYAxis(float value) {
  // After a catch neither the sound nor the movement may start again.
  if (caught) return;
  PlaySound(settings.goingDown, true);
  isMovingY = true;
  settings.speed = value;
}

void Catcher::onRelease() {
  movingX = false;
  isMovingY = false;
  // An empty claw springs back up to maxY; one that has caught something is left to its pull-out,
  // which cancelling here would stop.
  if (!caught) {
    CancelVertical();
    twean = engine::tween::LocalMoveY(transform(), maxY, kLetGoTime).id();
  }
  StopSound();
}

void Catcher::SetAttachedObjectSprite(const std::string& sprite) {
  if (engine::Object* attached = settings.attachedObject.get())
    if (auto* picture = attached->Get<engine::SpriteRenderer>()) picture->SetSprite(sprite);
}

void Catcher::ObjectScalingAnimation(engine::Object* obj, float /*duration*/) {
  // The duration passed in is ignored. Four pulses at 0.2 seconds each way take 1.6 seconds in
  // all.
  StartRoutine(minigames::ScalePulse(obj, kPulses, kPulseScale, kPulseTime));
}

void Catcher::Disable() {
  // Switches off the parent, and with it everything beside the claw under that parent; a claw
  // without a parent is left as it is.
  if (engine::Object* parent = object().parent()) parent->SetActive(false);
}

void Catcher::DisableCatcherUI() {
  if (engine::Object* controls = settings.uiControls.get()) controls->SetActive(false);
}

void Catcher::CatchAndReplaceObject() {
  engine::Object* attached = settings.attachedObject.get();
  engine::Object* onTable = settings.table.tableObject.get();
  engine::Object* tableSpot = settings.table.tablePlaceHolder.get();
  engine::Object* hang = settings.placeHolder.get();
  if (attached && tableSpot) {
    attached->SetParent(tableSpot);
    attached->transform().SetLocalPosition(glm::vec3(0.0f));
  }
  if (onTable && hang) {
    onTable->SetParent(hang);
    onTable->transform().SetLocalPosition(glm::vec3(0.0f));
  }
  // The two objects have swapped places: what the claw carried now lies on the table.
  settings.table.tableObject = attached;
  // Both references must follow the swap, because a later pull-out pulses whatever tableObject
  // names.
  settings.attachedObject = onTable;
  if (RealTimeProgressBar* bar = progressBar()) bar->IncreaseProgressBar(100.0f, 0.001f);
  caught = true;
  OpenClaw();
  engine::Ref<engine::Object> newTableObject(attached);
  // The pause gives the claw time to open before it rises; the pulse then goes to the object left
  // on the table, provided it still exists.
  engine::tween::DelayedCall(kGrabPause, [this, newTableObject] { PullOutCatcher(newTableObject.get(), 2.0f * maxY, true); });
}

}  // namespace artschool
