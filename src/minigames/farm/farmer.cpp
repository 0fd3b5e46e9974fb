/*
 * Drives the one character who works the field: the finger's input, the scripted walks between
 * rows, the tools in hand and the animation phases. A stage entry sets farmStage and, where it
 * walks first, locks input until its tween lands; then pointer events reach FarmerMovement
 * according to farmerPressType. Animation clips answer through Relay and EventCallBack, which play
 * sounds and act on the rock or plant hole chosen earlier. Animator flags are written to the left
 * and right animators together, so a turn does not lose the phase. Initialize must supply the
 * field points before a stage starts, since the walks aim at them.
 */
#include "minigames/farm/farmer.h"

#include <cmath>
#include <cstdio>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/storage/prefs.h"
#include "foundation/audio/audio_service.h"
#include "minigames/farm/field/clean_up.h"
#include "minigames/farm/field/plants.h"
#include "minigames/framework/helper.h"

namespace farm {

using characters::CharacterBlueprint;
using Event = characters::CharacterAnimatorEvents::EventName;

namespace {

// A free drag keeps the farmer on the field: the lower part of the screen, under its top third.
constexpr float kDragBoxHeightShare = 1.0f / 1.5f;
// Moves of less than this do not count towards a turn, and a turn needs more than this many.
constexpr float kTurnMoveThreshold = 0.01f;
constexpr int kMovesToTurn = 10;
constexpr float kStartWalkSeconds = 2.0f;
constexpr float kAfterCleanUpSeconds = 3.0f;
constexpr float kOutOfScreenSeconds = 2.0f;
// Distances here are world units, measured along x from the start point or from where the farmer
// stands.
constexpr float kOutOfScreenDistance = 8.0f;
constexpr float kEndWorkingDistance = 5.0f;
constexpr float kStrokeSeconds = 0.2f;
// World x at which a drag hint ends: plus this for the rightward pass, minus this for the leftward
// one.
constexpr float kHintReach = 10.0f;

// Without a main camera this yields the world origin, so a caller that must not move the farmer
// then has to check the camera itself, as FredomDrag does.
glm::vec3 FingerWorld() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return glm::vec3(0.0f);
  glm::vec2 screen = engine::Input::PointerPosition();
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

}  // namespace

// The text becomes part of a hint's storage key, so its format must stay stable: {1, 0, 0} gives
// "(1.00, 0.00, 0.00)". Changing the number of decimals would make the hint counts already stored
// unreachable.
std::string DirectionText(glm::vec3 d) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(d.x), static_cast<double>(d.y), static_cast<double>(d.z));
  return text;
}

void DragHint(minigames::Helper* hand, glm::vec3 fromWorld, glm::vec3 toWorld, const std::string& hintId) {
  if (!hand) return;
  // An id with nothing stored reads as -1 and so passes for any limit of 0 or more. With
  // maxHintTimes at 3, a stored 2 still shows the hand and a stored 3 does not. The count is only
  // read here, not raised.
  if (engine::Prefs::GetInt(minigames::Helper::KeyFor(hintId), -1) >= hand->maxHintTimes) return;
  hand->SetHint(minigames::ScreenPointOf(fromWorld), minigames::ScreenPointOf(toWorld), hintId, minigames::Helper::LoopType::Restart);
}

// --- The two state machines ----------------------------------------------------------------------

void FarmersAnimationController::OnSceneStart() {
  // Right_Direction is the one flag the two animators hold with opposite values. The setters below
  // write the same value to both, which keeps the hidden facing in the same phase as the visible
  // one.
  if (auto* a = settings.leftAnimator.get()) a->SetBool("Right_Direction", false);
  if (auto* a = settings.rightAnimator.get()) a->SetBool("Right_Direction", true);
}

// Action is dropped before the trigger goes out, so the next phase does not begin with the
// previous phase's work still switched on.
void FarmersAnimationController::NextPhase() {
  SetBool("Action", false);
  SetTrigger("Next_Phase");
}

void FarmersAnimationController::SetTrigger(const std::string& name) {
  for (auto* a : {settings.leftAnimator.get(), settings.rightAnimator.get()}) {
    if (a) a->SetTrigger(name);
  }
}

void FarmersAnimationController::SetBool(const std::string& name, bool value) {
  for (auto* a : {settings.leftAnimator.get(), settings.rightAnimator.get()}) {
    if (a) a->SetBool(name, value);
  }
}

