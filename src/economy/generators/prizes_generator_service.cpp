/*
 * Passes each request to the generator set last; while none is set, callers get an empty list or
 * null and have to be ready for both.
 */
#include "economy/generators/prizes_generator_service.h"

#include "engine/core/log.h"

namespace economy {

std::vector<const foundation::PrizeModel*> PrizesGeneratorService::ExecuteGeneration() {
  if (!generator) {
    engine::log::Error("No prize generator chosen before asking for a prize set");
    return {};
  }
  return generator->Generate();
}

const foundation::PrizeModel* PrizesGeneratorService::GenerateItem() {
  if (!generator) {
    engine::log::Error("No prize generator chosen before asking for a prize");
    return nullptr;
  }
  return generator->GenerateItem();
}

}  // namespace economy
