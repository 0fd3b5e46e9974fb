#pragma once
// A ride in a street car: the car stops for the friend dropped on it, the friend takes the wheel,
// and once its time is up it gets out when the car is in the middle of the view, where the child
// sees it.
#include "characters/interactions/interaction.h"
#include "town/traffic/car.h"

namespace town {

class CarInteraction : public Interaction {
 public:
  /// The friend gets out while the car is within this band of the view's width.
  static constexpr float kViewBandMin = 0.3f;
  static constexpr float kViewBandMax = 0.7f;

  explicit CarInteraction(Settings settings) : Interaction(std::move(settings)) {}

  bool Initiate(engine::Object& initiator) override;
  void StartInteraction(bool resume) override;
  void FinishInteraction() override;
  void CancelInteraction() override;
  void InteractionTimeout() override;

  bool timeout() const { return timeout_; }

 private:
  void OnSceneStart() override;
  void Tick() override;

  engine::Ref<Car> car{};
  engine::Ref<CarAnimation> carAnimation{};
  bool timeout_ = false;
};

}  // namespace town