void FarmersAnimationController::SetInt(const std::string& name, int value) {
  for (auto* a : {settings.leftAnimator.get(), settings.rightAnimator.get()}) {
    if (a) a->SetInt(name, value);
  }
}

// A call during a running stroke is ignored, not queued, so quick taps cannot stack strokes or cut
// one short.
void FarmersAnimationController::OneTimeWork() {
  if (isWorking) return;
  StartRoutine(WorkOneTime());
}

// Pulses Action for kStrokeSeconds. The same flag is used by SetBool callers, so a held Action
// that overlaps a pulse is switched off when the pulse ends.
engine::Routine FarmersAnimationController::WorkOneTime() {
  isWorking = true;
  SetBool("Action", true);
  co_await engine::Seconds{kStrokeSeconds};
  isWorking = false;
  SetBool("Action", false);
}

void FarmerAnimator::HandleCompleteAnimation(minigames::FarmAnimation animation) {
  farmAnimation = animation;
  // Pulling vegetables is restarted as a loop and goes on until something stops it; other
  // animations are only remembered as the last one finished.
  if (animation == minigames::FarmAnimation::PullVegetables) PlayAnimationByType(minigames::FarmAnimation::PullVegetables, true);
}

// --- The guest view ------------------------------------------------------------------------------

void FarmerPippadooMultiViewCharacterBlueprint::SetAnimatorParameter(const std::string& name, int value) {
  // Whole-number parameters go to the base view unchanged, while the bool and trigger versions
  // below translate names for the farm's own controller.
  MultiViewCharacterBlueprint::SetAnimatorParameter(name, value);
}

// Maps the many parameter names of the shared character code onto the controller's two flags. The
// action set is tested first, so a name in both sets counts as work, and a name in neither is
// dropped.
void FarmerPippadooMultiViewCharacterBlueprint::SetAnimatorParameter(const std::string& name, bool value) {
  FarmersAnimationController* control = animationControl.get();
  if (!control) return;
  if (IsParameterOneOf(name, actionParameters)) {
    control->SetBool("Action", value);
  } else if (IsParameterOneOf(name, walkParameters)) {
    control->SetBool("Moving", value);
  }
}

void FarmerPippadooMultiViewCharacterBlueprint::SetAnimatorTrigger(const std::string& trigger, bool) {
  FarmersAnimationController* control = animationControl.get();
  if (!control) return;
  // Each phase name moves the machine on once.
  if (IsParameterOneOf(trigger, nextPhaseParameters)) {
    // Erasing the name is what makes it count once: a repeat of the same trigger no longer matches
    // and cannot push the machine a phase too far. The set is therefore used up as the game goes
    // on.
    nextPhaseParameters.erase(trigger);
    control->NextPhase();
  }
  // Tested apart from the phase names, so a trigger found in both sets first moves the phase on
  // and then starts the work.
  if (!IsParameterOneOf(trigger, actionParameters)) return;
  // Sowing and watering last as long as the finger works, so Action stays on until another call
  // clears it. Other action triggers get one short pulse.
  if (trigger == "put_seeds" || trigger == "watering") {
    control->SetBool("Action", true);
  } else {
    control->OneTimeWork();
  }
}

farm::Farmer* FarmTool::Farmer() const { return farmer.get(); }

// --- Dragging ------------------------------------------------------------------------------------

void FarmerMovement::OnSceneStart() {
  if (auto* f = Get<farm::Farmer>()) farmer = *f;
}

// Looks the farmer up again whenever the reference is empty, so dragging also works if it is asked
// for before OnSceneStart has run. The result may still be null.
farm::Farmer* FarmerMovement::worker() {
  if (!farmer) {
    if (auto* f = Get<farm::Farmer>()) farmer = *f;
  }
  return farmer.get();
}

