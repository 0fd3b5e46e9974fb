#pragma once
// A way of choosing prizes: a whole set for the calendar or a wheel, or one prize on its own. The
// prizes are the catalogue's own records.
#include <vector>

#include "foundation/catalogues/prizes_info.h"

namespace economy {

class IPrizeGenerator {
 public:
  virtual ~IPrizeGenerator() = default;
  virtual std::vector<const foundation::PrizeModel*> Generate() = 0;
  virtual const foundation::PrizeModel* GenerateItem() = 0;
};

}  // namespace economy
