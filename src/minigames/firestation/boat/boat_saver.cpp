/*
 * Runs the rescue throw by throw while the car controller does the sailing. InstantiateLifebuoy
 * puts a ring under the hand, ThrowLifebuoy flies it to a point, and Landed either keeps the
 * caught friend or takes a heart and schedules the next ring. These steps share lifeSaverTween,
 * which is nonzero from a throw until the next ring is made: it blocks a second throw and tells
 * Tick to draw the rope. Set must come before StartGame, or no hearts are shown and no loss is
 * heard.
 */
#include "minigames/firestation/boat/boat_saver.h"

#include "engine/render/line_renderer.h"
#include "engine/render/sorting_group.h"
#include "minigames/firestation/boat/lifebuoy.h"
#include "minigames/firestation/boat/not_save_character_in_water.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/firestation/helicopter/rescue_pieces.h"
#include "minigames/firestation/runner/car_controller.h"
#include "minigames/firestation/runner/runner_camera.h"
#include "minigames/framework/hearts_system.h"
#include "minigames/framework/result_view.h"

namespace firestation {

namespace tween = engine::tween;

void BoatSaver::Set(minigames::ResultView& view, RunnerCamera* camera, minigames::HeartsSystem& hearts) {
  resultView = view;
  runnerCamera = camera;
  heartsSystem = hearts;
}

void BoatSaver::StartGame(float speed) {
  object().SetActive(true);
  if (auto* car = settings.carController.get()) {
    car->SetSpeed(speed);
    car->StartMoving();
  }
  if (heartsSystem) {
    heartsSystem->Show();
    heartsSystem->LoseGame.Add(*this, [this] {
      HideBubble();
      ShowLost();
    });
  }
  tween::DelayedCall(kDressAfter, [this] {
    if (settings.character) SetCharacterClothes(*settings.character, "Firestation");
  });
}

void BoatSaver::ShowLost() {
  if (resultView) resultView->Show(0, false);
}

void BoatSaver::SetCharacterClothes(engine::Object& character, const std::string& label) { WearLabel(character, label); }

void BoatSaver::SetSpeed(float speed) {
  if (auto* car = settings.carController.get()) car->SetSpeed(speed);
}

void BoatSaver::SetCameraFollow() {
  if (runnerCamera) runnerCamera->SetTarget(&transform(), kCameraSpeed);
}

void BoatSaver::Stop() {
  if (auto* car = settings.carController.get()) car->Stop();
  // StartMoving does not bring the camera back; that takes a separate call to SetCameraFollow.
  if (runnerCamera) runnerCamera->SetTarget(nullptr, kCameraSpeed);
}

void BoatSaver::StartMoving() {
  if (auto* car = settings.carController.get()) car->StartMoving();
}

void BoatSaver::InstantiateLifebuoy() {
  lifeSaverTween = 0;
  if (settings.lifesaves.empty() || !settings.hand) return;
  // The upper bound has to be exclusive: with three templates the pick must be 0, 1 or 2.
  size_t pick = static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(settings.lifesaves.size())));
  engine::Object& made = scene().Instantiate(settings.lifesaves[pick], "Lifebuoy", settings.hand.get());
  Lifebuoy* buoy = made.Get<Lifebuoy>();
  ring = buoy;
  if (buoy) buoy->OnDestroyLifesaver.Add(*this, [this] { ReInstantiateLifebuoy(); });
}

void BoatSaver::ReInstantiateLifebuoy() {
  if (auto* old = ring.get()) old->object().Destroy();
  InstantiateLifebuoy();
}

void BoatSaver::ThrowLifebuoy(glm::vec3 position) {
  FirestationRunner::PlaySound("ThrowRope", 0.0f, false);
  Lifebuoy* buoy = ring.get();
  // The id outlives the flight, so a tap between landing and the next ring is refused too.
  if (!buoy || lifeSaverTween != 0 || gameOver) return;
  if (settings.rope) settings.rope->object().SetActive(true);
  engine::Transform& t = buoy->transform();
  lifeSaverTween = tween::MoveTo(t, glm::vec3{position.x, position.y, 0.0f}, kThrowSeconds).OnComplete([this] { Landed(); }).id();
  // Two halves of 0.4 seconds fill the 0.8 seconds of flight, so the ring reaches its landing
  // scale just as it arrives.
  tween::Sequence().Append(tween::ScaleTo(t, kMidFlightScale, kHalfThrow)).Append(tween::ScaleTo(t, kLandScale, kHalfThrow));
}

void BoatSaver::Landed() {
  Lifebuoy* buoy = ring.get();
  if (!buoy) return;
  if (auto* group = buoy->object().Get<engine::SortingGroup>()) group->Destroy();
  // A friend that is not sinking refuses the ring, so hitting one costs a heart just like open
  // water. After a catch no new ring is scheduled here; that waits for a call to
  // ReInstantiateLifebuoy.
  if (NotSaveCharacterInWater* caught = buoy->isHitOnCharacter()) {
    characters.emplace_back(*caught);
    return;
  }
  if (!heartsSystem || heartsSystem->LoseHeart()) {
    // No ring comes after the last: the rope is taken in.
    HideRope();
    ShowLost();
    ring = nullptr;
    return;
  }
  tween::DelayedCall(kNewRingAfter, [this] { ReInstantiateLifebuoy(); });
}

void BoatSaver::Tick() {
  engine::LineRenderer* line = settings.rope.get();
  Lifebuoy* buoy = ring.get();
  if (!line || !buoy) return;
  if (lifeSaverTween == 0) {
    line->object().SetActive(false);
    return;
  }
  line->points = {line->transform().position(), buoy->transform().position()};
}

void BoatSaver::HideRope() {
  if (settings.rope) settings.rope->object().SetActive(false);
}

void BoatSaver::SelectWrongCharacter() {
  if (!heartsSystem || heartsSystem->Hearts() <= 0) return;
  if (settings.bubble) settings.bubble->SetActive(true);
  HideRope();
  tween::DelayedCall(kBubbleSeconds, [this] { HideBubble(); });
}

void BoatSaver::HideBubble() {
  if (settings.bubble) settings.bubble->SetActive(false);
}

std::optional<SafetyPoint> BoatSaver::GetSafetyPoint(TypeSafetyPoint type) {
  for (auto it = settings.safetyPoints.begin(); it != settings.safetyPoints.end(); ++it) {
    if (it->typeSafetyPoint != type) continue;
    // Copied first, because the erase invalidates the iterator. With seats Top, Middle, Middle,
    // asking for Middle takes the second and leaves Top and the last one.
    SafetyPoint seat = *it;
    settings.safetyPoints.erase(it);
    return seat;
  }
  return std::nullopt;
}

}  // namespace firestation