void FarmerMovement::FredomDrag() {
  farm::Farmer* f = worker();
  if (f) {
    if (auto* hint = f->Pointer()) hint->Show(false);
  }
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  glm::vec3 finger = FingerWorld();
  glm::vec3 low = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
  // Two corners of the screen, turned into world points, bound the drag. On a screen 1200 pixels
  // high the upper bound lies at pixel 800. They are worked out on each call, so a moving camera
  // or a resized screen is followed.
  glm::vec3 high = camera->ScreenToWorldPoint({engine::Screen::width(), engine::Screen::height() * kDragBoxHeightShare, 0.0f});
  engine::log::Debug("new pos = ({:.2f}, {:.2f})", finger.x, finger.y);
  // Starting from the current position keeps z as it is; only x and y follow the finger.
  glm::vec3 at = transform().position();
  at.x = std::clamp(finger.x, low.x, high.x);
  at.y = std::clamp(finger.y, low.y, high.y);
  transform().SetPosition(at);
  // The first drag has no earlier x to compare with, so it only records one and cannot count
  // towards a turn.
  if (!previousSet) {
    previousX = at.x;
    previousSet = true;
    return;
  }
  // previousX is left alone on this return, so slow movement adds up instead of being lost: three
  // steps of 0.004 make 0.012, which passes the 0.01 threshold and counts as one move.
  if (std::abs(at.x - previousX) <= kTurnMoveThreshold) return;
  bool movedLeft = at.x < previousX;
  if (movedLeft) {
    // A move one way clears the count for the other way, so only an unbroken run in one direction
    // turns the farmer and a trembling finger does not make him flicker.
    ++currentNumberOfTimesDraggingLeft;
    currentNumberOfTimesDraggingRight = 0;
  } else {
    ++currentNumberOfTimesDraggingRight;
    currentNumberOfTimesDraggingLeft = 0;
  }
  int& count = movedLeft ? currentNumberOfTimesDraggingLeft : currentNumberOfTimesDraggingRight;
  // The eleventh counted move in a row turns him, and the count starts again from zero. Later runs
  // the same way repeat the call harmlessly, because FlipX sets absolute values and
  // FlipCurrentItem checks its own flag.
  if (count > kMovesToTurn && f) {
    f->FlipX(movedLeft);
    f->FlipCurrentItem(movedLeft);
    count = 0;
  }
  previousX = at.x;
}

void FarmerMovement::LineDrag() {
  farm::Farmer* f = worker();
  if (f) {
    if (auto* hint = f->Pointer()) hint->Show(false);
  }
  float finger = FingerWorld().x;
  float x = transform().position().x;
  // The farmer follows the finger only along the row's direction and never backs up. With
  // direction.x at 1 and the farmer at x 2, a finger at 5 pulls him on and a finger at 1 leaves
  // him standing.
  if ((finger >= x && direction.x > 0.0f) || (finger <= x && direction.x < 0.0f)) Move(finger);
}

void FarmerMovement::Move(float x) {
  if (farm::Farmer* f = worker()) {
    if (auto* hint = f->Pointer()) hint->Show(false);
  }
  glm::vec3 at = transform().position();
  float step = settings.speed * engine::Time::delta();
  float gap = x - at.x;
  // Limits the step to speed times frame time without overshooting. With a speed of 4 and a frame
  // of 0.05 s the step is 0.2: a gap of 1.5 moves him 0.2, a gap of 0.1 moves him exactly 0.1.
  // std::clamp needs step to be zero or more.
  at.x += std::clamp(gap, -step, step);
  transform().SetPosition(at);
}

// --- The farmer ----------------------------------------------------------------------------------

void Farmer::OnCreated() {
  if (auto* c = Get<engine::BoxCollider2D>()) boxCollider2D = *c;
  if (auto* m = Get<FarmerMovement>()) farmerMovement = *m;
  if (auto* a = Get<FarmerAnimator>()) farmerAnimator = *a;
  if (auto* g = Get<engine::SortingGroup>()) sortingGroup = *g;
  // A provisional start, used until Initialize replaces it with the spawn point.
  startPoint = transform().position();
  for (FarmTool* tool : object().GetAllInChildren<FarmTool>(true)) tool->farmer = *this;
  // Both facings are subscribed, each handing over its own address, so that Relay can tell which
  // of them raised the event.
  for (auto* events : {settings.leftEvents.get(), settings.rightEvents.get()}) {
    if (!events) continue;
    characters::CharacterAnimatorEvents* from = events;
    events->specialEvent.Add(*this, [this, from](Event name) { Relay(*from, name); });
  }
}

void Farmer::OnSceneStart() {
  farmerPressType = FarmerPressType::DragFreedom;
  if (auto* g = sortingGroup.get()) initialLayer = g->sortingOrder();
}

void Farmer::Relay(const characters::CharacterAnimatorEvents& from, Event name) {
  // Both facings play the same clips; only the one on screen speaks.
  characters::MultiViewCharacterBlueprint* v = view();
  CharacterBlueprint* shown = v ? v->ActiveCharacterBlueprint() : nullptr;
  if (shown && &shown->object() != &from.object()) return;
  // With no active view to compare against, the right facing alone is heard, so an event raised by
  // both is still handled once.
  if (!shown && settings.rightEvents.get() != &from) return;
  EventCallBack(name);
}

