/*
 * Drives the vehicle right on each tick while isMoving holds, and shifts it between lines with one
 * tween at a time. StartGame comes first: it hands over the lines that Turn measures against and
 * starts the routine that fills the progress bar. A crash in Bump clears isMoving, which ends both
 * the drive and the filling, and then raises CarCrash.
 */
#include "minigames/firestation/runner/car_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace firestation {

void CarController::SetUI(engine::Button& leftButton, engine::Button& rightButton, engine::Slider& slider) {
  left = leftButton;
  right = rightButton;
  progress = slider;
  left->object().SetActive(true);
  right->object().SetActive(true);
  progress->object().SetActive(true);
  if (engine::Object* handle = progress->object().Find("Handle")) {
    handle->SetActive(false);
    handle->SetActive(true);
  }
  // A button outlives the vehicle of an earlier attempt; its listener goes with that vehicle.
  left->OnClick.Add(*this, [this] { Turn({0.0f, -1.0f, 0.0f}); });
  // Right raises the vehicle and left lowers it: the buttons steer across the road, along y.
  right->OnClick.Add(*this, [this] { Turn({0.0f, 1.0f, 0.0f}); });
}

void CarController::StartGame(std::vector<TrackPosition> lines) {
  glm::vec3 at = transform().position();
  // Without a Middle entry the vehicle keeps its present height.
  for (const TrackPosition& p : lines) {
    if (p.line == Line::Middle) at.y = p.position;
  }
  transform().SetPosition(at);
  trackPositions = std::move(lines);
  isMoving = true;
  StartRoutine(FillProgress());
}

void CarController::Turn(glm::vec3 direction) {
  // One change at a time: a press during a running tween is dropped, not queued.
  if (tween != 0) return;
  const TrackPosition* top = nullptr;
  const TrackPosition* bottom = nullptr;
  const TrackPosition* middle = nullptr;
  for (const TrackPosition& p : trackPositions) {
    if (p.lockPosition) continue;
    if (p.line == Line::Up) top = &p;
    if (p.line == Line::Down) bottom = &p;
    if (p.line == Line::Middle) middle = &p;
  }
  // With the Down line absent or locked, the middle line becomes the lower limit. Without an open
  // Up line no turn happens, not even downward.
  if (!bottom) bottom = middle;
  if (!top || !bottom) return;
  float y = transform().position().y;
  engine::log::Info("Car y = {}, top = {}", y, top->position);
  auto same = [](glm::vec3 a, glm::vec3 b) { return glm::dot(a - b, a - b) < kSameDirection; };
  // With top at 1.8 and y at 1.7995 the gap is within kLineTolerance, so a press upward does
  // nothing.
  if (same(direction, {0.0f, 1.0f, 0.0f}) && y >= top->position - kLineTolerance) return;
  if (same(direction, {0.0f, -1.0f, 0.0f}) && y <= bottom->position + kLineTolerance) return;
  MoveY(y + settings.turnValue * direction.y);
}

void CarController::MoveY(float y) {
  tween = engine::tween::LocalMoveY(transform(), y, kTurnSeconds).Owner(object()).OnComplete([this] { ResetTween(); }).id();
}

bool CarController::Bump() {
  if (withShield) {
    if (settings.shield) settings.shield->SetActive(false);
    withShield = false;
    return false;
  }
  // Pausing keeps the id and OnComplete does not run, so Turn goes on refusing presses after a
  // crash in mid-change.
  if (tween != 0) engine::tween::Pause(tween);
  isMoving = false;
  CarCrash();
  return true;
}

void CarController::SetShield() {
  withShield = true;
  if (settings.shield) settings.shield->SetActive(true);
}

void CarController::CollectCoin(int amount) {
  engine::log::Info("Collect coin = {}", amount);
  OnCoinCollected(amount);
}

engine::Routine CarController::StartWaitGame() { co_await engine::Seconds(1.0); }

void CarController::Tick() {
  if (!isMoving) return;
  glm::vec3 at = transform().position();
  at.x += settings.speed * engine::Time::delta();
  transform().SetPosition(at);
}

engine::Routine CarController::FillProgress() {
  while (progress && progress->value() < 1.0f && isMoving) {
    co_await engine::Seconds(kProgressStepSeconds);
    // The slider may go away during the wait. From 0, a full bar takes 295 steps, about 29.5
    // seconds, and min caps the last one at 1.
    if (!progress) co_return;
    progress->SetValue(std::min(1.0f, progress->value() + kProgressStep));
  }
}

}  // namespace firestation
