/*
 * Runs the dough stage from the first dropped ball to the cut shape. DoughCut leads: a drop starts
 * the rolling, a delayed call then shows the outline and gives the wheel its path, and the wheel's
 * done event starts the closing routine that switches to decorating. The wheel counts its passes
 * through the path's start and uses that count to decide whether presses still steer it. The
 * chosen shape is cached at the start, because the delayed steps and the next stage all read it.
 */
#include "minigames/pizzeria/dough/dough_cut.h"

#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/pizzeria/decoration/decorator_controller.h"
#include "minigames/pizzeria/pizza.h"

namespace pizzeria {

namespace {
constexpr int kGrabbedOrder = 4;
constexpr int kRestingOrder = 3;
constexpr float kWheelHintScale = 0.5f;
}  // namespace

// --- DoughPart ----------------------------------------------------------------------------------

void DoughPart::Init() {
  // DoughCut::OnSceneStart calls Init before any drag, so the scale that HandleDrop restores is
  // the resting one.
  startScale = transform().localScale();
  if (auto* r = Get<engine::SpriteRenderer>()) spriteRenderer = *r;
}

void DoughPart::SetOrder(int order) {
  if (auto* r = spriteRenderer.get()) r->SetSortingOrder(order);
}

void DoughPart::HandleBeginDrag() {
  // An absolute scale, not a factor: a ball resting at 0.8 grows to 1.3, not to 1.04.
  transform().SetLocalScale(kGrabbedScale);
  BeginDragged();
  SetOrder(kGrabbedOrder);
}

// The glide looks like a drag, so BeginDragged is raised here too; listeners must cope with
// hearing it twice for one ball.
void DoughPart::HandleStartMoveToTarget() { HandleBeginDrag(); }

void DoughPart::HandleDrop() {
  SetOrder(kRestingOrder);
  transform().SetLocalScale(startScale);
}

// The ball is in place before DoughDropped is raised, because the listener in DoughCut may hide
// the whole group of balls straight away.
void DoughPart::DroppedToTarget(engine::Transform& target) {
  SetOrder(kRestingOrder);
  transform().SetPosition(target.position());
  DoughDropped();
}

// --- CutterPress --------------------------------------------------------------------------------

void CutterPress::MousePressed() {
  if (engine::Input::IsPointerOverInterface()) return;
  engine::log::Debug("Down");
  Down();
}

// Releases aren't filtered as presses are, so Up can come without a Down. HandleMouseUp copes:
// with no path running it has nothing to pause.
void CutterPress::MouseReleased() { Up(); }

// --- CuttingObject ------------------------------------------------------------------------------

void CuttingObject::OnSceneStart() {
  if (auto* pizza = settings.pizza.get()) {
    if (auto* pointer = pizza->Pointer()) {
      pointer->transform().SetLocalScale(kWheelHintScale);
      HintAt(*pointer, object(), static_cast<int>(minigames::Helper::HelperType::DragNDrop), transform().position() + glm::vec3(-1.0f, 0.0f, 0.0f),
                       "cutPizzaShape", false, false);
    }
  }
  if (auto* press = settings.cutterPress.get()) {
    press->Down.Add(*this, &CuttingObject::HandleMouseDown);
    // Letting go of the wheel stops it where it is.
    press->Up.Add(*this, &CuttingObject::HandleMouseUp);
  }
}

// The template's first child holds the waypoints, read in child order as world positions. They are
// copied, so the wheel's route doesn't depend on the path object afterwards. The wheel is set on
// the first waypoint because HandleMouseDown builds the movement from the second one on.
void CuttingObject::SetPath(const engine::Template& path) {
  RemoveCurrentPath();
  if (!path) return;
  engine::Object& made = scene().Instantiate(path, "Cutting Path", object().parent());
  pathObject = made;
  waypoints.clear();
  if (made.childCount() > 0) {
    engine::Object& container = made.child(0);
    for (size_t i = 0; i < container.childCount(); ++i) waypoints.push_back(container.child(i).transform().position());
  }
  if (!waypoints.empty()) transform().SetPosition(waypoints.front());
}

void CuttingObject::RemoveCurrentPath() {
  if (auto* p = pathObject.get()) p->Destroy();
  pathObject = nullptr;
}

// Length of the closed loop, with the modulo joining the last point to the first. A square with
// sides of 2 gives 8, so a lap lasts 8 / 2 = 4 seconds at the default speed and 8 / 7, about 1.14,
// at the fast one. With no waypoints the loop doesn't run and the result is 0.
float CuttingObject::PathLength() const {
  float length = 0.0f;
  for (size_t i = 0; i < waypoints.size(); ++i) length += glm::length(waypoints[(i + 1) % waypoints.size()] - waypoints[i]);
  return length;
}

// The first press builds the movement and later ones resume it where it was paused. Once laps is
// above 1 the wheel runs alone and presses change nothing but the hint, which is hidden in any
// case.
void CuttingObject::HandleMouseDown() {
  if (auto* pizza = settings.pizza.get()) {
    if (auto* pointer = pizza->Pointer()) pointer->Show(false);
  }
  if (laps > 1) return;
  if (waypoints.size() < 2) return;
  if (auto* a = settings.animator.get()) a->SetBool("Cutter", true);
  engine::log::Debug("Mouse down");
  // A paused movement still counts as running, so a repeated press reaches the resume branch
  // instead of starting a second path.
  if (follower == 0 || !engine::tween::IsRunning(follower)) {
    // A closed path, lap after lap: the start is reported when it sets off and at each lap's end.
    std::vector<glm::vec3> path(waypoints.begin() + 1, waypoints.end());
    // Waypoint 0 is left out of the list because the wheel already stands there; the closed path
    // leads back to it. The loops are endless, so HandleChangeMovement has to cancel them.
    follower = engine::tween::MovePath(transform(), path, PathLength() / settings.speed, {.closed = true})
                   .Loops(-1)
                   .OnWaypoint([this](int index) { HandleChangeMovement(index); })
                   .id();
  } else if (engine::tween::IsPaused(follower)) {
    engine::tween::Resume(follower);
  }
  isMoving = true;
}

void CuttingObject::HandleMouseUp() {
  // In the lap the wheel runs alone, letting go must neither pause it nor stop its animation.
  if (laps > 1) return;
  if (auto* a = settings.animator.get()) a->SetBool("Cutter", false);
  if (follower != 0 && engine::tween::IsRunning(follower) && !engine::tween::IsPaused(follower)) engine::tween::Pause(follower);
  isMoving = false;
}

// Only index 0, the start, counts. Setting off makes laps 1, the end of the held lap makes it 2
// and speeds the wheel up, and the end of the fast lap makes it 3 and finishes. So laps is one
// ahead of the laps completed, and it stays at 3, which keeps later presses from starting the
// wheel again.
void CuttingObject::HandleChangeMovement(int index) {
  if (index != 0) return;
  engine::log::Debug("the wheel is back at the start of {} waypoints", waypoints.size());
  ++laps;
  if (laps == 3) {
    engine::tween::Cancel(follower);
    follower = 0;
    isMoving = false;
    if (auto* a = settings.animator.get()) a->SetBool("Cutter", false);
    // Raised last, when the movement is cancelled and the state settled, since the listener goes
    // on to switch the wheel off.
    OnCuttingDone();
  } else if (laps == 2) {
    // Changes the running movement instead of building a new one, so the wheel keeps its path and
    // its waypoint callback.
    engine::tween::SetLegDuration(follower, PathLength() / settings.fastSpeed);
    // The second lap goes on by itself, even if the finger has left the wheel.
    if (engine::tween::IsPaused(follower)) engine::tween::Resume(follower);
  }
}

// --- DoughCut -----------------------------------------------------------------------------------

void DoughCut::OnSceneStart() {
  if (auto* wheel = settings.cuttingObject.get()) wheel->OnCuttingDone.Add(*this, &DoughCut::HandleCuttingDone);
  for (auto& d : settings.doughs) {
    DoughPart* dough = d.get();
    if (!dough) continue;
    dough->Init();
    dough->BeginDragged.Add(*this, [this] {
      if (auto* pizza = settings.pizza.get(); pizza && pizza->Pointer()) pizza->Pointer()->Show(false);
    });
    dough->DoughDropped.Add(*this, [this] {
      HandleDoughDropped();
      LogFlow(character ? character->CharacterName() : foundation::CharactersName::None, "dough_putting");
    });
  }
}

void DoughCut::StartState(std::any args) {
  // The pointer form of any_cast gives null for a wrong or empty argument instead of throwing, so
  // the stage can fall back to a default shape.
  if (const auto* form = std::any_cast<FormData>(&args)) {
    Show(*form);
  } else {
    engine::log::Warning("the dough was started without a shape");
    Show(FormData{});
  }
}

void DoughCut::Show(const FormData& formData) {
  // Kept as a copy because the outline, the crust and the next stage need it long after this call
  // returns.
  cachedFormData = formData;
  object().SetActive(true);
  if (auto* balls = settings.doughForm.get()) balls->SetActive(true);
  auto* pizza = settings.pizza.get();
  if (pizza && pizza->Pointer() && !settings.doughs.empty() && settings.doughs.front()) {
    DoughPart& first = *settings.doughs.front();
    HintAt(*pizza->Pointer(), first.object(), static_cast<int>(minigames::Helper::HelperType::Scale), first.transform().position(), "doughs",
           true, false);
  }
}

void DoughCut::HandleDoughDropped() {
  // Only the first ball on the board is rolled out.
  if (rolled) return;
  rolled = true;
  if (auto* pin = settings.rollingPin.get()) pin->SetActive(true);
  if (auto* roll = settings.rollOutAnimation.get()) roll->SetBool("RollDough", true);
  Pizza::PlaySound("roll");
  // Hides all the balls at once, including any not used, while the pin rolls.
  if (auto* balls = settings.doughForm.get()) balls->SetActive(false);
  // The stage waits for the rolling, not the ball that was just put away.
  engine::tween::DelayedCall(kRollSeconds, [this] {
    if (auto* roll = settings.rollOutAnimation.get()) roll->SetEnabled(false);
    if (auto* frame = settings.FrameDough.get()) {
      // The sprite is set before the object is shown, so the previous picture can't appear for a
      // moment; the outline below follows the same order.
      frame->SetSprite(settings.frameSprite);
      frame->object().SetActive(true);
    }
    if (auto* dotted = settings.DottedImage.get()) {
      dotted->SetSprite(cachedFormData.DottedShape);
      dotted->object().SetActive(true);
    }
    StartCutDough(cachedFormData);
  }).Owner(object());
}

// Only dresses the finished dough in the shape's sprite and colour; CutDone makes it visible when
// the wheel is through.
void DoughCut::StartCutDough(const FormData& formData) {
  if (auto* result = settings.resultDough.get()) {
    result->SetSprite(formData.sprite);
    result->SetColor(formData.color);
  }
  if (auto* wheel = settings.cuttingObject.get()) {
    wheel->object().SetActive(true);
    wheel->SetPath(formData.waypoint);
  }
}

void DoughCut::HandleCuttingDone() {
  LogFlow(character ? character->CharacterName() : foundation::CharactersName::None, "dough_cut");
  StartRoutine(CutDone());
}

// Swaps the cutting tools for the finished shape, then waits half a second so the result can be
// seen. The stage is reported as finished before MoveToNextState hands over.
engine::Routine DoughCut::CutDone() {
  if (auto* wheel = settings.cuttingObject.get()) wheel->object().SetActive(false);
  if (auto* flour = settings.doughParticle.get()) {
    flour->object().SetActive(true);
    flour->Burst(30);
  }
  Pizza::PlaySound("cut");
  if (auto* result = settings.resultDough.get()) result->object().SetActive(true);
  if (auto* crust = settings.crast.get()) {
    crust->SetSprite(cachedFormData.crast);
    crust->object().SetActive(true);
  }
  if (auto* dotted = settings.DottedImage.get()) dotted->object().SetActive(false);
  if (auto* frame = settings.FrameDough.get()) frame->object().SetActive(false);
  if (auto* pin = settings.rollingPin.get()) pin->SetActive(false);
  co_await engine::Seconds{kAfterCut};
  if (auto* pizza = settings.pizza.get()) pizza->OnStageFinished();
  MoveToNextState();
}

void DoughCut::MoveToNextState() {
  // The path was created under the wheel's parent, not under the wheel, so switching the wheel off
  // doesn't remove it and it has to be destroyed here.
  if (auto* wheel = settings.cuttingObject.get()) wheel->RemoveCurrentPath();
  if (_stateSwitcher) _stateSwitcher->SwitchState<DecoratorController>(cachedFormData);
}

}  // namespace pizzeria