void Farmer::Tick() {
  // Picks the drawing order from the farmer's height against the two field rows. With the top row
  // at 1 and the bottom row at -2, y 1.5 gives band 0 behind both, y 0 gives band 1 and y -3 gives
  // band 2.
  float y = transform().position().y;
  size_t band = 0;
  if (y > bottomFieldYPos && y < topFieldYPos) {
    band = 1;
  } else if (y < bottomFieldYPos) {
    band = 2;
  }
  // This runs on each tick, so an order set through SetLayer from elsewhere lasts only until the
  // next one.
  SetLayer(settings.sotingLayersOnY[band]);
}

void Farmer::SetLayer(int layer) {
  if (auto* g = sortingGroup.get()) g->SetSortingOrder(layer);
}

// Passing null clears the choice; the Water_Plant event then finds no hole and waters nothing.
void Farmer::SetCurrentPlantHole(PlantHole* hole) {
  currentPlantHole = hole ? engine::Ref<PlantHole>(*hole) : engine::Ref<PlantHole>();
}

void Farmer::SetSoundController(foundation::AudioService& audio) { soundController = audio; }

void Farmer::SetHelpPointer(minigames::Helper* hint) { pointer = hint ? engine::Ref<minigames::Helper>(*hint) : engine::Ref<minigames::Helper>(); }

void Farmer::HideWaterCan() { ShowWateringCan(false); }

void Farmer::SetPlantLists(Vegetables* v, Vegetables* f) {
  vegetables = v ? engine::Ref<Vegetables>(*v) : engine::Ref<Vegetables>();
  flowers = f ? engine::Ref<Vegetables>(*f) : engine::Ref<Vegetables>();
}

// Overwrites the start point taken in OnCreated. topY and bottomY are the limits Tick sorts by,
// and the two corner points are where the watering walk and the bottom row begin.
void Farmer::Initialize(foundation::CharactersName character, glm::vec3 bottomRight, glm::vec3 bottomLeft, glm::vec3 spawn, float topY,
                        float bottomY) {
  charactersName = character;
  bottomRightPoint = bottomRight;
  bottomLeftPoint = bottomLeft;
  startPoint = spawn;
  topFieldYPos = topY;
  bottomFieldYPos = bottomY;
}

void Farmer::PlayAnimation(minigames::FarmAnimation animation, bool looping) {
  if (auto* a = farmerAnimator.get()) a->PlayAnimationByType(animation, looping);
}

void Farmer::StopAnimation() {
  if (auto* a = farmerAnimator.get()) a->StopAnimation();
}

void Farmer::PlayAnimationSounds(const engine::ClipRef& clip) {
  if (auto* s = soundController.get(); s && clip) s->PlaySound(clip);
}

void Farmer::PlayLooped(const engine::ClipRef& clip) {
  if (auto* s = soundController.get(); s && clip) s->PlaySound(clip, 0.0f, true);
}

void Farmer::StopNamedSound(const std::string& clipName) {
  if (auto* s = soundController.get()) s->StopSound(clipName);
}

void Farmer::StopSound() {
  if (auto* s = soundController.get()) s->StopSound();
}

void Farmer::CollectPlant(const Plant& plant) {
  if (auto* barrow = settings.gardenWheelbarrow.get()) barrow->CollectPlant(plant);
}

// Only switches the work animation on; the wheelbarrow is filled separately through CollectPlant.
void Farmer::CollectVegetable() { SetWork(true); }

void Farmer::NextPhase() {
  if (auto* c = settings.animationController.get()) c->NextPhase();
}

void Farmer::SetWork(bool work) {
  if (auto* c = settings.animationController.get()) c->SetWork(work);
}

void Farmer::SetWalk(bool walk) {
  if (auto* c = settings.animationController.get()) c->SetWalk(walk);
}

void Farmer::OneTimeWork() {
  if (auto* c = settings.animationController.get()) c->OneTimeWork();
}

void Farmer::ChooseGuardPhase() {
  using foundation::CharactersName;
  // Zero stands for every friend not named below, so the parameter is written in each case and no
  // earlier value lingers.
  int guard = 0;
  if (charactersName == CharactersName::Scowlox) guard = 1;
  if (charactersName == CharactersName::Tibbet) guard = 2;
  if (charactersName == CharactersName::Lunabel) guard = 3;
  if (auto* c = settings.animationController.get()) c->SetInt("Guard", guard);
}

void Farmer::ShowShovel(bool shown) {
  if (auto* tool = settings.plantingTool.get()) tool->object().SetActive(shown);
}

