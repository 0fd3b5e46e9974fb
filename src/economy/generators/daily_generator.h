#pragma once
// The calendar's eight gifts: friends first, then coins and spins with apartment prizes spread
// among them; nothing the child already has.
#include <vector>

#include "economy/generators/prize_generator.h"

namespace economy {

class DailyGenerator : public IPrizeGenerator {
 public:
  /// Each set is drawn on a generator of its own, seeded from the game's, so a seeded run draws
  /// the same sets. `existedItems`: the catalogue's prizes the child has already (friends, apartment furniture).
  DailyGenerator(const foundation::PrizesInfo& info, std::vector<const foundation::PrizeModel*> existedItems = {});

  std::vector<const foundation::PrizeModel*> Generate() override;
  /// A prize that is owned once, any of them equally likely.
  const foundation::PrizeModel* GenerateItem() override;

  int maxApartmentPrizesPerWeek = 3;
  /// Kept with the settings; a set is limited by the week's count above only.
  int numberOfLockedApartementPrizes = 0;

 private:
  const foundation::PrizesInfo& _info;
  std::vector<const foundation::PrizeModel*> _existedItems;
};

}  // namespace economy
