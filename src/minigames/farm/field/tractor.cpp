/*
 * Runs the ploughing as two passes, the top strip to the right and the bottom strip back to the
 * left. TractorState seats the farmer and sends the tractor to the first strip; once there, drags
 * move it with the finger and a release drives it on in small steps. A strip's end trigger stops
 * that drive and calls FinishField, whose drive-out raises CompleteField and then runs the
 * trigger's callback. CompleteField starts the bottom pass, and the left trigger's OnComplete ends
 * the stage. Drags and releases count only in the farmer's Tractor stage.
 */
#include "minigames/farm/field/tractor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "minigames/farm/field/growing.h"
#include "minigames/framework/progress/activity_progress_bar.h"

namespace farm {

namespace {

constexpr float kToStartSeconds = 1.5f;
constexpr float kOutSeconds = 1.0f;
constexpr float kAutoDriveSeconds = 1.0f;
constexpr int kAutoDriveSteps = 100;
// At a strip's end the ploughed strip reaches a little past the tractor, to the strip's own end.
constexpr float kStripOverrun = 5.0f;
// As long as the strips are drawn.
constexpr float kStripMaxWidth = 12.4f;
constexpr float kHintReach = 10.0f;
constexpr const char* kBodyName = "Tractor Body";
// The seat over the wheels, less the seated farmer's hip height.
constexpr float kSeatLift = 1.18f;

float FingerWorldX() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return 0.0f;
  glm::vec2 screen = engine::Input::PointerPosition();
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).x;
}

}  // namespace

// --- A strip's end -------------------------------------------------------------------------------

void TractorTrigger::OnTriggerEnter(engine::Collider& other) {
  engine::Object& entering = other.object();
  Tractor* tractor = entering.Get<Tractor>();
  Farmer* farmer = entering.Get<Farmer>();
  // Only an object carrying both a Tractor and a Farmer counts; other colliders pass without
  // effect.
  if (!tractor || !farmer) return;
  // Ends a running MoveByTime at its next step, so the automatic drive doesn't fight the
  // drive-out. MoveOut clears the flag once the tractor is out.
  tractor->stopMovment = true;
  engine::Ref<TractorTrigger> self = *this;
  engine::Ref<Farmer> worker = *farmer;
  tractor->FinishField(settings.direction, settings.outOfFieldPoint.get(), [self, worker] {
    TractorTrigger* t = self.get();
    if (!t) return;
    t->OnComplete();
    Farmer* f = worker.get();
    // In the ploughing this runs after CompleteField, whose handler called FlipX(false), so the
    // mirroring set here is the one that stays for the leftward pass.
    if (t->settings.triggerType == TriggerType::Right && f) {
      f->FlipCurrentItem(true);
      f->FlipX(true);
    }
  });
  // Outside the ploughing the same trigger ends a walk, and listeners hear of the entry at once
  // instead of after the drive-out.
  if (farmer->farmStageValue() != FarmStage::Tractor) {
    OnFarmerEnter();
    // Through the carried item's mark, so the wheelbarrow ends mirrored once after the drive-out too.
    if (settings.triggerType == TriggerType::Right) {
      farmer->FlipCurrentItem(true);
      farmer->FlipX(true);
    }
  }
  // The right end fires once and stays off until TractorState shows it again.
  if (settings.triggerType == TriggerType::Right) object().SetActive(false);
}

// --- The tractor ---------------------------------------------------------------------------------

void Tractor::Show(bool shown) {
  if (engine::Object* body = object().Find(kBodyName)) body->SetActive(shown);
  // On the seat the farmer sits higher than it stands.
  for (const char* facing : {"Left", "Right"}) {
    if (engine::Object* view = object().Find(facing)) {
      glm::vec3 at = view->transform().localPosition();
      view->transform().SetLocalPosition({at.x, shown ? kSeatLift : 0.0f, at.z});
    }
  }
}

void Tractor::MoveToPosition(FieldType fieldType, engine::SpriteRenderer& strip, engine::Object& point) {
  type = fieldType;
  field = strip;
  direction = fieldType == FieldType::Top ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(-1.0f, 0.0f, 0.0f);
  MoveTo(point);
}