void Farmer::ShowWateringCan(bool shown) {
  if (auto* tool = settings.wateringCan.get()) tool->object().SetActive(shown);
}

void Farmer::ShowWheelbarrow(bool shown) {
  if (auto* barrow = settings.gardenWheelbarrow.get()) barrow->object().SetActive(shown);
}

void Farmer::HideHint() {
  if (auto* hint = pointer.get()) hint->Show(false);
}

// --- Walks ---------------------------------------------------------------------------------------

void Farmer::MoveToTarget(glm::vec3 position, float time, std::function<void()> callback) {
  // The target's z is replaced by the farmer's own, so a walk cannot change his depth.
  glm::vec3 to{position.x, position.y, transform().position().z};
  engine::Ref<Farmer> self = *this;
  // The callback comes first and StopAnimation after it, so an animation the callback starts
  // through PlayAnimation is stopped at once. The callback also runs when the farmer is already
  // gone, which is why callers capture a Ref and test it.
  engine::tween::MoveTo(transform(), to, time).Owner(object()).OnComplete([self, callback] {
    if (callback) callback();
    if (Farmer* f = self.get()) f->StopAnimation();
  });
}

void Farmer::MoveToX(float x, float time, std::function<void()> callback) {
  SetWalk(true);
  engine::Ref<Farmer> self = *this;
  engine::tween::MoveX(transform(), x, time).Owner(object()).OnComplete([self, callback] {
    // Walking is switched off before the callback, the reverse of MoveToTarget's order, so a
    // callback may start the next walk and keep its flag. MoveToBottomLine chains its two legs
    // this way.
    if (Farmer* f = self.get()) f->SetWalk(false);
    if (callback) callback();
  });
}

void Farmer::MoveToStart(std::function<void()> callback) {
  // Only the row is compared, not x. With the start at (4, 2), a farmer at (9, 2) stays put and
  // the callback runs inside this call; from (9, -1) he walks to (3, 2) and it runs on arrival.
  // Callers must cope with both.
  if (transform().position().y != startPoint.y) {
    MoveToTarget({startPoint.x - 1.0f, startPoint.y, startPoint.z}, kStartWalkSeconds, std::move(callback));
  } else if (callback) {
    callback();
  }
}

void Farmer::GoToTarget(engine::Object& target, float offset, float time, std::function<void()> onComplete) {
  // Both flags hold off the finger during the walk; otherwise a drag would fight the tween over
  // the position.
  isMoving = true;
  interactable = false;
  glm::vec3 at = target.transform().position();
  bool goingLeft = at.x <= transform().position().x;
  // Stops short of the target on the side he comes from. With the target at x 2 and an offset of
  // 1, he halts at 3 when coming from 5 and at 1 when coming from 0. Equal x counts as going left.
  glm::vec3 destination = at + glm::vec3(goingLeft ? offset : -offset, 0.0f, 0.0f);
  FlipCurrentItem(goingLeft);
  FlipX(goingLeft);
  SetWalk(true);
  engine::Ref<Farmer> self = *this;
  MoveToTarget(destination, time, [self, onComplete] {
    Farmer* f = self.get();
    if (!f) return;
    f->isMoving = false;
    f->SetWalk(false);
    // Input is given back before onComplete, so onComplete can lock it again for a following step.
    f->interactable = true;
    if (onComplete) onComplete();
  });
}

void Farmer::MoveAfterCleanUp(glm::vec3 position, std::function<void()> callback) {
  ShowShovel(false);
  FlipX(true);
  SetWalk(true);
  engine::Ref<Farmer> self = *this;
  MoveToTarget(position, kAfterCleanUpSeconds, [self, callback] {
    if (Farmer* f = self.get()) f->SetWalk(false);
    if (callback) callback();
  });
}

void Farmer::MoveOutOfScreen() {
  // Disabling the collider and choosing Press keep the finger from dragging him back while he
  // leaves. NextPhase goes before SetWalk so that the walk belongs to the new phase.
  if (auto* c = boxCollider2D.get()) c->SetEnabled(false);
  farmerPressType = FarmerPressType::Press;
  FlipX(true);
  NextPhase();
  SetWalk(true);
  MoveToTarget({startPoint.x - kOutOfScreenDistance, startPoint.y, startPoint.z}, kOutOfScreenSeconds);
}

