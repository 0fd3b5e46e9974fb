#include "characters/needs/character_needs_affector.h"

#include "engine/core/log.h"
#include "foundation/save/save_system.h"

namespace characters {

void CharacterNeedsAffector::Construct(CharactersNeedsController& needs, foundation::SaveSystem& save) {
  needController = needs;
  saveSystem = save;
}

void CharacterNeedsAffector::ChangeValues(CharactersName name, float finishedPercantage) {
  if (baseChangeValues.empty()) {
    engine::log::Info("No base change values for this interaction {}", object().path());
    return;
  }
  // A go cut short right at the start is not worth a fill, unless the thing is only for fun.
  if (needToFill != CharacterNeedType::Joy &&
      !needController->DidCharacterExceedFillingThreshold(name, needToFill, finishedPercantage))
    return;
  for (const auto& [need, base] : baseChangeValues)
    needController->ChangeCharacterStateValue(name, need, base * finishedPercantage);
  saveSystem->SaveCharactersNeedData();
}

}  // namespace characters
