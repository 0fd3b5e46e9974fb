#include "town/interactions/closet_interaction.h"

#include "foundation/session/session_data.h"

namespace town {

void ClosetInteraction::StartInteraction(bool resume) {
  if (saveSystem) saveSystem->userData.gameData.gameCharacter = foundation::SessionData::Instance().ActiveCharacter;
  LoaderStart(resume);
}

}  // namespace town