void Farmer::MoveToMole(glm::vec3 position, int, std::function<void()> callback) {
  HideHint();
  // Faces the mole first, then walks to the exact position given, with no offset as in GoToTarget.
  FlipX(position.x <= transform().position().x);
  SetWalk(true);
  engine::Ref<Farmer> self = *this;
  MoveToTarget(position, 2.0f, [self, callback] {
    if (Farmer* f = self.get()) f->SetWalk(false);
    if (callback) callback();
  });
}

void Farmer::MoveToBottomLine() {
  // Only a farmer in line dragging may change rows. Setting Press just below also serves as a
  // lock: a second call during the walk ends here.
  if (farmerPressType != FarmerPressType::DragLine) return;
  if (auto* m = farmerMovement.get()) m->SetDirection({-1.0f, 0.0f, 0.0f});
  farmerPressType = FarmerPressType::Press;
  float x = transform().position().x;
  engine::Ref<Farmer> self = *this;
  // The first leg carries him 2 units past the end of the row before he turns. On the tractor the
  // target is his own x, so he stays in place but the one-second pause remains.
  MoveToX(farmStage == FarmStage::Tractor ? x : x + 2.0f, 1.0f, [self] {
    Farmer* f = self.get();
    if (!f) return;
    f->FlipX(true);
    if (auto* item = f->currentItem.get()) f->FlipItem(*item);
    glm::vec3 at = f->transform().position();
    // The change of row is a single jump in y, made between the two tweened legs.
    f->transform().SetPosition({at.x, f->bottomRightPoint.y, at.z});
    // Planting has a separate animation phase for the way back, so only that stage moves the
    // machine on here.
    if (f->farmStage == FarmStage::Plant) {
      f->NextPhase();
      f->SetWalk(true);
    } else if (f->farmStage == FarmStage::Collect) {
      f->SetWalk(true);
    }
    f->MoveToX(f->bottomRightPoint.x, 1.0f, [self] {
      Farmer* g = self.get();
      if (!g) return;
      // Line dragging returns only once the second leg has ended at the row's right end, where the
      // leftward direction set at the start makes sense.
      g->farmerPressType = FarmerPressType::DragLine;
      g->fieldLine = FieldType::Bottom;
      g->SetWalk(false);
      glm::vec3 here = g->transform().position();
      glm::vec3 from = g->Pivot() ? g->Pivot()->transform().position() : here;
      glm::vec3 to{-kHintReach, here.y, here.z};
      // The direction in the id gives this row its own count: "put_seeds_(-1.00, 0.00, 0.00)" is
      // stored apart from the rightward hint, so having seen one does not use up the other.
      if (g->farmStage == FarmStage::Plant) DragHint(g->Pointer(), from, to, "put_seeds_" + DirectionText({-1.0f, 0.0f, 0.0f}));
      if (g->farmStage == FarmStage::Collect) DragHint(g->Pointer(), from, to, "collect_plants_" + DirectionText({-1.0f, 0.0f, 0.0f}));
    });
  });
}

// --- Turning -------------------------------------------------------------------------------------

void Farmer::FlipX(bool toLeft) {
  left = toLeft;
  if (auto* v = view()) v->Turn(toLeft ? CharacterBlueprint::Orientation::Left : CharacterBlueprint::Orientation::Right);
  // The sign is written as the whole x scale, not multiplied in, so repeated calls for one side
  // change nothing. The tools and the tractor must therefore be built with an x scale of 1; y and
  // z are kept.
  float sign = toLeft ? -1.0f : 1.0f;
  for (engine::Component* tool : {static_cast<engine::Component*>(settings.wateringCan.get()), static_cast<engine::Component*>(settings.plantingTool.get())}) {
    if (!tool) continue;
    glm::vec3 s = tool->transform().localScale();
    tool->transform().SetLocalScale({sign, s.y, s.z});
  }
  if (engine::Object* tractor = object().Find("Tractor Body")) {
    glm::vec3 s = tractor->transform().localScale();
    tractor->transform().SetLocalScale({sign, s.y, s.z});
  }
}

void Farmer::FlipCurrentItem(bool isGoingLeft) {
  engine::Object* item = currentItem.get();
  if (!item) return;
  // The flag lets an item be mirrored only once per turn. A second FlipItem would save the
  // mirrored pose as the original, and RestoreItem could then no longer bring the first one back.
  if (isGoingLeft && !isCurrentItemFlipped) {
    FlipItem(*item);
    isCurrentItemFlipped = true;
  } else if (!isGoingLeft && isCurrentItemFlipped) {
    RestoreItem(*item);
    isCurrentItemFlipped = false;
  }
}

