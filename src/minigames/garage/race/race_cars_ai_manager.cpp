/*
 * Makes the decisions for the computer's cars. StartAction gives each car its own timed routine, a
 * lasting bit of extra speed and an opening boost. The routine and the contacts reported by cars
 * both end in ChangeAction, which tries a random side and may add nitro; the car itself can still
 * refuse the lane.
 */
#include "minigames/garage/race/race_cars_ai_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "minigames/garage/race/car.h"
#include "minigames/garage/race/track_path.h"

namespace garage {

void RaceCarsAIManager::StartAction(TrackPath& path) {
  // Set before the routines start, since they loop only while it is true.
  isActive = true;
  trackPath = path;
  for (auto& car : settings.cars) {
    if (!car) continue;
    car->StartRoutine(ChangeActionRoutine(car));
    // Here the multiplier serves as an amount to add: with 1.4, a car of speed 15 ends up between
    // 15.7 and 16.4.
    float extra = engine::Rand().Range(0.5f * settings.nitroSpeedMultiplier, settings.nitroSpeedMultiplier);
    car->SetCarSpeed(car->GetCarSpeed() + extra);
    GiveNitro(*car, settings.nitroSpeedMultiplier, settings.nitroDuration);
  }
}

engine::Routine RaceCarsAIManager::ChangeActionRoutine(engine::Ref<DabbitRace::Car> car) {
  while (isActive) {
    co_await engine::Seconds(engine::Rand().Range(settings.changeActionIntervalMin, settings.changeActionIntervalMax));
    // The car may have gone during the wait, so the handle is checked after it.
    if (car) ChangeAction(*car, false);
  }
}

void RaceCarsAIManager::ChangeAction(DabbitRace::Car& car, bool bypassChance) {
  float r = engine::Rand().Value();
  if (!bypassChance && r > settings.changeLineChance) return;
  ChangeLinePath(engine::Rand().Chance(0.5f) ? -1 : 1, car);
  // Drawn even when the lane change was refused. With a lane chance of 0.4, a timed turn brings
  // nitro in about 0.4 * 0.2 = 8% of cases.
  if (engine::Rand().Chance(kNitroAfterChangeChance)) GiveNitro(car, settings.nitroSpeedMultiplier, settings.nitroDuration);
}

void RaceCarsAIManager::ChangeLinePath(int direction, DabbitRace::Car& car) {
  engine::log::Debug("car direction: {}", direction);
  if (!car.CanChangeLine(direction) || !trackPath) return;
  car.StartLineChange(direction);
  car.SetTarget(trackPath->GetPoint(car));
}

void RaceCarsAIManager::GiveNitro(DabbitRace::Car& car, float speedMultiplier, float duration) {
  car.Nitro(speedMultiplier, duration);
}

bool RaceCarsAIManager::Drives(const DabbitRace::Car& car) const {
  return std::any_of(settings.cars.begin(), settings.cars.end(), [&](const auto& c) { return c.get() == &car; });
}

}  // namespace garage
