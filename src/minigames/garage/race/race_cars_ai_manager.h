#pragma once
// The other drivers of the race: now and then each one tries the next lane and sometimes fires
// its nitro; a car that bumps into another always tries to get out of the way.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace garage {

namespace DabbitRace {
class Car;
}
class TrackPath;

class RaceCarsAIManager : public engine::Component {
 public:
  static constexpr float kNitroAfterChangeChance = 0.2f;

  struct Settings {
    float changeActionIntervalMin = 1.5f;
    float changeActionIntervalMax = 4.0f;
    float changeLineChance = 0.4f;
    /// The computer's cars, the child's not among them.
    std::vector<engine::Ref<DabbitRace::Car>> cars{};
    float nitroSpeedMultiplier = 1.4f;
    float nitroDuration = 2.0f;
  };

  RaceCarsAIManager() = default;
  explicit RaceCarsAIManager(Settings s) : settings(std::move(s)) {}

  void StartAction(TrackPath& trackPath);
  engine::Routine ChangeActionRoutine(engine::Ref<DabbitRace::Car> car);
  void ChangeAction(DabbitRace::Car& car, bool bypassChance);
  void ChangeLinePath(int direction, DabbitRace::Car& car);
  void GiveNitro(DabbitRace::Car& car, float speedMultiplier, float duration);
  const std::vector<engine::Ref<DabbitRace::Car>>& GetCars() const { return settings.cars; }
  bool Drives(const DabbitRace::Car& car) const;

 private:
  Settings settings;
  bool isActive = false;
  engine::Ref<TrackPath> trackPath;
};

}  // namespace garage
