/*
 * Writes the friend who will be dressed into the save before the scene is loaded: the active
 * friend after a drop, an owned one after a tap.
 */
#include "town/interactions/closet_interaction.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "foundation/session/session_data.h"

namespace town {

void ClosetInteraction::StartInteraction(bool resume) {
  if (saveSystem) saveSystem->userData.gameData.gameCharacter = foundation::SessionData::Instance().ActiveCharacter;
  LoaderStart(resume);
}

void ClosetInteraction::PointerClicked(engine::PointerEventData& e) {
  SceneLoaderInteraction::PointerClicked(e);
  if (!saveSystem || saveSystem->userData.characters.empty()) return;
  const auto& owned = saveSystem->userData.characters;
  foundation::CharactersName who = foundation::SessionData::Instance().ActiveCharacter;
  bool ownsIt = std::any_of(owned.begin(), owned.end(), [who](const foundation::CharacterData& c) { return c.name == who; });
  // An active friend missing from the saved list gives way to the first one there; the check for
  // an empty list above is what makes owned[0] valid.
  if (!ownsIt) who = owned[0].name;
  foundation::SessionData::Instance().ActiveCharacter = who;
  saveSystem->userData.gameData.gameCharacter = who;
  Pulse(transform());
  engine::LoadScene(std::string(foundation::Name(sceneName)));
}

}  // namespace town