void Tractor::MoveTo(engine::Object& point) {
  glm::vec3 to = point.transform().position();
  to.z = transform().position().z;
  engine::Ref<Tractor> self = *this;
  engine::tween::MoveTo(transform(), to, kToStartSeconds).Owner(object()).OnComplete([self] {
    Tractor* t = self.get();
    if (!t) return;
    // Drags and releases move the tractor only from here on; earlier they would pull against the
    // tween.
    t->avariable = true;
    Farmer* f = t->farmer();
    if (!f) return;
    glm::vec3 here = t->transform().position();
    glm::vec3 from = f->Pivot() ? f->Pivot()->transform().position() : here;
    // The hint ends at world x 10 on the top pass and -10 on the bottom one, whatever the
    // tractor's own x.
    DragHint(f->Pointer(), from, {t->direction.x * kHintReach, here.y, here.z}, "drag_tractor_" + DirectionText(t->direction));
  });
}

// The strip is as wide as the tractor's distance from initalFieldX, on whichever side, up to the
// cap. A start at -6 with the tractor at 2 gives 8; once FinishField shifts the start to -11, the
// 13 is cut to 12.4.
void Tractor::SetStripWidth() {
  engine::SpriteRenderer* strip = field.get();
  if (!strip) return;
  strip->object().SetActive(true);
  float width = std::min(std::abs(transform().position().x - initalFieldX), kStripMaxWidth);
  glm::vec2 size = strip->size();
  strip->SetSize({width, size.y});
}

void Tractor::MouseDragged() {
  Farmer* f = farmer();
  engine::SpriteRenderer* strip = field.get();
  if (!f || f->farmStageValue() != FarmStage::Tractor || !strip) return;
  initalFieldX = strip->transform().position().x;
  strip->object().SetActive(true);
  if (!avariable) return;
  float finger = FingerWorldX();
  float x = transform().position().x;
  // Dragging ploughs one way: with the tractor at 2 on the top pass, a finger at 3 moves it there
  // and one at 1 is ignored.
  if ((type == FieldType::Top && finger >= x) || (type == FieldType::Bottom && finger <= x)) Move(finger);
}

void Tractor::Move(float x) {
  Farmer* f = farmer();
  if (!f) return;
  initalFieldX = type == FieldType::Top ? f->startPoint.x : f->bottomRightPoint.x;
  // Sized from where the tractor stood before this step, so the strip follows one move behind;
  // FinishField sizes it again at the end.
  SetStripWidth();
  glm::vec3 at = transform().position();
  transform().SetPosition({x, at.y, at.z});
  engine::log::Debug("initialFieldX = {}      distance = {}", initalFieldX, std::abs(at.x - initalFieldX));
}

void Tractor::MouseReleased() {
  Farmer* f = farmer();
  // A release while the tractor drives to its start would fight that drive.
  if (!f || f->isMoving || f->farmStageValue() != FarmStage::Tractor || !avariable) return;
  f->isMoving = true;
  // The end triggers give the target. The distance keeps its sign, so the bottom pass gets
  // negative steps.
  float target = type == FieldType::Top ? rightPosition.x : leftPosition.x;
  StartRoutine(MoveByTime(target, target - transform().position().x, kAutoDriveSeconds));
}

bool Tractor::HasReached(float point, float goingTo) const { return type == FieldType::Top ? point >= goingTo : point <= goingTo; }

engine::Routine Tractor::MoveByTime(float toGoTo, float distance, float timeInSeconds) {
  float step = distance / (timeInSeconds * kAutoDriveSteps);
  float position = toGoTo - distance;
  while (true) {
    if (HasReached(position, toGoTo) || stopMovment) {
      // Cleared on both ways out, at the target or stopped by a trigger; while it is set,
      // MouseReleased starts no other drive.
      if (Farmer* f = farmer()) f->isMoving = false;
      co_return;
    }
    Move(position);
    position += step;
    co_await engine::Seconds{timeInSeconds / kAutoDriveSteps};
  }
}

void Tractor::FinishField(glm::vec3, engine::Object* outPos, std::function<void()> callback) {
  Farmer* f = farmer();
  if (f && f->farmStageValue() == FarmStage::Tractor) {
    initalFieldX = type == FieldType::Top ? f->startPoint.x - kStripOverrun : f->bottomRightPoint.x + kStripOverrun;
    SetStripWidth();
  }
  // Input stays off from here until the next MoveTo arrives.
  avariable = false;
  MoveOut(direction, outPos, std::move(callback));
}

