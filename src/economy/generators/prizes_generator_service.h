#pragma once
// Whoever offers a set of prizes sets the way of choosing them here and asks; the last caller's
// choice stays until the next one.
#include <memory>
#include <vector>

#include "economy/generators/prize_generator.h"

namespace economy {

class PrizesGeneratorService {
 public:
  std::shared_ptr<IPrizeGenerator> ContexGenerator() const { return generator; }
  void ContexGenerator(std::shared_ptr<IPrizeGenerator> value) { generator = std::move(value); }

  /// Empty, and logged, when no way of choosing was set.
  std::vector<const foundation::PrizeModel*> ExecuteGeneration();
  const foundation::PrizeModel* GenerateItem();

 private:
  std::shared_ptr<IPrizeGenerator> generator;
};

}  // namespace economy
