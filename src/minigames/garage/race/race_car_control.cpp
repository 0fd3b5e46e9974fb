/*
 * Connects the race's buttons, the child's car and the race display. Init must run first: it adds
 * the listeners and stores the path without which lane changes are refused. Button presses become
 * lane changes and boosts, the car's events feed the display, and what the car touches is sorted
 * by name into coins, bottles and things to ignore.
 */
#include "minigames/garage/race/race_car_control.h"

#include <string>

#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/physics3d.h"
#include "minigames/garage/race/car.h"
#include "minigames/garage/race/race_control_ui.h"
#include "minigames/garage/race/track_path.h"

namespace garage {

void RaceCarControl::Init(TrackPath& path) {
  trackPath = path;
  RaceControlUI& ui = *settings.raceControlUI;
  ui.OnClickLeftButton.Add(*this, [this] { ChangeLinePath(-1); });
  ui.OnClickRightButton.Add(*this, [this] { ChangeLinePath(1); });
  ui.OnClickNitroButton.Add(*this, [this] { Nitro(); });
  DabbitRace::Car& car = *settings.playerCar;
  car.OnPositionChanged.Add(*this, [this](int position) { settings.raceControlUI->ChangePosition(position); });
  car.onCollision.Add(*this, [this](engine::Collider3D& other) { OnCollision(other); });
  car.OnReadSpeed.Add(*this, [this](float speed) { settings.raceControlUI->UpdateSpeedText(speed); });
}

void RaceCarControl::ChangeLinePath(int direction) {
  DabbitRace::Car& car = *settings.playerCar;
  // Both conditions are checked before anything changes, so a refused press leaves lane and target
  // as they were.
  if (!car.CanChangeLine(direction) || !trackPath) return;
  car.StartLineChange(direction);
  // StartLineChange leaves the target alone, so without this the car would return to its old
  // lane's point after crossing. The path is asked once the car carries its new lane number.
  car.SetTarget(trackPath->GetPoint(car));
}

void RaceCarControl::Nitro() {
  if (!nitroIsReady) return;
  settings.playerCar->Nitro(settings.nitroSpeedMultiplier, settings.nitroDuration);
  // The cooldown starts with the press, not when the boost ends: 5 s of cooldown and 2.5 s of
  // boost leave 2.5 s without nitro.
  NitroCooldown();
}

void RaceCarControl::NitroCooldown() {
  nitroIsReady = false;
  engine::tween::Value<float>(0.0f, 1.0f, settings.nitroCooldown, [this](float value) { UpdateNitroCooldownState(value); })
      .OnComplete([this] { nitroIsReady = true; });
}

// The tween counts up while the display is given what remains: 0.25 is passed on as 0.75.
void RaceCarControl::UpdateNitroCooldownState(float value) { settings.raceControlUI->OnNitroCooldownHandler(1.0f - value); }

void RaceCarControl::OnCollision(engine::Collider3D& collider) {
  const std::string& name = collider.object().name();
  if (name.find(kCoinName) != std::string::npos) {
    settings.raceControlUI->AddCoins(1);
  } else if (name.find(kNitroName) != std::string::npos) {
    // A bottle goes straight to the car, so it neither needs the button to be ready nor starts its
    // cooldown.
    settings.playerCar->Nitro(settings.nitroSpeedMultiplier, settings.nitroDuration);
  } else {
    // Leaving here matters because GenerateParticle destroys what it is given, and other cars and
    // lane points also arrive through onCollision.
    return;
  }
  GenerateParticle(collider, true);
}

void RaceCarControl::GenerateParticle(engine::Collider3D& collider, bool destroyObj) {
  glm::vec3 at = collider.transform().position();
  // With no sparkles configured the pick-up is still removed.
  if (!settings.pickUpParticles.empty()) {
    int pick = engine::Rand().Range(0, static_cast<int>(settings.pickUpParticles.size()));
    engine::Object& sparkle = scene().Instantiate(settings.pickUpParticles[static_cast<size_t>(pick)], "PickUpSparkle");
    sparkle.transform().SetPosition(at);
  }
  if (destroyObj) collider.object().Destroy();
}

}  // namespace garage