// Saves the local pose, then mirrors it about the farmer: x 0.5 becomes -0.5 and the y angle
// becomes 180 whatever it was. There is one saved pose, so it belongs to the item flipped last.
void Farmer::FlipItem(engine::Object& item) {
  currentItemOriginalPosition = item.transform().localPosition();
  currentItemOriginalEularAngles = item.transform().localEuler();
  glm::vec3 at = currentItemOriginalPosition;
  item.transform().SetLocalPosition({-at.x, at.y, at.z});
  item.transform().SetLocalEuler({currentItemOriginalEularAngles.x, 180.0f, currentItemOriginalEularAngles.z});
}

void Farmer::RestoreItem(engine::Object& item) {
  item.transform().SetLocalPosition(currentItemOriginalPosition);
  item.transform().SetLocalEuler(currentItemOriginalEularAngles);
}

// --- Stage entries -------------------------------------------------------------------------------

void Farmer::CleanUp(CleanItem& item) {
  // This rock is the one the Uprooting event will remove. The farmer counts as busy until the rock
  // reports itself clean.
  currentCleanItem = item;
  avariable = false;
  item.OnClean.Add(*this, [this] { avariable = true; });
}

void Farmer::StartPlant() {
  farmStage = FarmStage::Plant;
  SetWalk(true);
  if (auto* m = farmerMovement.get()) m->SetDirection({1.0f, 0.0f, 0.0f});
  // Input stays locked until he reaches the start point, where the callback allows free dragging
  // and offers the rightward sowing hint.
  interactable = false;
  farmerPressType = FarmerPressType::Press;
  engine::Ref<Farmer> self = *this;
  MoveToTarget(startPoint, kStartWalkSeconds, [self] {
    Farmer* f = self.get();
    if (!f) return;
    f->interactable = true;
    f->SetWalk(false);
    f->farmerPressType = FarmerPressType::DragFreedom;
    glm::vec3 from = f->Pivot() ? f->Pivot()->transform().position() : f->transform().position();
    DragHint(f->Pointer(), from, {kHintReach, 0.0f, 0.0f}, "put_seeds_" + DirectionText({1.0f, 0.0f, 0.0f}));
  });
}

void Farmer::StartWatering() {
  FlipX(false);
  farmStage = FarmStage::Watering;
  ShowWateringCan(true);
  farmerPressType = FarmerPressType::DragFreedom;
  MoveToX(bottomLeftPoint.x, 1.0f);
}

void Farmer::EndWatering(std::function<void()> callback) {
  FlipX(true);
  if (auto* zone = settings.saveZone.get()) zone->SetActive(true);
  // Runs within this call, with no walk to wait for; the guard zone is already on by then and
  // stays on until StartCollecting turns it off.
  if (callback) callback();
}

void Farmer::StartCollecting() {
  ShowWateringCan(false);
  if (auto* zone = settings.saveZone.get()) zone->SetActive(false);
  // Making the barrow the current item lets the turning code mirror it along with the farmer.
  if (auto* barrow = settings.gardenWheelbarrow.get()) currentItem = barrow->object();
  if (auto* m = farmerMovement.get()) m->SetDirection({1.0f, 0.0f, 0.0f});
  isMoving = true;
  interactable = false;
  farmStage = FarmStage::Collect;
  engine::Ref<Farmer> self = *this;
  // If he already stands on the start row this callback runs at once, so the locks above must be
  // set before the call, not after it.
  MoveToStart([self] {
    Farmer* f = self.get();
    if (!f) return;
    f->isMoving = false;
    f->interactable = true;
    f->fieldLine = FieldType::Top;
    f->farmerPressType = FarmerPressType::DragFreedom;
    f->ShowWheelbarrow(true);
    f->SetWalk(false);
    glm::vec3 here = f->transform().position();
    glm::vec3 from = f->Pivot() ? f->Pivot()->transform().position() : here;
    DragHint(f->Pointer(), from, {kHintReach, here.y, here.z}, "collect_plants_" + DirectionText({1.0f, 0.0f, 0.0f}));
  });
}

void Farmer::EndWorkingState() {
  interactable = false;
  farmerPressType = FarmerPressType::Press;
  engine::Ref<Farmer> self = *this;
  // He walks 5 units left of where he stands, then faces right again. MoveToX does not stop the
  // animation itself, so the callback does.
  MoveToX(transform().position().x - kEndWorkingDistance, 1.0f, [self] {
    Farmer* f = self.get();
    if (!f) return;
    f->interactable = true;
    f->FlipX(false);
    f->StopAnimation();
  });
}

