/*
 * Swings the claw from side to side, drops it on a button press and handles what it touches on the
 * way. InitSettings must come before the first swing, which starts once the base claw has come in.
 * A press stops the swing and begins the drop; a contact then leads to a grab, a confused teacher
 * or a failed catch. Pulling the claw up is left to the base class, whose reset events either
 * start the next swing or, after the final one, centre the claw.
 */
#include "minigames/artschool/claw/automated_catcher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/artschool/claw/real_time_progress_bar.h"
#include "minigames/artschool/teacher/art_teacher.h"

namespace artschool {

namespace {

constexpr float kDropTime = 0.5f;
constexpr float kCentreTime = 0.5f;
constexpr float kGrabPause = 0.5f;
constexpr float kPullUpShare = 0.8f;
constexpr int kGrizzetRow = 1;
constexpr int kEveryoneRow = 0;

}  // namespace

AutomatedCatcher::AutomatedCatcher(Settings s)
    : Catcher(std::move(s.claw)),
      buttonSprites(std::move(s.buttonSprites)),
      machineButton(s.machineButton),
      aiSettingsRepository(std::move(s.aiSettingsRepository)) {}

// This replaces the base version without calling it, so Init doesn't run at scene start and must
// be called by the claw's user.
void AutomatedCatcher::OnSceneStart() {
  OnCatcherReset.Add(*this, [this] { ShowButton(0); });
}

void AutomatedCatcher::ShowButton(size_t which) {
  // Picture 0 is the button at rest and 1 the pressed one; an index beyond the list leaves the
  // current picture.
  if (which >= buttonSprites.size()) return;
  if (engine::SpriteRenderer* button = machineButton.get()) button->SetSprite(buttonSprites[which]);
}

void AutomatedCatcher::InitSettings(foundation::CharactersName character) {
  int row = character == foundation::CharactersName::Grizzet ? kGrizzetRow : kEveryoneRow;
  // A missing row keeps the settings held so far.
  if (auto found = aiSettingsRepository.GetSettings(row)) currentSettings = *found;
  left = currentSettings.minX;
  right = currentSettings.maxX;
  velocity = currentSettings.velocity;
  shortest = currentSettings.deltaX;
}

void AutomatedCatcher::Init() {
  // Set up once: a second game on the same claw would otherwise hear every event twice.
  if (!listening) OnCatcherInited.Add(*this, [this] { StartTween(); });
  Catcher::Init();
  if (listening) return;
  listening = true;
  OnCatcherReset.Add(*this, [this] { WhenCatcherReset(); });
  OnCatcherFinalReset.Add(*this, [this] { ResetCatcherToCenterX(); });
  OnBeenCought.Add(*this, [this](engine::Collider& teacher) { TeacherConfused(teacher); });
}

// The side flips before each swing and begins at 1, so the first swing goes left. With ends -4 and
// 4 and a shortest swing of 2, the reach is drawn from 1 to 8; a draw of 6 to the left gives -6,
// which is clamped to -4. Long draws therefore end exactly at an edge.
void AutomatedCatcher::StartTween() {
  side = side > 0 ? -1 : 1;
  float reach = engine::Rand().Range(shortest * 0.5f, std::abs(left) + right);
  target = std::clamp(reach * static_cast<float>(side), left, right);
  float x = transform().localPosition().x;
  float seconds = CalculateTweenTime(std::sqrt(x * x + target * target));
  CancleHorizontalTween();
  // Each finished swing starts the next, so the claw keeps moving until the swing is cancelled.
  swing = engine::tween::LocalMoveX(transform(), target, seconds).OnComplete([this] { StartTween(); }).id();
}

void AutomatedCatcher::CancleHorizontalTween() {
  if (engine::tween::IsRunning(swing)) engine::tween::Cancel(swing);
  swing = 0;
}

void AutomatedCatcher::OnDownButtonClick() {
  // Before the claw is in, a press would cut its coming in short; after the game it does nothing.
  if (isMovingY || !isPrepared) return;
  // The swing must stop first, or the claw would drift sideways while it drops.
  CancleHorizontalTween();
  ShowButton(1);
  PushInCatcher();
}

void AutomatedCatcher::PushInCatcher() {
  CancelVertical();
  StopSound();
  PlaySound(settings.goingUp, false);
  isMovingY = true;
  ++dropCount;
  // The drop is kept in the base class's twean, so a pull-out that starts on contact cancels what
  // is left of it.
  twean = engine::tween::LocalMoveY(transform(), lowest, kDropTime)
              .OnComplete([this] {
                StopSound();
                isMovingY = false;
              })
              .id();
}

void AutomatedCatcher::TriggerEntered(engine::Collider& other) {
  // After a grab, further contacts on the way up no longer count.
  if (grabbed) return;
  const std::string& name = other.name();
  if (name.find(kPageObjectMark) != std::string::npos) {
    grabbed = true;
    // Listeners hear of the catch while the object still has its old parent; only then is it hung
    // on the claw.
    OnCatch(&other.object());
    CatchObject(other.object());
  } else if (name == ArtTeacher::kColliderName) {
    OnBeenCought(other);
  } else if (name == kDeadLine) {
    OnCatchFailed();
  }
}

// Left empty on purpose of this claw's rules: touching the teacher only confuses her, through the
// listener added in Init, and doesn't end the round.
void AutomatedCatcher::BeenCoughtByTeacher(engine::Collider& /*teacher*/) {}

void AutomatedCatcher::CatchObject(engine::Object& obj) {
  if (engine::Object* hang = settings.placeHolder.get()) {
    obj.SetParent(hang);
    obj.transform().SetLocalPosition(glm::vec3(0.0f));
  }
  if (RealTimeProgressBar* bar = progressBar()) bar->IncreaseProgressBar(100.0f, 0.001f);
  OpenClaw();
  caught = true;
  // The object may be destroyed during the pause; the reference then gives null and the claw rises
  // without a pulse.
  engine::Ref<engine::Object> grabbedObject(obj);
  engine::tween::DelayedCall(kGrabPause, [this, grabbedObject] {
    // The claw stops at 0.8 of maxY, so 4 for a maxY of 5, while the base claw leaves to twice
    // maxY.
    PullOutCatcher(grabbedObject.get(), kPullUpShare * maxY, true);
  });
}

void AutomatedCatcher::WhenCatcherReset() {
  // Only a miss leads to another swing; after a grab the final reset centres the claw.
  if (!grabbed) StartTween();
}

void AutomatedCatcher::ResetCatcherToCenterX() {
  CancleHorizontalTween();
  engine::tween::LocalMoveX(transform(), 0.0f, kCentreTime);
}

}  // namespace artschool
