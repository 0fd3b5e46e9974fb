#pragma once
// Eighteen weighted draws from the whole catalogue, repeats allowed.
#include <vector>

#include "economy/generators/prize_generator.h"

namespace economy {

class StickerGenerator : public IPrizeGenerator {
 public:
  static constexpr int kDraws = 18;
  explicit StickerGenerator(const foundation::PrizesInfo& info);

  std::vector<const foundation::PrizeModel*> Generate() override;
  const foundation::PrizeModel* GenerateItem() override;

 private:
  const std::vector<foundation::PrizeModel>& _info;
};

}  // namespace economy
