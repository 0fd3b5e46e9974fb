#pragma once
// The child's driver: the left and right buttons move the car a lane, the nitro button boosts it
// and then cools down; coins on the road go into the race's counter and bottles give nitro.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {
class Collider3D;
}

namespace garage {

namespace DabbitRace {
class Car;
}
class RaceControlUI;
class TrackPath;

class RaceCarControl : public engine::Component {
 public:
  static constexpr const char* kCoinName = "Coin";
  static constexpr const char* kNitroName = "Nitrogen";

  struct Settings {
    engine::Ref<RaceControlUI> raceControlUI{};
    engine::Ref<DabbitRace::Car> playerCar{};
    float nitroSpeedMultiplier = 1.8f;
    float nitroDuration = 2.5f;
    float nitroCooldown = 5.0f;
    /// Sparkles left where a pick-up was taken; one is drawn at random.
    std::vector<engine::Template> pickUpParticles{};
  };

  RaceCarControl() = default;
  explicit RaceCarControl(Settings s) : settings(std::move(s)) {}

  void Init(TrackPath& trackPath);
  void ChangeLinePath(int direction);
  void Nitro();
  void NitroCooldown();
  void OnCollision(engine::Collider3D& collider);
  void GenerateParticle(engine::Collider3D& collider, bool destroyObj);
  void UpdateNitroCooldownState(float value);

  DabbitRace::Car* PlayerCar() const { return settings.playerCar.get(); }
  bool nitroReady() const { return nitroIsReady; }

 private:
  Settings settings;
  bool nitroIsReady = true;
  engine::Ref<TrackPath> trackPath;
};

}  // namespace garage