SeedData Farmer::GetRandomPlant() {
  SeedData data{.seed = settings.seedTemplate, .position = settings.seedPosition};
  Vegetables* list = charactersName == foundation::CharactersName::Lunabel ? flowers.get() : vegetables.get();
  // With no list or an empty one, the plant stays unset while the seed template and position are
  // still returned, so the caller has to check the plant.
  if (list && !list->plants.empty()) data.plant = list->plants[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(list->plants.size())))];
  return data;
}

// --- Work moments --------------------------------------------------------------------------------

void Farmer::EventCallBack(Event name) {
  // The events that end a stroke (watering, sowing, picking, removing a bad plant) clear
  // isWorking; the sound-only ones leave it alone.
  engine::log::Debug("recieved a call back");
  switch (name) {
    case Event::Uprooting:
      // A stroke with no rock in hand (the shovel staying on a rock already gone) digs nothing.
      if (CleanItem* rock = currentCleanItem.get()) rock->RemoveItem();
      break;
    case Event::Water_Plant:
      Farm::StopSound("watering");
      // A stroke before any hole was chosen waters nothing.
      if (PlantHole* hole = currentPlantHole.get()) hole->StartGrowing();
      isWorking = false;
      break;
    case Event::Water_Plant_Sound:
      Farm::PlaySound("water_the_plants");
      break;
    case Event::Put_Seeds:
      Farm::PlaySound("put_seeds");
      isWorking = false;
      break;
    case Event::WalkWithWheelBarrow:
      // Loops until the PickVegetables event stops it by the same name, so the two strings must
      // match.
      Farm::PlaySound("wheelbarrow", 0.0f, true);
      break;
    case Event::PickVegetables:
      Farm::StopSound("wheelbarrow");
      Farm::PlaySound("vegetable_and_flower_poping");
      isWorking = false;
      break;
    case Event::Bad_Plant_Removed:
      isWorking = false;
      break;
    case Event::HAMMER_HIT_MOLE:
      OnHammerHitMole();
      break;
    default:
      break;
  }
}

// --- The finger ----------------------------------------------------------------------------------

void Farmer::OnPointerDown(engine::PointerEventData&) {
  if (!interactable) return;
  // Comes before the Press check, so a touch in Press mode still shows the work animation without
  // starting a drag. Guarding and rock clearing are left out, as their work is not started by the
  // touch itself.
  if (farmStage != FarmStage::Saving && farmStage != FarmStage::CleanUp) SetWork(true);
  if (farmerPressType == FarmerPressType::Press) return;
  isDrag = true;
  HideHint();
  switch (farmStage) {
    case FarmStage::Watering:
      SetWalk(true);
      SetWork(true);
      ShowWateringCan(true);
      break;
    case FarmStage::Collect:
      ShowWheelbarrow(true);
      SetWalk(true);
      break;
    case FarmStage::Tractor:
      SetWork(true);
      SetWalk(true);
      break;
    case FarmStage::Plant:
    case FarmStage::Saving:
    case FarmStage::CleanUp:
      SetWalk(true);
      break;
    default:
      break;
  }
}

void Farmer::OnPointerUp(engine::PointerEventData&) {
  if (!interactable) return;
  HideHint();
  // Guarding keeps its work flag when the finger lifts; the other stages stop working on release.
  if (farmStage != FarmStage::Saving) SetWork(false);
  switch (farmStage) {
    case FarmStage::Plant:
      SetWalk(false);
      SetWork(false);
      break;
    case FarmStage::Tractor:
      SetWork(false);
      break;
    case FarmStage::Watering:
      SetWalk(false);
      SetWork(false);
      // The can is shown only while the finger is down, whereas the wheelbarrow in the collect
      // stage stays visible after release.
      ShowWateringCan(false);
      break;
    case FarmStage::Saving:
    case FarmStage::Collect:
    case FarmStage::CleanUp:
      SetWalk(false);
      break;
    default:
      break;
  }
  isDrag = false;
}

void Farmer::OnDrag(engine::PointerEventData&) {
  // Placed before the lock test so that the hint disappears at the first drag even when the farmer
  // cannot follow yet.
  HideHint();
  if (isMoving || !interactable) return;
  FarmerMovement* m = farmerMovement.get();
  if (!m) return;
  // Press matches neither branch, so in that mode a drag moves nothing.
  if (farmerPressType == FarmerPressType::DragLine) {
    m->LineDrag();
  } else if (farmerPressType == FarmerPressType::DragFreedom) {
    m->FredomDrag();
  }
}

}  // namespace farm