void Tractor::MoveOut(glm::vec3, engine::Object* outPos, std::function<void()> callback) {
  // A second entry during the drive-out is dropped along with its callback, and so is a call
  // without an out point.
  if (tweenRunning || !outPos) return;
  Farmer* f = farmer();
  if (f) f->SetWalk(true);
  glm::vec3 to = outPos->transform().position();
  to.z = transform().position().z;
  tweenRunning = true;
  engine::Ref<Tractor> self = *this;
  tween = engine::tween::MoveTo(transform(), to, kOutSeconds).Owner(object())
              .OnComplete([self, callback] {
                Tractor* t = self.get();
                if (!t) return;
                if (Farmer* w = t->farmer()) w->SetWalk(false);
                // CompleteField may already send the tractor to the next strip and change its type
                // and direction; the callback then reports the trigger's end. The flags are
                // cleared last, so a MoveOut asked for by either one is ignored.
                t->CompleteField(t->type);
                if (callback) callback();
                t->stopMovment = false;
                t->tweenRunning = false;
                t->tween = 0;
              })
              .id();
}

// --- The stage -----------------------------------------------------------------------------------

void TractorState::HandleStateButtonPressed() {
  if (auto* right = parts.tractorRightTrigger.get()) right->Show();
  Farmer* f = worker();
  if (f && parts.tractorTurnOn) {
    f->PlayAnimationSounds(parts.tractorTurnOn);
    engine::Ref<TractorState> self = *this;
    // The looped engine sound waits for the starting clip to play out, and by then the state or
    // the farmer may be gone.
    engine::tween::DelayedCall(static_cast<float>(parts.tractorTurnOn->length()), [self] {
      TractorState* s = self.get();
      if (!s || !s->parts.tractorWorking) return;
      if (Farmer* w = s->worker()) w->PlayLooped(s->parts.tractorWorking);
    }).Owner(object());
  }
  SetPointer(false);
  if (!f) return;
  Tractor* t = f->Get<Tractor>();
  if (!t) return;
  tractor = *t;
  auto end = [](const engine::Ref<TractorTrigger>& trigger) {
    return trigger ? glm::vec2(trigger->transform().position()) : glm::vec2(0.0f);
  };
  // MouseReleased drives to these ends; a missing trigger counts as the world origin.
  t->SetEnds(end(parts.tractorRightTrigger), end(parts.tractorLeftTrigger));
  if (auto* at = parts.farmerPoint.get()) {
    glm::vec3 p = at->transform().position();
    f->transform().SetPosition({p.x, p.y, f->transform().position().z});
  }
  f->ChangeFarmerPressType(FarmerPressType::DragLine);
  // MouseDragged and MouseReleased do nothing until this stage is set.
  f->SetFarmState(FarmStage::Tractor);
  f->FlipX(false);
  f->NextPhase();
  t->Show(true);
  object().SetActive(true);
  if (parts.fields.size() >= 2 && parts.points.size() >= 2 && parts.fields[0] && parts.points[0]) {
    t->MoveToPosition(FieldType::Top, *parts.fields[0], *parts.points[0]);
  }
  t->CompleteField.Add(*this, [this](FieldType type) { HandleFieldCompleted(type); });
  if (auto* left = parts.tractorLeftTrigger.get()) left->OnComplete.Add(*this, [this] { Finish(); });
}

void TractorState::HandleFieldCompleted(FieldType type) {
  // Only the top pass leads to another; the bottom one ends through the left trigger's OnComplete,
  // which runs Finish.
  if (type != FieldType::Top) return;
  Farmer* f = worker();
  Tractor* t = tractor.get();
  if (!f || !t) return;
  f->FlipX(false);
  if (auto* left = parts.tractorLeftTrigger.get()) left->Show();
  if (parts.fields.size() >= 2 && parts.points.size() >= 2 && parts.fields[1] && parts.points[1]) {
    t->MoveToPosition(FieldType::Bottom, *parts.fields[1], *parts.points[1]);
  }
}

void TractorState::Finish() {
  if (Farm* g = game()) g->OnStageFinished();
  Farmer* f = worker();
  if (f) f->StopNamedSound(kWorkingClip);
  if (f) f->NextPhase();
  if (auto* t = tractor.get()) t->Hide();
  if (auto* left = parts.tractorLeftTrigger.get()) left->Hide();
  if (f && f->farmStageValue() == FarmStage::Tractor && stateSwitcher()) stateSwitcher()->SwitchState<PlantState>(std::any{});
  OnEndState();
  ShowComplete();
  LogFlow(charactersName, "tracktor_completed");
}

}  // namespace farm
