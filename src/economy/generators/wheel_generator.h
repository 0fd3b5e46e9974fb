#pragma once
// The eight prizes on a wheel (six coin prizes, two spins or a spin and a street reward) and the
// weighted refill of a ferris-wheel cabin.
#include <vector>

#include "economy/generators/prize_generator.h"

namespace foundation {
class SaveSystem;
}

namespace economy {

class WheelGenerator : public IPrizeGenerator {
 public:
  WheelGenerator(const foundation::PrizesInfo& info, const foundation::SaveSystem& saveSystem, bool generateStreetReward);

  std::vector<const foundation::PrizeModel*> Generate() override;
  /// Coins, spins or a car part the child lacks, each as likely as its weight.
  const foundation::PrizeModel* GenerateItem() override;

 private:
  const std::vector<foundation::PrizeModel>& _info;
  const foundation::SaveSystem& _saveSystem;
  bool generateStreetReward;
};

}  // namespace economy
